// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/corner_stress_coefficient.h"
#include "tests/support/recorded_run.h"

#include <gtest/gtest.h>

namespace settlement {
namespace {

// Each case narrows cornerStressCoefficient(1, 1, z) to its stored 32-bit form and compares it
// exactly, so a figure must match bit for bit. The 0.8, 1.6 and 2.0 m depths reappear as points 1
// to 3 of the recorded run below.
TEST(CornerStressCoefficient, UnderTheCentreOfATwoMetreSquare) {
    const struct {
        float depth;
        float coefficient;
    } cases[] = {{0.8f, 0.800126851f},
                 {1.6f, 0.449470073f},
                 {2.0f, 0.336278051f},
                 {100, 0.00019105096f},
                 {0.001f, 1.00050724f}};
    for (const auto& c : cases)
        EXPECT_EQ(store(cornerStressCoefficient(1, 1, c.depth)), c.coefficient)
            << "z = " << c.depth;
}

// Swapping the two sides of the rectangle at 0.8 m must leave the stored coefficient unchanged.
TEST(CornerStressCoefficient, DoesNotCareWhichSideIsTheLength) {
    EXPECT_EQ(store(cornerStressCoefficient(2, 1, 0.8f)), 0.87074244f);
    EXPECT_EQ(store(cornerStressCoefficient(1, 2, 0.8f)), 0.87074244f);
}

// Each additional stress is the net pressure times the coefficient; for point 1, 162.4 ×
// 0.800126851 gives 129.9406. Point 0 at the base carries 18 × 1.2 = 21.6.
TEST(RunLayerPasses, StartUpStressesOfTheFirstSlot) {
    testing::RecordedRun recorded;
    const RunResult run = recorded.compute();
    const auto& points = run.records.table.points;
    EXPECT_EQ(points[0].selfWeightStress, 21.6000061f);
    EXPECT_EQ(run.records.netPressure, 162.399994f);
    const float sigmaC[] = {28.0000057f, 34.4000053f, 37.6000061f, 44.8000069f};
    const float coefficient[] = {0.800126851f, 0.449470073f, 0.336278051f};
    const float sigmaZ[] = {129.940598f, 72.9939346f, 54.6115532f};
    // From 21.6 the self-weight stress climbs by 8 kN/m³ × 0.8 m = 6.4 twice, then by 8 × 0.4 =
    // 3.2 to the bottom of layer 1.
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(points[j].selfWeightStress, sigmaC[j - 1]) << j;
        EXPECT_EQ(points[j].stressCoefficient, coefficient[j - 1]) << j;
        EXPECT_EQ(points[j].additionalStress, sigmaZ[j - 1]) << j;
    }
    // Point 4 lies in layer 2, so 9 kN/m³ × 0.8 m adds 7.2; only its self-weight stress is
    // checked.
    EXPECT_EQ(points[4].selfWeightStress, sigmaC[3]);
}

} // namespace
} // namespace settlement
