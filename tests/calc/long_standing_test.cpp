// SPDX-License-Identifier: GPL-3.0-or-later
// The choices the long-standing results rest on (calc/long_standing.h), each
// with a figure it fixes and the figure it would give otherwise.
#include "calc/layer_wise/corner_stress_coefficient.h"
#include "calc/long_standing.h"
#include "tests/support/recorded_run.h"

#include <gtest/gtest.h>

#include <numbers>

namespace settlement {
namespace {

using namespace testing;

CalcRecords recordsOf(RecordedRun recorded) {
    const RunResult run = recorded.compute();
    EXPECT_EQ(run.status, RunStatus::Completed);
    return run.records;
}

// The stress coefficient of the worked example's point 1 (0.8 m below a 2 m
// square base) is 0.800126851 with pi as 3.14; with pi itself it would be
// smaller.
TEST(LongStanding, PiIsTakenAs314) {
    EXPECT_EQ(long_standing::kPi, 3.14);
    const CalcRecords r = recordsOf({});
    const BoundaryPoint& point = r.table.points[1];
    EXPECT_EQ(point.stressCoefficient, 0.800126851f);
    const double withPi = cornerStressCoefficient(r.halfLength, r.halfWidth, point.boundaryDepth) *
                          3.14 / std::numbers::pi;
    EXPECT_NE(store(withPi), point.stressCoefficient);
}

// With the base 1.0 m deep the first layer is cut into two slots and the
// profile needs all M + 1; the self-weight stress in the lowest, slot M + 1,
// adds each sublayer's weight as kept (32-bit), the slots above add it
// unrounded. With a base 1.3 m wide (sublayers 0.52 m) and 21.3 kN/m3 in the
// last layer the two ways part in the lowest slot. The form's five layers
// and profiles with more layers below them: empty ones and a last one 8 m
// thick as layer 5 is, 21.3 kN/m3.
InputTexts deepened(int layers) {
    InputTexts input = inputTextsOf(startupTexts());
    input.text(kBaseDepthBox) = "1.0";
    input.text(kBaseWidthBox) = "1.3";
    input.text(unitWeightBox(5)) = "21.3";
    for (int k = kInputLayers + 1; k <= layers; ++k)
        input.layers.push_back({k == layers ? "8" : "0", "21.3", input.layers[4].voidRatios});
    return input;
}

TEST(LongStanding, TheLowestSlotKeepsEachSublayersWeight) {
    for (const int layers : {5, 6, 12, 40}) {
        SCOPED_TRACE(layers);
        const RunResult run = computeSettlement(deepened(layers));
        ASSERT_EQ(run.status, RunStatus::Completed);
        const CalcRecords& r = run.records;
        const int lowestSlot = layers + 1;
        EXPECT_EQ(long_standing::slotKeepingSublayerWeight(r.input), lowestSlot);
        ASSERT_GT(r.sublayerCount[lowestSlot], 0);
        int j = 0;
        int parted = 0;
        for (int k = 1; k <= lowestSlot; ++k) {
            for (int n = 0; n < r.sublayerCount[k]; ++n) {
                ++j;
                const double above = r.table.points[j - 1].selfWeightStress;
                const double weight =
                    wide(r.belowBase.slots[k].unitWeight) * r.table.sublayers[j].sublayerThickness;
                const Stored unrounded = store(above + weight);
                const Stored kept = store(above + wide(store(weight)));
                const bool lowest = k == lowestSlot;
                EXPECT_EQ(r.table.points[j].selfWeightStress, lowest ? kept : unrounded) << j;
                parted += lowest && kept != unrounded ? 1 : 0;
            }
        }
        EXPECT_EQ(j, r.sublayerTotal);
        EXPECT_GT(parted, 0);
    }
}

// Sublayer 1 of the worked example settles 7.40125275 cm, kept in metres
// first; rounded once, some sublayer of the worked example would settle by a
// different 32-bit figure.
TEST(LongStanding, TheSettlementIsKeptInMetresFirst) {
    EXPECT_TRUE(long_standing::kSettlementKeptInMetresFirst);
    const CalcRecords r = recordsOf({});
    EXPECT_EQ(r.table.sublayers[1].sublayerSettlement, 7.40125275f);
    int parted = 0;
    for (int j = 1; j <= r.sublayerTotal; ++j) {
        const Sublayer& s = r.table.sublayers[j];
        const double metres = (wide(s.e1) - s.e2) / (1 + wide(s.e1)) * s.sublayerThickness;
        EXPECT_EQ(s.sublayerSettlement, store(wide(store(metres)) * 100)) << j;
        parted += store(metres * 100) != s.sublayerSettlement ? 1 : 0;
    }
    EXPECT_GT(parted, 0);
}

} // namespace
} // namespace settlement
