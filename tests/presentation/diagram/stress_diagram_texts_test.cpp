// SPDX-License-Identifier: GPL-3.0-or-later
// What the stress diagram writes: its caption for each place of the water
// table, the labels, the legend and the ticks of its scales.
#include "presentation/diagram/stress_diagram_texts.h"

#include "tests/support/recorded_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace settlement::diagram {
namespace {

using namespace testing;

using Edits = std::vector<std::pair<int, std::string>>;

// The diagram of the worked example with some boxes retyped.
StressDiagramModel modelOf(const Edits& edits = {}) {
    RecordedRun recorded;
    for (const auto& [box, text] : edits)
        recorded.box(box) = text;
    // The run's status is not checked here, so the model is built from whatever records the
    // computation returns.
    return stressDiagramModel(recorded.compute().records);
}

TEST(StressDiagramTexts, WorkedExample) {
    const StressDiagramModel model = modelOf();
    // Fields are separated by ideographic spaces, and the total 17.3923836 is rounded to two
    // decimals, giving 17.39 cm.
    EXPECT_EQ(caption(model), "F=640 kN　d=1.2 m　l×b=2 m×2 m　p0=162.40 kPa　总沉降量 17.39 cm");
    EXPECT_EQ(waterTableCaption(model), "地下水位在基底处");
    // Both readings, named as the report's 六 names them.
    EXPECT_EQ(referenceLabel(model, 0), "σz=0.2σc（参考） 内插深度 z=4.83 m，界面点 z=5.20 m");
    EXPECT_EQ(referenceLabel(model, 1), "σz=0.1σc（参考） 内插深度 z=6.28 m，界面点 z=6.80 m");
    EXPECT_EQ(settlementTitle(model), "累计沉降 s (cm)　基底 17.39");
    EXPECT_EQ(stressValue(model.points[0].additionalStress), "162.40");
    // layers[1] is slot 2 with a unit weight of 9. It is written with one decimal and a prime
    // because it lies below the water table.
    EXPECT_EQ(unitWeightLabel(model, model.layers[1]), "γ'=9.0"); // layer 2, submerged
}

// The caption writes the boxes as typed (their shortest decimals), p0 with
// the table's "0.00" and the total as the total box shows it.
TEST(StressDiagramTexts, CaptionOfHandMadeValues) {
    StressDiagramModel model;
    model.load = 640.5f;
    model.baseDepth = 1.5f;
    model.baseLength = 3;
    model.baseWidth = 2.5f;
    // 1234.567 rounds to 1234.57. The float 12.345f lies just above 12.345, so it prints as 12.35.
    model.netPressure = 1234.567;
    model.totalSettlement = 12.345f;
    EXPECT_EQ(caption(model),
              "F=640.5 kN　d=1.5 m　l×b=3 m×2.5 m　p0=1234.57 kPa　总沉降量 12.35 cm");
    // This model has no points, so the title has no base value after it.
    EXPECT_EQ(settlementTitle(model), "累计沉降 s (cm)"); // no points: no total at the base
}

TEST(StressDiagramTexts, WhereTheWaterStands) {
    const struct {
        const char* name;
        Edits edits;
        const char* line;
    } cases[] = {
        {"at the base", {}, "地下水位在基底处"},
        {"not considered", {{kWaterTableBox, "-1"}}, "不考虑地下水"},
        {"above the base", {{kWaterTableBox, "0.5"}}, "地下水位在基底以上 0.70 m（图中不标出）"},
        {"below the base", {{kWaterTableBox, "5"}}, "地下水位在基底以下 3.80 m"},
        {"below the last sublayer",
         {{kWaterTableBox, "30"}},
         "地下水位在基底以下 28.80 m，低于计算深度（图中不标出）"},
        {"references not reached",
         {{thicknessBox(2), "0"},
          {thicknessBox(3), "0"},
          {thicknessBox(4), "0"},
          {thicknessBox(5), "0"}},
         "地下水位在基底处；σz=0.2σc（参考）在计算深度内未达到；σz=0.1σc（参考）在计算深度内未"
         "达到"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(waterTableCaption(modelOf(c.edits)), c.line);
    }
}

TEST(StressDiagramTexts, ValuesThatAreNotFiniteAreNoted) {
    StressDiagramModel model = modelOf();
    EXPECT_TRUE(allFinite(model));
    // A single NaN anywhere among the points makes allFinite false. That appends the note to the
    // water table caption.
    model.points[3].additionalStress = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(allFinite(model));
    EXPECT_EQ(waterTableCaption(model), "地下水位在基底处；非有限的数值未绘出");
}

TEST(StressDiagramTexts, LegendNamesEveryMarkOnce) {
    std::vector<std::string> labels;
    for (const LegendEntry& entry : kLegend)
        labels.emplace_back(entry.label);
    EXPECT_EQ(labels, (std::vector<std::string>{
                          "自重应力 σc", "附加应力 σz", "累计沉降 s（自下而上累加）", "土层分界",
                          "分层界面", "地下水位", "σz=0.2σc（参考）", "σz=0.1σc（参考）"}));
    // Entry i carries the mark whose value is i, so the legend can be indexed by a Mark.
    for (std::size_t i = 0; i < kLegend.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(kLegend[i].mark), i);
}

// The legend names only what is drawn.
TEST(StressDiagramTexts, LegendOfOnlyWhatIsDrawn) {
    const auto marks = [](const StressDiagramModel& model) {
        std::vector<Mark> drawn;
        for (const LegendEntry& entry : legendEntries(model))
            drawn.push_back(entry.mark);
        return drawn;
    };
    const std::vector<Mark> all{Mark::SelfWeight,    Mark::Additional,       Mark::Settlement,
                                Mark::LayerBoundary, Mark::SublayerBoundary, Mark::WaterTable,
                                Mark::Reference02,   Mark::Reference01};
    EXPECT_EQ(marks(modelOf()), all);
    // The water table above the base, and not considered: not drawn.
    for (const char* water : {"0.5", "-1"}) {
        std::vector<Mark> expected = all;
        // The water table is the only mark expected to drop out for these two depths.
        std::erase(expected, Mark::WaterTable);
        EXPECT_EQ(marks(modelOf({{kWaterTableBox, water}})), expected) << water;
    }
    // Only the first layer: neither ratio is reached.
    Edits shallow;
    // Zeroing the thickness of every input layer after the first leaves only layer 1.
    for (int layer = 2; layer <= kInputLayers; ++layer)
        shallow.emplace_back(thicknessBox(layer), "0");
    const std::vector<Mark> withoutReferences = marks(modelOf(shallow));
    EXPECT_EQ(std::count(withoutReferences.begin(), withoutReferences.end(), Mark::Reference02), 0);
    EXPECT_EQ(std::count(withoutReferences.begin(), withoutReferences.end(), Mark::Reference01), 0);
}

TEST(StressDiagramTicks, StepsOfOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double range, maxTicks, step;
    } cases[] = {
        {100, 4, 50},
        {100, 10, 10},
        {100, 3, 50},
        {162.4, 5, 50},
        {1, 10, 0.1},
        {1, 4, 0.5},
        {17.39, 6, 5},
        {0.03, 4, 0.01},
        {20.7, 9.6, 5},
        {0, 5, 0},
        {-1, 5, 0},
        {100, 0.5, 0},
        {std::numeric_limits<double>::infinity(), 5, 0},
    };
    // The step is the smallest value of 1, 2 or 5 times a power of ten that is at least range /
    // maxTicks. For example, 162.4 / 5 = 32.48 gives 50. A range of zero, a negative or infinite
    // range, or a maxTicks of 0.5 gives 0.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(tickStep(c.range, c.maxTicks), c.step)
            << c.range << " in at most " << c.maxTicks;
}

TEST(StressDiagramTicks, ValuesAndTheirTexts) {
    EXPECT_EQ(ticks(100, 50), (std::vector<double>{0, 50, 100}));
    // Ticks stop at the last multiple of the step not above the maximum: 120 by 50 ends at 100.
    EXPECT_EQ(ticks(120, 50), (std::vector<double>{0, 50, 100}));
    EXPECT_EQ(ticks(100, 0), std::vector<double>{});
    EXPECT_EQ(ticks(std::numeric_limits<double>::infinity(), 1), std::vector<double>{});
    // Stepping 1e9 by 1 would give 1e9 + 1 values, but the count is capped at 1001.
    EXPECT_EQ(ticks(1e9, 1).size(), 1001u); // never more than 1001 ticks

    const struct {
        double value, step;
        const char* text;
    } cases[] = {{100, 50, "100"}, {0.3, 0.1, "0.3"}, {0.25, 0.05, "0.25"},
                 {20, 5, "20"},    {0.5, 0.5, "0.5"}, {1e-3, 1e-9, "0.001000"}};
    for (const auto& c : cases)
        EXPECT_EQ(tickText(c.value, c.step), c.text) << c.value << " by " << c.step;
}

} // namespace
} // namespace settlement::diagram
