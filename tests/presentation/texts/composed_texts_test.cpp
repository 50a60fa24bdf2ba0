// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the windows show made of words and figures: every word and mark
// from here, the windows set them as they are.
#include "presentation/texts/composed_texts.h"

#include <gtest/gtest.h>

namespace settlement {
namespace {

TEST(ComposedTexts, TheWindowsWordsAndMarks) {
    const struct {
        std::string made;
        std::string expected;
    } cases[] = {
        {allowableReadingTip(200.0), "读作 200 mm"},
        {allowableReadingTip(217.0), "读作 217 mm"},
        {allowableReadingTip(12.3456789), "读作 12.3457 mm"},
        {allowableReadingTip(std::nullopt), "不是正数，不作比较"},
        {layerNameLabel("第1层"), "第1层土名"},
        {bracketedSubtitle("分层总和法"), "（分层总和法）"},
        {misreadSummary({}), ""},
        {misreadSummary({"荷载F输入“1,200”，按1计算"}), "荷载F输入“1,200”，按1计算"},
        // Several: how many and the first, the rest left to the tooltip.
        {misreadSummary({"第一行", "第二行"}), "本计算采用的输入中有2项按读出的数值计算：第一行…"},
        {misreadDetails({"a", "b"}), "a\nb"},
        {misreadDetails({}), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.made, c.expected);
}

} // namespace
} // namespace settlement
