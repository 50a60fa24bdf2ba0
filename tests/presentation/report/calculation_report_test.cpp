// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report's content: the inputs as typed, the method with this
// run's values, every text of the results window, the messages and the
// sublayers read off their curve, and the reference depths.
#include "presentation/report/calculation_report.h"

#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace settlement {
namespace {

using namespace testing;

CalculationReport reportOn(const BoxTexts& boxes, const std::string& file = "",
                           const ProjectInfo& project = {}) {
    const Calculation run = calculate({boxes, {}, project});
    return calculationReport({run, file, "2026-12-12 09:30", "settlement 1.0.0"});
}

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CalculationReport, WorkedExampleHoldsInputsMethodResultsAndReferences) {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(thicknessBox(1))] = "3.2m"; // typed with its unit: shown as typed, and as taken
    const CalculationReport report = reportOn(boxes, "条基A.settlement");
    const std::string text = report.plainText();
    EXPECT_EQ(report.title, "地基最终沉降量计算书");
    EXPECT_EQ(report.subtitle, "分层总和法");
    // Never saved and no project: the page header names the file.
    EXPECT_EQ(report.pageHeader, "条基A.settlement");
    EXPECT_EQ(report.fileName, "条基A.settlement");
    EXPECT_TRUE(holds(text, "2026-12-12 09:30\nsettlement 1.0.0\n"));

    // Every input box, as typed; beside a text that does not read as itself,
    // the value taken.
    EXPECT_TRUE(holds(text, "荷载(kN)\tF\t640\t\n"));
    EXPECT_TRUE(holds(text, "地下水位线(m)\tdw\t1.2\t\n"));
    EXPECT_TRUE(holds(
        text,
        "第一层\t3.2m（按 3.2 计）\t18\t1.19\t1.065\t0.995\t0.905\t0.850\t0.81\t0.900\t2.22\n"));
    EXPECT_TRUE(holds(text, "第三层\t0.7\t20\t1.1\t1.0\t0.9\t0.8\t0.7\t0.6\t1.000\t1.90\n"));
    for (int box = 1; box <= kInputBoxes; ++box)
        EXPECT_TRUE(holds(text, "\t" + boxes[boxIndex(box)])) << boxDescription(box);

    EXPECT_TRUE(holds(text, "基底压力 p = (F + 20·l·b·d)/(l·b)"));
    EXPECT_TRUE(holds(text, "本次计算：p = 184.00 kPa，p0 = 162.40 kPa，l/2 = 1.00 m，b/2 = "
                            "1.00 m，分层数 N = 27。"));

    // The sketch after the inputs, and what the calculation leaves out.
    EXPECT_TRUE(holds(text, "[计算简图]\n图1 计算简图"));
    EXPECT_TRUE(holds(text, std::string(kScopeSentence)));
    // The terms a checker looks for, in words with their symbols.
    for (const char* term : {"准永久组合", "沉降计算经验系数ψs", "有效重度γ'"})
        EXPECT_TRUE(holds(text, term)) << term;
    EXPECT_TRUE(holds(text, "序号j\t基底以下深度z (m)\t分层厚度hi (m)\t自重应力σc (kPa)"));

    // The twelve texts of every row of the results window, and the total.
    const Calculation run = runHeadless(boxes);
    ASSERT_EQ(run.rows.size(), 28u);
    for (const RowTexts& row : run.rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += (i > 0 ? "\t" : "") + row[i];
        EXPECT_TRUE(holds(text, "\n" + line + "\n")) << line;
    }
    EXPECT_TRUE(holds(text, "总沉降量(cm)：17.39\n"));
    // Under the diagram, its layers with γ' below the water table.
    EXPECT_TRUE(holds(text,
                      "[应力分布图]\n图中土层（自基底向下）：第一层，基底以下 0.00～2.00 m，γ'=8.0 "
                      "kN/m³；第二层，基底以下 2.00～8.00 m，γ'=9.0 kN/m³；"));

    // No message and no void ratio off its curve: only the box typed with
    // its unit.
    EXPECT_TRUE(holds(text, "五、提示\n第一层土层厚度(m)输入“3.2m”，按3.2计算。\n六、参考\n"))
        << text;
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

