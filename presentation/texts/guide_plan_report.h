// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide's section on the calculation report of a footing plan: which
// footing 三–七 detail, the columns of the neighbours' share, the option
// 计算书 → 各基础逐层计算表 and the editable copies.
#pragma once

#include <string_view>

namespace settlement {

std::string_view guidePlanReportHtml();

} // namespace settlement
