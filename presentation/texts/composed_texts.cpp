// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/texts/composed_texts.h"

#include "presentation/calculation/input_notes.h"
#include "presentation/texts/number_patterns.h"

namespace settlement {
namespace {

// The figures of [s] as read, as the dialog has always shown them.
constexpr int kAllowableDigits = 6;

} // namespace

std::string allowableReadingTip(std::optional<double> mm) {
    // An absent length means the entry did not read as a positive number. Otherwise it is shown to
    // six significant digits.
    if (!mm)
        return "不是正数，不作比较";
    return "读作 " + patterns::significant(*mm, kAllowableDigits) + " mm";
}

std::string layerNameLabel(std::string_view layer) {
    return std::string(layer) + "土名";
}

std::string bracketedSubtitle(std::string_view subtitle) {
    return "（" + std::string(subtitle) + "）";
}

std::string misreadSummary(const std::vector<std::string>& lines) {
    if (lines.empty())
        return {};
    // One line is shown as it is. Two or more give the count and the first line with an ellipsis;
    // the rest are left for misreadDetails.
    if (lines.size() == 1)
        return lines.front();
    return misreadCount(lines.size()) + "：" + lines.front() + "…";
}

std::string misreadDetails(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += (all.empty() ? "" : "\n") + line;
    return all;
}

} // namespace settlement