TEST(CalculationReport, HeavyLoadMarksItsSuspectFiguresWhereTheyStandAndInTheConclusion) {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kLoadBox)] = "2000";
    ProjectInfo project;
    project.allowableSettlement = "200";
    const CalculationReport report = reportOn(boxes, "", project);
    const std::string text = report.plainText();
    // Row 1: e2 read at 476.99 kPa counts as 0, and its 42.41 cm with it.
    EXPECT_TRUE(holds(text, "\t1.128\t※0.000\t※42.41\n")) << text;
    const auto table = std::find_if(report.blocks.begin(), report.blocks.end(), [](const auto& b) {
        return b.kind == ReportBlock::Kind::Table && b.table.header.size() == kResultColumns;
    });
    ASSERT_NE(table, report.blocks.end());
    EXPECT_EQ(table->table.marked,
              (std::vector<std::pair<std::size_t, std::size_t>>{{1, 10}, {1, 11}}));
    EXPECT_TRUE(table->table.isMarked(1, 10));
    EXPECT_FALSE(table->table.isMarked(2, 10));
    // The total and the note on its share stay with the table's last rows.
    ASSERT_TRUE(std::next(table, 2) < report.blocks.end());
    EXPECT_EQ(std::next(table)->text, "总沉降量(cm)：63.83");
    EXPECT_TRUE(std::next(table)->keepWithPrevious);
    EXPECT_TRUE(std::next(table, 2)->keepWithPrevious);
    EXPECT_EQ(std::next(table, 2)->text,
              "※ 标记的e1、e2按0计（压力超出e-p曲线范围0～400 kPa），该行的分层沉降量随之可能有误："
              "第1分层，共1个分层，其沉降量合计 42.41 cm，占总沉降量的66%。总沉降量不可靠。");
    EXPECT_TRUE(holds(text, "七、结论\n分层总和法计算值（未按规范乘以沉降计算经验系数ψs）ΣΔsi = "
                            "63.83 cm = 638.30 mm > 容许沉降量 [s] = 200 mm，不满足要求。\n"));
    EXPECT_TRUE(holds(text, "\n有1个分层的孔隙比在e-p曲线范围"));
}

TEST(CalculationReport, ProjectInformationOnTheFirstPageAndASignatureBlockAtTheEnd) {
    ProjectInfo project;
    project.name = "某住宅楼";
    project.number = "2026-01";
    project.footing = "J-1";
    project.calculatedBy = "张三";
    project.checkedBy = "李四";
    const CalculationReport report = reportOn(startupTexts(), "", project);
    const std::string text = report.plainText();
    // Before 一: what the report belongs to.
    const std::string first =
        "项目\t内容\n工程名称\t某住宅楼\n工程编号\t2026-01\n基础编号/部位\tJ-1\n"
        "计算依据\t《建筑地基基础设计规范》GB 50007-2011；岩土工程勘察报告\n"
        "容许沉降量[s](mm)\t未给定\n一、计算条件\n";
    EXPECT_TRUE(holds(text, first)) << text;
    // The page header and the document's author and subject.
    EXPECT_EQ(report.pageHeader, "某住宅楼  2026-01");
    EXPECT_EQ(report.author, "张三");
    EXPECT_EQ(report.subject, "某住宅楼");
    // Last: the conclusion without [s], and where to sign: the names typed,
    // the signature and the date left for ink.
    EXPECT_TRUE(holds(text, "七、结论\n分层总和法计算值（未按规范乘以沉降计算经验系数ψs）ΣΔsi = "
                            "17.39 cm = 173.90 mm；未给定容许沉降量[s]，未作比较。\n"));
    EXPECT_TRUE(text.ends_with("\t姓名\t签名\t日期\n计算\t张三\t\t\n校核\t李四\t\t\n审核\t\t\t\n"))
        << text;
}

TEST(CalculationReport, OddTextsShowTheValueTaken) {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kWaterTableBox)] = "";
    boxes[boxIndex(voidRatioBox(1, 0))] = "1,19";
    boxes[boxIndex(unitWeightBox(2))] = "abc";
    boxes[boxIndex(kLoadBox)] = "64o";
    const CalculationReport report = reportOn(boxes);
    const std::string text = report.plainText();
    EXPECT_TRUE(holds(text, "地下水位线(m)\tdw\t\t0（地下水位于地面）\n"));
    EXPECT_TRUE(holds(text, "荷载(kN)\tF\t64o\t按 64 计\n"));
    EXPECT_TRUE(holds(text, "第一层\t3.2\t18\t1,19（按 1 计）\t1.065"));
    EXPECT_TRUE(holds(text, "第二层\t6\tabc（按 0 计）\t"));
    // In its cell, the note stands on a line of its own, inside the cell.
    const auto soil = std::find_if(report.blocks.begin(), report.blocks.end(), [](const auto& b) {
        return b.kind == ReportBlock::Kind::Table && !b.table.rows.empty() &&
               b.table.rows[0][0] == "第一层";
    });
    ASSERT_NE(soil, report.blocks.end());
    EXPECT_EQ(soil->table.rows[0][3], "1,19\n（按 1 计）");
    // Said again in 五 and in the conclusion.
    // In the order of the boxes' numbers.
    EXPECT_TRUE(
        holds(text, "五、提示\n荷载F输入“64o”，按64计算。\n第二层重度γ(kN/m3)输入“abc”，按0计算。\n"
                    "第一层孔隙比(0kPa)输入“1,19”，按1计算。\n"))
        << text;
    EXPECT_TRUE(holds(text, "本计算采用的输入中有3项按读出的数值计算，见五。\n"));
}

