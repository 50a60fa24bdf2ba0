// SPDX-License-Identifier: GPL-3.0-or-later
// The edges where a user could be misled or the program could fall over: the
// full sublayer table, a run that shows every message it can, numbers at the
// ends of the 32-bit range, and profiles no soil has but the boxes allow.
#include "calc/layer_wise/compute_settlement.h"
#include "calc/read_number.h"
#include "tests/support/recorded_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace settlement {
namespace {

using namespace testing;

using BoxEdits = std::vector<std::pair<int, std::string>>;

RecordedRun startupWith(const BoxEdits& edits) {
    RecordedRun recorded;
    for (const auto& [box, text] : edits)
        recorded.box(box) = text;
    return recorded;
}

int rowEvents(const RecordedRun& recorded) {
    int rows = 0;
    for (const std::string& event : recorded.events)
        rows += event.rfind("row ", 0) == 0 ? 1 : 0;
    return rows;
}

// Depths must grow from one boundary to the next, or the rows would describe
// sublayers that overlap.
void expectDepthsIncrease(const CalcRecords& r) {
    for (int j = 1; j <= r.sublayerTotal; ++j)
        EXPECT_GT(r.table.points[j].boundaryDepth, r.table.points[j - 1].boundaryDepth)
            << "point " << j;
}

// The worked example with the base at 1.0 m, inside the first layer above the
// water table: six below-base slots, so the sixth pass runs. 1 + 3 + 8 + 1 +
// 5 sublayers above the fifth layer's.
BoxEdits baseInFirstLayerWithFifthLayer(const char* thickness) {
    return {{kBaseDepthBox, "1.0"}, {thicknessBox(5), thickness}};
}

TEST(Robustness, NinetyNineSublayersDownToTheSixthSlotFillAHundredRows) {
    // 81 sublayers of 0.8 m in a 64.8 m fifth layer: N = 99.
    RecordedRun recorded = startupWith(baseInFirstLayerWithFifthLayer("64.8"));
    const RunResult run = recorded.compute();
    ASSERT_EQ(run.status, RunStatus::Completed);
    const CalcRecords& r = run.records;
    const Count counts[] = {1, 3, 8, 1, 5, 81};
    for (int k = 1; k <= kSlots; ++k)
        EXPECT_EQ(r.sublayerCount[k], counts[k - 1]) << "slot " << k;
    ASSERT_EQ(r.sublayerTotal, 99);
    EXPECT_EQ(rowEvents(recorded), 100); // point 0 and points 1 to 99
    ASSERT_EQ(recorded.rows.size(), 99u);
    EXPECT_EQ(recorded.rows.back().index, 99);
    expectDepthsIncrease(r);
    EXPECT_GT(r.table.sublayers[99].sublayerThickness, 0);
    // The last point is the bottom of the profile, 77.7 m below the base.
    EXPECT_NEAR(r.table.points[99].boundaryDepth, 77.7, 1e-4);
}

TEST(Robustness, AHundredSublayersDownToTheSixthSlotAreRefusedBeforeAnyRow) {
    // One more sublayer in the sixth slot: 82 there, 100 in all.
    RecordedRun recorded = startupWith(baseInFirstLayerWithFifthLayer("65.6"));
    const RunResult run = recorded.compute();
    EXPECT_EQ(run.status, RunStatus::Refused);
    ASSERT_TRUE(run.refusal);
    EXPECT_EQ(run.refusal->kind, RefusalKind::TooManySublayers);
    EXPECT_EQ(rowEvents(recorded), 0);
    EXPECT_EQ(recorded.events, std::vector<std::string>{"message:" + refusalMessage(*run.refusal)});
}

TEST(Robustness, EveryOneOfTheMostMessagesARunCanShowIsShownAndTheRunCompletes) {
    // A deep base with a heavy load: the self-weight stress under the base is
    // 500 kPa, so e1 and e2 of every one of 99 sublayers fall off the curve.
    // Base 0.125 m square: sublayers of 5 cm, 99 of them in the 4.95 m below.
    RecordedRun recorded = startupWith({{kLoadBox, "2000"},
                                        {kBaseDepthBox, "25"},
                                        {kBaseLengthBox, "0.125"},
                                        {kBaseWidthBox, "0.125"},
                                        {kWaterTableBox, "-1"},
                                        {thicknessBox(1), "29.95"},
                                        {unitWeightBox(1), "20"},
                                        {thicknessBox(2), "0"},
                                        {thicknessBox(3), "0"},
                                        {thicknessBox(4), "0"},
                                        {thicknessBox(5), "0"}});
    const RunResult run = recorded.compute();
    ASSERT_EQ(run.status, RunStatus::Completed);
    ASSERT_EQ(run.records.sublayerTotal, 99);

    std::vector<std::string> expected = {"results window", "row 0"};
    for (int i = 0; i < 2 * kMaxSublayers; ++i)
        expected.push_back("message:" + std::string(kOutOfRangeMessage));
    expected.push_back("total");
    for (int j = 1; j <= kMaxSublayers; ++j)
        expected.push_back("row " + std::to_string(j));
    EXPECT_EQ(recorded.events, expected);

    // Both void ratios count as 0, so no sublayer settles.
    for (int j = 1; j <= kMaxSublayers; ++j) {
        const Sublayer& s = run.records.table.sublayers[j];
        EXPECT_GT(s.meanSelfWeightStress, 400) << "sublayer " << j;
        EXPECT_EQ(s.e1, 0) << "sublayer " << j;
        EXPECT_EQ(s.e2, 0) << "sublayer " << j;
        EXPECT_EQ(s.sublayerSettlement, 0) << "sublayer " << j;
    }
    EXPECT_EQ(recorded.shownTotal, 0);
}

TEST(Robustness, NumbersAtTheEndsOfTheThirtyTwoBitRange) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
    const struct {
        const char* text;
        float stored; // as kept for layer 5's void ratio at 400 kPa
    } cases[] = {
        {"3.4028234e38", kLargest},
        {"-3.4028234e38", -kLargest},
        // Up to the midpoint between the largest float and 2^128, a number
        // still rounds down to the largest float.
        {"3.40282356e38", kLargest},
        {"1.17549435e-38", std::numeric_limits<float>::min()},
        {"1.4e-45", kSmallest},
        {"-1.4e-45", -kSmallest},
        {"1e-45", kSmallest},
        {"7.1e-46", kSmallest}, // just over half the smallest subnormal
        {"7e-46", 0},           // just under it
        {"1e-300", 0},
        {"1e-400", 0},
        {"&H7F7FFFFF", 2139095039.0f}, // a radix number is an integer, not a bit pattern
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RecordedRun recorded = startupWith({{voidRatioBox(5, 400), c.text}});
        const RunResult run = recorded.compute();
        EXPECT_EQ(run.status, RunStatus::Completed);
        const float kept = run.records.input.layers[5].curve[5];
        EXPECT_EQ(kept, c.stored);
        EXPECT_EQ(std::signbit(kept), std::signbit(c.stored));
    }
}

