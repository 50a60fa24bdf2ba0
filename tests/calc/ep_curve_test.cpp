// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ep_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace settlement {
namespace {

// The first soil of the start-up data.
std::optional<Stored> firstSoil(Stored q) {
    return voidRatioAt({1.19f, 1.065f, 0.995f, 0.905f, 0.850f, 0.81f}, q);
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
    for (const auto& c : cases)
        EXPECT_EQ(firstSoil(c.q), c.e) << "q = " << c.q;
}

TEST(VoidRatioAt, NeverExtendsTheCurve) {
    const float outside[] = {400.5f, -0.5f, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    for (float q : outside)
        EXPECT_FALSE(firstSoil(q).has_value()) << q;
}

TEST(VoidRatioAt, RisingCurvesAreInterpolatedToo) {
    EXPECT_EQ(voidRatioAt({1.0f, 1.2f, 1, 1, 1, 1}, 25), 1.1f);
}

} // namespace
} // namespace settlement
