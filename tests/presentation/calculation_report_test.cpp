// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report's content: the inputs as typed, the method with this
// run's values, every text of the results window, the messages and the
// sublayers read off their curve, and the reference depths.
#include "presentation/calculation_report.h"

#include "presentation/startup_texts.h"
#include "tests/support/box_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace settlement {
namespace {

using namespace testing;

CalculationReport reportOn(const BoxTexts& boxes, const std::string& file = "") {
    const Transcript run = runHeadless(boxes);
    return calculationReport({boxes, run, file, "2026-12-12 09:30", "settlement 1.0.0"});
}

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CalculationReport, WorkedExampleHoldsInputsMethodResultsAndReferences) {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(thicknessBox(1))] = "3.2m"; // typed with its unit: shown as typed
    const CalculationReport report = reportOn(boxes, "条基A.settlement");
    const std::string text = report.plainText();
    EXPECT_EQ(report.title, "地基最终沉降量计算书（分层总和法）");
    EXPECT_EQ(report.fileName, "条基A.settlement");
    EXPECT_TRUE(holds(text, "2026-12-12 09:30\nsettlement 1.0.0\n"));

    // Every input box, as typed.
    EXPECT_TRUE(holds(text, "荷载(kN)\tF\t640\n"));
    EXPECT_TRUE(holds(text, "地下水位线(m)\tdw\t1.2\n"));
    EXPECT_TRUE(holds(text, "第一层\t3.2m\t18\t1.19\t1.065\t0.995\t0.905\t0.850\t0.81\n"));
    EXPECT_TRUE(holds(text, "第三层\t0.7\t20\t1.1\t1.0\t0.9\t0.8\t0.7\t0.6\n"));
    for (int box = 1; box <= kInputBoxes; ++box)
        EXPECT_TRUE(holds(text, "\t" + boxes[boxIndex(box)])) << boxDescription(box);

    EXPECT_TRUE(holds(text, "基底压力 p = (F + 20·l·b·d)/(l·b)"));
    EXPECT_TRUE(holds(text, "本次计算：p = 184.00 kPa，p0 = 162.40 kPa，l/2 = 1.00 m，b/2 = "
                            "1.00 m，分层数 N = 27。"));

    // The twelve texts of every row of the results window, and the total.
    const Transcript run = runHeadless(boxes);
    ASSERT_EQ(run.rows.size(), 28u);
    for (const RowTexts& row : run.rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += (i > 0 ? "\t" : "") + row[i];
        EXPECT_TRUE(holds(text, "\n" + line + "\n")) << line;
    }
    EXPECT_TRUE(holds(text, "总沉降量(cm)：17.39\n"));

    // No message and no void ratio off its curve.
    EXPECT_TRUE(holds(text, "五、提示\n无\n"));
    // σz falls to 0.2 σc first at point 7 (10.81 ≤ 13.28 kPa, while at point
    // 6 14.76 > 11.84), to 0.1 σc at point 9 (6.48 ≤ 8.08, 8.24 > 7.36).
    EXPECT_TRUE(holds(text, "σz ≤ 0.2σc：第7点，基底以下 5.20 m；其上各分层沉降量之和 15.98 cm。"));
    EXPECT_TRUE(holds(text, "σz ≤ 0.1σc：第9点，基底以下 6.80 m；其上各分层沉降量之和 16.15 cm。"));
}

TEST(CalculationReport, HeavyLoadNamesItsMessageAndTheSublayerReadOffTheCurve) {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kLoadBox)] = "2000";
    const std::string text = reportOn(boxes).plainText();
    EXPECT_TRUE(holds(text, "\n未保存\n"));
    EXPECT_TRUE(
        holds(text, "计算中的提示：请检查数据,超出孔隙比计算范围(0-400kPa)。部分数据可能有误。\n"));
    EXPECT_TRUE(holds(
        text, "第1分层的e2：平均应力之和 476.99 kPa 超出孔隙比计算范围（0～400 kPa），按0计。\n"));
    EXPECT_FALSE(holds(text, "五、提示\n无\n"));
    EXPECT_TRUE(holds(text, "总沉降量(cm)：63.83\n"));
}

TEST(CalculationReport, AMessageShownManyTimesInARowIsListedOnceWithItsCount) {
    // A 64.8 m fifth layer under the worked example: from sublayer 46 down
    // the mean self-weight stress passes 400 kPa, both void ratios of each
    // sublayer are read off the curve, and each reading showed the message.
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kBaseDepthBox)] = "1.0";
    boxes[boxIndex(thicknessBox(5))] = "64.8";
    const std::string text = reportOn(boxes).plainText();
    EXPECT_TRUE(holds(text,
                      "计算中的提示（连续108次）：请检查数据,超出孔隙比计算范围(0-400kPa)。部分数据"
                      "可能有误。\n第46分层的e1：平均自重应力 406.60 kPa"));
    EXPECT_TRUE(holds(text, "第99分层的e2："));
}

TEST(CalculationReport, ShallowProfileNeverReachesTheStressRatios) {
    // Only the first layer, 2 m below the base: σz stays far above 0.2 σc.
    BoxTexts boxes = startupTexts();
    for (int layer = 2; layer <= kInputLayers; ++layer)
        boxes[boxIndex(thicknessBox(layer))] = "0";
    const std::string text = reportOn(boxes).plainText();
    EXPECT_TRUE(holds(text, "σz ≤ 0.2σc：未达到\n"));
    EXPECT_TRUE(holds(text, "σz ≤ 0.1σc：未达到\n"));
}

} // namespace
} // namespace settlement
