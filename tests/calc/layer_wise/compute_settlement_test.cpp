// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/compute_settlement.h"
#include "tests/support/recorded_run.h"

#include <gtest/gtest.h>

#include <vector>

namespace settlement {
namespace {

using namespace testing;

// Builds the expected "row j" events for every j from `from` to `to` inclusive; it gives an empty
// list when `from` is greater than `to`.
std::vector<std::string> rowEvents(int from, int to) {
    std::vector<std::string> events;
    for (int j = from; j <= to; ++j)
        events.push_back("row " + std::to_string(j));
    return events;
}

// Takes `a` by value so it can append `b` to its own copy and return that, letting an expected
// event sequence be written as one expression.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Start-up data: the base at 1.2 m, 640 kN on a 2 m wide base. Its 27 sublayers are recorded after
// the total, so the events run results window, base row, total, then rows 1 to 27.
TEST(ComputeSettlement, WorkedExample) {
    RecordedRun recorded;
    const RunResult run = recorded.compute();
    ASSERT_EQ(run.status, RunStatus::Completed);
    EXPECT_EQ(run.records.sublayerTotal, 27);
    EXPECT_EQ(run.records.totalSettlement, 17.3923836f);
    EXPECT_EQ(recorded.shownTotal, 17.3923836f);
    EXPECT_TRUE(recorded.messages.empty());

    const Sublayer& s1 = run.records.table.sublayers[1];
    EXPECT_EQ(s1.meanSelfWeightStress, 24.8000069f);
    EXPECT_EQ(s1.meanAdditionalStress, 146.170288f);
    // 24.8 + 146.17 = 170.97: the sum is the mean self-weight stress plus the mean additional
    // stress.
    EXPECT_EQ(s1.meanStressSum, 170.970291f);
    // Both void ratios match the first soil's curve. e1 = 1.19 − (24.8/50)·0.125 = 1.128, between
    // 0 and 50 kPa. e2 = 0.95 − (20.97/50)·0.045 ≈ 0.93113, between 150 and 200 kPa.
    EXPECT_EQ(s1.e1, 1.12800002f);
    EXPECT_EQ(s1.e2, 0.931126714f);
    // (e1 − e2)/(1 + e1)·h = (1.128 − 0.931127)/2.128 · 0.8 m ≈ 0.074013 m, i.e. 7.40 cm.
    EXPECT_EQ(s1.sublayerSettlement, 7.40125275f); // kept in metres first, then in cm

    // The net pressure plus the self-weight stress at the base gives 162.4 + 21.6 = 184.0 kPa.
    EXPECT_EQ(recorded.baseRow.selfWeightStress, 21.6000061f);
    EXPECT_EQ(recorded.baseRow.netPressure, 162.399994f);
    ASSERT_EQ(recorded.rows.size(), 27u);
    EXPECT_EQ(recorded.rows[0].sublayerSettlement, 7.40125275f);
    // The last boundary lies 20.7 m below the base, the sum of the slots 2 + 6 + 0.7 + 4 + 8.
    EXPECT_EQ(recorded.rows[26].boundaryDepth, 20.7000008f);
    EXPECT_EQ(recorded.events, concat({"results window", "row 0", "total"}, rowEvents(1, 27)));
}

// The recorder keeps appending rows, so they are cleared between runs. A count of 27 then shows
// that only the second run, back at 640 kN, wrote rows and that its total matches the worked
// example.
TEST(ComputeSettlement, NothingCarriesOverBetweenRuns) {
    RecordedRun recorded;
    recorded.box(kLoadBox) = "2000";
    recorded.compute();
    recorded.box(kLoadBox) = "640";
    recorded.rows.clear();
    const RunResult again = recorded.compute();
    EXPECT_EQ(again.records.totalSettlement, 17.3923836f);
    EXPECT_EQ(recorded.rows.size(), 27u);
}

// At 2000 kN sublayer 1's mean stress sum of 476.99 kPa lies past the curve's last pressure of 400
// kPa, so e2 is kept as 0. Its settlement becomes 1.128/2.128 · 0.8 m ≈ 42.406 cm. The one message
// falls between the base row and the total.
TEST(ComputeSettlement, HeavyLoadShowsOneOutOfRangeMessageAfterThePointZeroRow) {
    RecordedRun recorded;
    recorded.box(kLoadBox) = "2000";
    const RunResult run = recorded.compute();
    ASSERT_EQ(run.status, RunStatus::Completed);
    const Sublayer& s1 = run.records.table.sublayers[1];
    EXPECT_EQ(s1.meanStressSum, 476.991882f);
    EXPECT_EQ(s1.e2, 0);
    EXPECT_EQ(s1.sublayerSettlement, 42.4060173f);
    EXPECT_EQ(run.records.totalSettlement, 63.8259315f);
    const std::string message = "message:" + std::string(kOutOfRangeMessage);
    EXPECT_EQ(recorded.events,
              concat({"results window", "row 0", message, "total"}, rowEvents(1, 27)));
    // Sublayer 1's e2 is the one read off the curve, and its row says so.
    for (int j = 1; j <= run.records.sublayerTotal; ++j) {
        EXPECT_FALSE(run.records.table.sublayers[j].e1OutOfRange) << j;
        EXPECT_EQ(run.records.table.sublayers[j].e2OutOfRange, j == 1) << j;
    }
    // `rows[0]` is sublayer 1's row, so it carries that sublayer's out-of-range flags.
    EXPECT_TRUE(recorded.rows[0].e2OutOfRange);
    EXPECT_FALSE(recorded.rows[0].e1OutOfRange);
}

// Each read past the curve's ends must give one recorded place and one message. The places come in
// run order: sublayer by sublayer, e1 before e2. An empty `expected` list checks only that general
// rule.
TEST(ComputeSettlement, OutOfRangeMessagesNameTheSublayerTheVoidRatioAndThePressure) {
    struct Case {
        const char* name;
        int box;
        const char* text;
        std::vector<OutOfRangeRead> expected;
    };
    const Case cases[] = {
        {"heavy load", kLoadBox, "2000", {{1, VoidRatioKind::E2, 476.991882f}}},
        {"without groundwater", kWaterTableBox, "-1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedRun recorded;
        recorded.box(c.box) = c.text;
        const RunResult run = recorded.compute();
        ASSERT_EQ(run.status, RunStatus::Completed);
        // Every read off the curve is placed, in the order of the run.
        std::vector<OutOfRangeRead> flagged;
        for (int j = 1; j <= run.records.sublayerTotal; ++j) {
            const Sublayer& s = run.records.table.sublayers[j];
            if (s.e1OutOfRange)
                flagged.push_back({j, VoidRatioKind::E1, s.meanSelfWeightStress});
            if (s.e2OutOfRange)
                flagged.push_back({j, VoidRatioKind::E2, s.meanStressSum});
        }
        // Guards the case list: a case that never reads past the curve would let the comparisons
        // below check nothing.
        ASSERT_FALSE(flagged.empty());
        ASSERT_EQ(recorded.places.size(), flagged.size());
        for (std::size_t i = 0; i < flagged.size(); ++i) {
            EXPECT_EQ(recorded.places[i].sublayer, flagged[i].sublayer) << i;
            EXPECT_EQ(recorded.places[i].which, flagged[i].which) << i;
            EXPECT_EQ(recorded.places[i].pressure, flagged[i].pressure) << i;
        }
        if (!c.expected.empty()) {
            ASSERT_FALSE(recorded.places.empty());
            EXPECT_EQ(recorded.places[0].sublayer, c.expected[0].sublayer);
            EXPECT_EQ(recorded.places[0].which, c.expected[0].which);
            EXPECT_EQ(recorded.places[0].pressure, c.expected[0].pressure);
        }
        EXPECT_EQ(recorded.messages,
                  std::vector<std::string>(flagged.size(), std::string(kOutOfRangeMessage)));
    }
}

// With the base at 1.0 m, 0.2 m above the water table at 1.2 m, the first layer gives two slots
// under the base, and layer 5 moves down to slot 6: 1 + 3 + 8 + 1 + 5 + 10 = 28 sublayers.
TEST(ComputeSettlement, BaseInsideTheFirstLayerLeavesSixBelowBaseSlots) {
    RecordedRun recorded;
    recorded.box(kBaseDepthBox) = "1.0";
    const RunResult run = recorded.compute();
    EXPECT_EQ(run.records.sublayerCount[6], 10);
    EXPECT_EQ(run.records.belowBase.slots[6].unitWeight, 12);
    EXPECT_EQ(run.records.sublayerTotal, 28);
    EXPECT_EQ(run.records.totalSettlement, 18.2915363f);
}

// A base at 25 m lies below the 21.9 m profile. The run still completes: the warning shows before
// the results window, no sublayer rows follow the base row, and the shown total is 0.
TEST(ComputeSettlement, BaseBelowTheProfileWarnsBeforeTheResultsWindow) {
    RecordedRun recorded;
    recorded.box(kBaseDepthBox) = "25";
    const RunResult run = recorded.compute();
    EXPECT_EQ(run.status, RunStatus::Completed);
    EXPECT_EQ(recorded.events,
              (std::vector<std::string>{"message:请检查数据", "results window", "row 0", "total"}));
    EXPECT_EQ(recorded.shownTotal, 0);
}

// A base on the ground surface (d = 0, or the box empty): no soil above it,
// σc = 0 at the base, p0 = p = F/(l·b), and the whole profile settles.
TEST(ComputeSettlement, BaseAtGroundLevelSettlesTheWholeProfile) {
    // An empty box and "-0" are read as a depth of zero. "-0" is not refused as a negative depth,
    // unlike "-0.5" in the refusal cases.
    for (const char* depth : {"0", "", "-0"}) {
        RecordedRun recorded;
        recorded.box(kBaseDepthBox) = depth;
        const RunResult run = recorded.compute();
        ASSERT_EQ(run.status, RunStatus::Completed) << depth;
        EXPECT_EQ(run.records.basePressure, 160.0f) << depth;
        EXPECT_EQ(recorded.baseRow.netPressure, 160.0f) << depth;
        EXPECT_EQ(recorded.baseRow.selfWeightStress, 0.0f) << depth;
        // 1.2 m above the water table and 2.0 m below it, then layers 2 to 5:
        // 2 + 3 + 8 + 1 + 5 + 10 sublayers of 0.8 m.
        EXPECT_EQ(run.records.sublayerTotal, 29) << depth;
        EXPECT_EQ(run.records.belowBase.slots[1].thickness, 1.2f) << depth;
        EXPECT_GT(run.records.totalSettlement, 17.3923836f) << depth; // more than at d = 1.2 m
    }
}

// 65.6 m / 0.8 m = 82 sublayers exactly. With the 17 above them that makes 99, the most the table
// holds; the rows are numbered from 1, so the last index is 99.
TEST(ComputeSettlement, NinetyNineSublayersFillAHundredRows) {
    RecordedRun recorded;
    // 3 + 8 + 1 + 5 sublayers in the upper slots, 82 in a 65.6 m fifth layer.
    recorded.box(thicknessBox(5)) = "65.6";
    const RunResult run = recorded.compute();
    ASSERT_EQ(run.status, RunStatus::Completed);
    EXPECT_EQ(run.records.sublayerTotal, 99);
    EXPECT_EQ(recorded.rows.size(), 99u);
    EXPECT_EQ(recorded.rows.back().index, 99);
}

// A refusal shows only its own message: no results window, base row, total or sublayer rows. For
// example, 66.4 m / 0.8 m = 83 sublayers brings the total to 100, one over the limit. The 0.0125 m
// width is refused, while `NarrowestWidthStillComputed` runs at 0.0126 m.
TEST(ComputeSettlement, RefusesWhatTheMethodCannotComputeBeforeShowingAnything) {
    const struct {
        const char* what;
        std::vector<std::pair<int, std::string>> boxes;
        Refusal refusal;
    } cases[] = {
        {"every box empty", {}, {RefusalKind::BaseLength, kBaseLengthBox}},
        {"zero length", {{kBaseLengthBox, "0"}}, {RefusalKind::BaseLength, kBaseLengthBox}},
        {"negative length", {{kBaseLengthBox, "-2"}}, {RefusalKind::BaseLength, kBaseLengthBox}},
        {"a base above the ground",
         {{kBaseDepthBox, "-0.5"}},
         {RefusalKind::NegativeBaseDepth, kBaseDepthBox}},
        {"width of 0.0125 m", {{kBaseWidthBox, "0.0125"}}, {RefusalKind::BaseWidth, kBaseWidthBox}},
        {"a layer thickness beyond 32 bits",
         {{thicknessBox(1), "1e39"}},
         {RefusalKind::NotFinite, thicknessBox(1)}},
        {"an infinite void ratio",
         {{voidRatioBox(5, 400), "-1e999"}},
         {RefusalKind::NotFinite, voidRatioBox(5, 400)}},
        {"100 sublayers", {{thicknessBox(5), "66.4"}}, {RefusalKind::TooManySublayers}},
        {"a sublayer count overflowing 32 bits",
         {{thicknessBox(5), "3e30"}},
         {RefusalKind::TooManySublayers}},
        {"an infinite base pressure",
         {{kLoadBox, "3e38"}, {kBaseLengthBox, "0.001"}, {kBaseWidthBox, "0.02"}},
         {RefusalKind::Pressure}},
        {"a width whose whole-centimetre count overflows",
         {{kBaseWidthBox, "1e9"}},
         {RefusalKind::WidthTooLarge, kBaseWidthBox}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedRun recorded;
        // Only the "every box empty" case clears the form. All other cases change their listed
        // boxes on top of the start-up data.
        if (c.boxes.empty())
            recorded.clearAll();
        for (const auto& [box, text] : c.boxes)
            recorded.box(box) = text;
        const RunResult run = recorded.compute();
        EXPECT_EQ(run.status, RunStatus::Refused);
        ASSERT_TRUE(run.refusal);
        EXPECT_EQ(run.refusal->kind, c.refusal.kind);
        EXPECT_EQ(run.refusal->number, c.refusal.number);
        EXPECT_EQ(recorded.events,
                  std::vector<std::string>{"message:" + refusalMessage(c.refusal)});
    }
}

TEST(ComputeSettlement, BaseWarningComesBeforeARefusalThatFollowsIt) {
    // The base is placed (and found at or below the bottom of the profile)
    // before the sublayers are counted: the user sees the warning, then the
    // refusal, each over the input window, and no results.
    const struct {
        const char* what;
        std::vector<std::pair<int, std::string>> boxes;
        Refusal refusal;
    } cases[] = {
        {"a 20 m layer under 1e9 m of soil, then too many sublayers for a 0.4 m base",
         {{kWaterTableBox, "5"},
          {thicknessBox(1), "10"},
          {thicknessBox(2), "1e9"},
          {thicknessBox(3), "0"},
          {thicknessBox(4), "0"},
          {thicknessBox(5), "20"},
          {kBaseDepthBox, "1e9"},
          {kBaseWidthBox, "0.4"}},
         {RefusalKind::TooManySublayers}},
        {"a boundary at depth 0 (negative thicknesses)",
         {{kWaterTableBox, "-1"},
          {kBaseDepthBox, "0.4"},
          {thicknessBox(1), "2"},
          {thicknessBox(2), "-1.6"},
          {thicknessBox(3), "-0.8"},
          {thicknessBox(4), "0.8"},
          {thicknessBox(5), "-2"}},
         {RefusalKind::ZeroDepth, 3}},
    };
    // Each case passes the base check with a warning and is then refused. The events hold exactly
    // those two messages, in that order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedRun recorded;
        for (const auto& [box, text] : c.boxes)
            recorded.box(box) = text;
        const RunResult run = recorded.compute();
        EXPECT_EQ(run.status, RunStatus::Refused);
        ASSERT_TRUE(run.refusal);
        EXPECT_EQ(run.refusal->kind, c.refusal.kind);
        EXPECT_EQ(run.refusal->number, c.refusal.number);
        EXPECT_EQ(recorded.events,
                  (std::vector<std::string>{"message:请检查数据",
                                            "message:" + refusalMessage(c.refusal)}));
    }
}

// Zeroing every other layer and making the first 1.3 m thick leaves 0.1 m of soil under the
// start-up base depth of 1.2 m. The very thin sublayers of a 1.26 cm base then stay within the
// sublayer limit.
TEST(ComputeSettlement, NarrowestWidthStillComputed) {
    RecordedRun recorded;
    recorded.box(kBaseWidthBox) = "0.0126";
    recorded.box(kBaseLengthBox) = "0.0126";
    for (int layer = 1; layer <= kInputLayers; ++layer)
        recorded.box(thicknessBox(layer)) = "0";
    recorded.box(thicknessBox(1)) = "1.3";
    EXPECT_EQ(recorded.compute().status, RunStatus::Completed);
}

// With e1 = −1 the divisor 1 + e1 is zero, so each such sublayer counts as 0 and gets its own
// message. Slot 1's 2.0 m gives three sublayers: 0.8, 0.8 and 0.4 m.
TEST(ComputeSettlement, VoidRatioOfMinusOneSettlesNothingAndSaysSo) {
    RecordedRun recorded;
    // A flat curve of -1 for the first soil: e1 = e2 = -1 in slot 1.
    for (double kPa : kTestPressures)
        recorded.box(voidRatioBox(1, kPa)) = "-1";
    const RunResult run = recorded.compute();
    ASSERT_EQ(run.status, RunStatus::Completed);
    EXPECT_EQ(run.records.table.sublayers[1].e1, -1.0f);
    EXPECT_EQ(run.records.table.sublayers[1].sublayerSettlement, 0);
    ASSERT_EQ(recorded.messages.size(), 3u); // one for each sublayer of slot 1
    // The first message names sublayer 1 and its e1 of −1.
    EXPECT_EQ(recorded.messages[0], "请检查数据\n第1分层的e1为-1，无法计算该分层的沉降量，按0计。");
    EXPECT_EQ(run.status, RunStatus::Completed);
}

} // namespace
} // namespace settlement
