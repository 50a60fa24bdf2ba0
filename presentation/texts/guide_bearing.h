// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide's section on the bearing-capacity check (承载力验算, GB
// 50007-2011 §5.2): where it is, what it needs, what it shows and where its
// inputs are kept. HTML in the guide's style, one section.
#pragma once

#include <string_view>

namespace settlement {

std::string_view guideBearingHtml();

} // namespace settlement
