// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide's section on settlement over time (计算 → 沉降与时间…): its
// inputs, what 计算 shows, the s–t curve and the report's section; one HTML
// section in the style of the guide (window_texts.h), placed there with the
// guide's other sections.
#pragma once

#include <string_view>

namespace settlement {

std::string_view guideSettlementTimeHtml();

} // namespace settlement
