// SPDX-License-Identifier: GPL-3.0-or-later
// Texts the windows show that are made of words and figures: the project
// dialog's reading of [s] and its layers' soil-name labels, the report's
// subtitle in its brackets, the results window's line of inputs read
// otherwise. The windows set them as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

// The tooltip of [s] read otherwise: "读作 200 mm", or, when it reads as no
// positive length, "不是正数，不作比较".
std::string allowableReadingTip(std::optional<double> mm);

// The label of a layer's soil name: "第1层土名".
std::string layerNameLabel(std::string_view layer);

// The methods under the report's title: "（分层总和法）".
std::string bracketedSubtitle(std::string_view subtitle);

// The results window's line of the inputs read otherwise: the one line, or
// how many with the first ("2个输入按另一数值计算：…"); empty without any.
std::string misreadSummary(const std::vector<std::string>& lines);
// Its tooltip: every line, one a line.
std::string misreadDetails(const std::vector<std::string>& lines);

} // namespace settlement