TEST(Robustness, NumbersBeyondTheThirtyTwoBitRangeAreRefusedNamingTheBox) {
    const struct {
        int box;
        const char* text;
    } cases[] = {
        {kLoadBox, "3.5e38"},
        {kLoadBox, "-3.5e38"},
        {kLoadBox, "3.40282357e38"}, // past the midpoint: rounds to infinity
        {kBaseDepthBox, "1e39"},
        {kWaterTableBox, "１e39"},
        {voidRatioBox(5, 400),
         "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
        {voidRatioBox(5, 400), "1e400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RecordedRun recorded = startupWith({{c.box, c.text}});
        const RunResult run = recorded.compute();
        EXPECT_EQ(run.status, RunStatus::Refused);
        ASSERT_TRUE(run.refusal);
        EXPECT_EQ(run.refusal->kind, RefusalKind::NotFinite);
        EXPECT_EQ(run.refusal->number, c.box);
        EXPECT_EQ(recorded.events.size(), 1u);
    }
}

// The exponent of a number once stopped counting at 100000, so a mantissa led
// by a million zeros with an exponent to match read as 0, and a million-digit
// integer scaled back down read as infinite (and was refused). Only
// settlement-cli reaches such texts: its input values have no length limit.
TEST(Robustness, ExponentsAsLongAsTheMantissaStillCount) {
    const std::string zeros(1000000, '0');
    EXPECT_EQ(readNumber("0." + zeros + "1e1000001"), 1.0);
    EXPECT_EQ(readNumber("1" + zeros + "e-1000000"), 1.0);
    EXPECT_EQ(readNumber("1" + zeros + "e-1000300"), 1e-300);
}

TEST(Robustness, LargestLoadAndSubnormalSliversAreComputed) {
    const struct {
        const char* what;
        BoxEdits boxes;
        int sublayers;
    } cases[] = {
        {"the largest 32-bit load", {{kLoadBox, "3.4028234e38"}}, 27},
        {"the largest 32-bit negative load", {{kLoadBox, "-3.4028234e38"}}, 27},
        // A third layer of the smallest subnormal thickness: 0 whole
        // centimetres, a multiple of U yet thinner than 0.4 b, so one
        // sublayer, whose bottom, rounded to 32 bits, is its top.
        {"a subnormal third layer", {{thicknessBox(3), "1.4e-45"}}, 27},
        {"subnormal void ratios of layer 1 at 0, 50 and 100 kPa",
         {{voidRatioBox(1, 0), "1e-45"},
          {voidRatioBox(1, 50), "1e-45"},
          {voidRatioBox(1, 100), "-1e-45"}},
         27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedRun recorded = startupWith(c.boxes);
        const RunResult run = recorded.compute();
        ASSERT_EQ(run.status, RunStatus::Completed);
        EXPECT_EQ(run.records.sublayerTotal, c.sublayers);
        EXPECT_EQ(recorded.rows.size(), static_cast<std::size_t>(c.sublayers));
        for (const PointRow& row : recorded.rows)
            EXPECT_TRUE(std::isfinite(row.sublayerSettlement)) << "point " << row.index;
    }
}

TEST(Robustness, UnitWeightsBelowWaterAndNegativeThicknessesAreComputedAsTyped) {
    const struct {
        const char* what;
        BoxEdits boxes;
        int sublayers;
    } cases[] = {
        // 5 kN/m3 below the water table becomes -5: the self-weight stress
        // falls with depth, and the mean stress of deep sublayers drops below
        // 0 kPa (out-of-range messages, e1 counted as 0).
        {"unit weights below 10 under water",
         {{unitWeightBox(1), "5"},
          {unitWeightBox(2), "9.99"},
          {unitWeightBox(3), "0"},
          {unitWeightBox(4), "-3"},
          {unitWeightBox(5), "1e-3"}},
         27},
        {"negative unit weights above water",
         {{unitWeightBox(1), "-18"}, {kWaterTableBox, "-1"}},
         27},
        // A negative third layer: no sublayers of its own, and the layers
        // below it start 0.7 m higher.
        {"a negative third layer", {{thicknessBox(3), "-0.7"}}, 3 + 8 + 5 + 10},
        // Every layer negative: the base lies below the bottom of the
        // profile; warned, and only point 0 is left.
        {"every layer negative",
         {{thicknessBox(1), "-3.2"},
          {thicknessBox(2), "-6"},
          {thicknessBox(3), "-0.7"},
          {thicknessBox(4), "-4"},
          {thicknessBox(5), "-8"}},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedRun recorded = startupWith(c.boxes);
        const RunResult run = recorded.compute();
        ASSERT_EQ(run.status, RunStatus::Completed);
        EXPECT_EQ(run.records.sublayerTotal, c.sublayers);
        EXPECT_EQ(recorded.rows.size(), static_cast<std::size_t>(c.sublayers));
        for (const PointRow& row : recorded.rows)
            EXPECT_NE(row.boundaryDepth, 0) << "point " << row.index;
    }
}

TEST(Robustness, SubmergedUnitWeightBelowZeroMakesTheSelfWeightStressFall) {
    // 8 kN/m3 in every layer: -2 kN/m3 below the water table at 1.2 m.
    BoxEdits edits;
    for (int layer = 1; layer <= kInputLayers; ++layer)
        edits.push_back({unitWeightBox(layer), "8"});
    RecordedRun recorded = startupWith(edits);
    const RunResult run = recorded.compute();
    ASSERT_EQ(run.status, RunStatus::Completed);
    const CalcRecords& r = run.records;
    EXPECT_EQ(r.belowBase.slots[1].unitWeight, -2);
    for (int j = 1; j <= r.sublayerTotal; ++j)
        EXPECT_LT(r.table.points[j].selfWeightStress, r.table.points[j - 1].selfWeightStress)
            << "point " << j;
}

} // namespace
} // namespace settlement
