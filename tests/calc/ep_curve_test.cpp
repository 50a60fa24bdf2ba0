// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ep_curve.h"
#include "calc/messages.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace settlement {
namespace {

struct Messages : MessageSink {
    void showMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// The first soil of the start-up data.
std::optional<Stored> firstSoil(Stored q, Messages& messages) {
    return voidRatioAt({1.19f, 1.065f, 0.995f, 0.905f, 0.850f, 0.81f}, q, messages);
}

// At 350 kPa the void ratio lies exactly halfway between two floats and is
// rounded to the even one.
TEST(VoidRatioAt, InterpolatesBetweenTheTestPressures) {
    const struct {
        float q;
        float e;
    } cases[] = {{0, 1.19f},    {25, 1.1275f}, {50, 1.065f},       {75, 1.03f},
                 {100, 0.995f}, {150, 0.95f},  {200, 0.905f},      {250, 0.8775f},
                 {300, 0.850f}, {400, 0.81f},  {350, 0.830000043f}};
    Messages messages;
    for (const auto& c : cases)
        EXPECT_EQ(firstSoil(c.q, messages), c.e) << "q = " << c.q;
    EXPECT_TRUE(messages.shown.empty());
}

TEST(VoidRatioAt, NeverExtendsTheCurve) {
    const float outside[] = {400.5f, -0.5f, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    for (float q : outside) {
        Messages messages;
        EXPECT_FALSE(firstSoil(q, messages).has_value()) << q;
        EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kOutOfRangeMessage)}) << q;
    }
}

TEST(VoidRatioAt, RisingCurvesAreInterpolatedToo) {
    Messages messages;
    EXPECT_EQ(voidRatioAt({1.0f, 1.2f, 1, 1, 1, 1}, 25, messages), 1.1f);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace settlement