TEST(CalculationReport, ABaseBelowTheProfileSaysInWordsThatNothingWasComputed) {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kBaseDepthBox)] = "25";
    const std::string text = reportOn(boxes).plainText();
    EXPECT_TRUE(holds(text, "本次计算未算出沉降量：基础埋深 d = 25 m，基底位于各土层底面或其下"));
    EXPECT_TRUE(holds(text, "三、计算结果\n基底以下没有可计算的土层，未计算沉降量，无计算结果。\n"
                            "四、应力分布图\n基底以下没有计算土层，无应力分布可绘。\n五、提示"));
    EXPECT_TRUE(holds(text,
                      "六、参考\n按应力比法确定的压缩层深度，仅供参考；总沉降量仍按全部分层计算。\n"
                      "基底以下没有可计算的土层，无参考深度。\n"));
    EXPECT_TRUE(
        holds(text, "七、结论\n基底以下没有可计算的土层，本次未计算沉降量，无法作出结论。\n"));
    for (const char* meaningless :
         {"p = 0.00", "第0点", "总沉降量(cm)：0", "\t.00\t", "本次计算：p"})
        EXPECT_FALSE(holds(text, meaningless)) << meaningless;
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
                      "可能有误。\n第46–99分层的e1：平均自重应力 406.60～"))
        << text;
    EXPECT_TRUE(holds(text, "第46–99分层的e2："));
}

TEST(CalculationReport, ShallowProfileNeverReachesTheStressRatios) {
    // Only the first layer, 2 m below the base: σz stays far above 0.2 σc.
    BoxTexts boxes = startupTexts();
    for (int layer = 2; layer <= kInputLayers; ++layer)
        boxes[boxIndex(thicknessBox(layer))] = "0";
    const std::string text = reportOn(boxes).plainText();
    EXPECT_TRUE(holds(text, "σz ≤ 0.2σc：未达到\n"));
    EXPECT_TRUE(holds(text, "σz ≤ 0.1σc：未达到\n"));
    // Said as a caveat in 五 and in the conclusion.
    EXPECT_TRUE(holds(text, "土层资料深度不足，沉降量可能偏小：所给土层的底面（基底以下 2.00 "
                            "m）以上未达到σz ≤ 0.2σc"))
        << text;
    EXPECT_TRUE(
        holds(text, "土层资料深度不足，沉降量可能偏小：所给土层的底面高于地基变形计算深度"));
}

} // namespace
} // namespace settlement

namespace settlement {
namespace {

TEST(CalculationReport, SublayersReadOffTheCurveWithANegligibleShareAreNotCalledUnreliable) {
    // No groundwater: the three deepest sublayers, 19–21 m below the base,
    // have their mean self-weight stress above 400 kPa; σz there is below
    // 0.9 kPa, so their settlement is nothing beside the total.
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kWaterTableBox)] = "-1";
    ProjectInfo project;
    project.allowableSettlement = "20cm"; // 200 mm
    const std::string text = reportOn(boxes, "", project).plainText();
    EXPECT_TRUE(holds(text, "第25–27分层，共3个分层，其沉降量合计 0.00 cm，不足总沉降量的1%，"
                            "其沉降量可忽略。"))
        << text;
    EXPECT_TRUE(holds(text, "有3个分层的孔隙比在e-p曲线范围（0～400 kPa）以外读取并按0计，其沉降量"
                            "不足分层总和法总沉降量的1%，可忽略。"));
    EXPECT_FALSE(holds(text, "不可靠"));
    EXPECT_TRUE(holds(text, "容许沉降量[s](mm)\t20cm（按 200 mm 计）\n"));
    EXPECT_TRUE(holds(text, "≤ 容许沉降量 [s] = 200 mm，满足要求。"));
}

TEST(CalculationReport, AChineseFullStopIsADecimalPointAndNoMisreading) {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kBaseDepthBox)] = "1。2";
    const std::string text = reportOn(boxes).plainText();
    EXPECT_TRUE(holds(text, "五、提示\n无\n"));
    EXPECT_TRUE(holds(text, "总沉降量(cm)：17.39\n"));
    EXPECT_FALSE(holds(text, "按读出的数值计算"));
}

TEST(CalculationReport, SoilTableGivesA12AndEs12OfEveryCurve) {
    const CalculationReport report = reportOn(startupTexts());
    const auto soil = std::find_if(report.blocks.begin(), report.blocks.end(), [](const auto& b) {
        return b.kind == ReportBlock::Kind::Table && !b.table.rows.empty() &&
               b.table.rows[0][0] == "第一层";
    });
    ASSERT_NE(soil, report.blocks.end());
    EXPECT_EQ(soil->table.header[soil->table.header.size() - 2], "a1-2\n(MPa⁻¹)");
    EXPECT_EQ(soil->table.header.back(), "Es1-2\n(MPa)");
    // (e100 − e200)/0.1 and (1 + e100)/a1-2 of the worked example's curves.
    const std::vector<std::pair<std::string, std::string>> figures{{"0.900", "2.22"},
                                                                   {"0.160", "12.20"},
                                                                   {"1.000", "1.90"},
                                                                   {"1.000", "2.00"},
                                                                   {"0.500", "3.40"}};
    ASSERT_EQ(soil->table.rows.size(), figures.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const std::vector<std::string>& row = soil->table.rows[i];
        EXPECT_EQ(row[row.size() - 2], figures[i].first) << row[0];
        EXPECT_EQ(row.back(), figures[i].second) << row[0];
    }
}

} // namespace
} // namespace settlement
