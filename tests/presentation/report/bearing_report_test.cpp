// SPDX-License-Identifier: GPL-3.0-or-later
// The report's section 地基承载力验算 on a footing of silty clay over muck with
// a moment: before the settlement sections, which are numbered after it; its
// inputs, formulas with their clauses, figures, the soft layer and the
// verdict, and the verdict in 结论 (withheld when an input was misread).
#include "presentation/report/bearing_report.h"

#include "presentation/files/input_file.h"
#include "presentation/texts/number_patterns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace settlement {
namespace {

CalculationInput exampleInput() {
    std::ifstream file(std::string(SETTLEMENT_EXAMPLES_DIR) + "/bearing-soft-layer.json");
    std::stringstream text;
    text << file.rdbuf();
    const InputFileResult read = readInputFile(text.str());
    return {*read.boxes, read.codeMethod, read.project, read.bearing};
}

CalculationReport reportOf(const CalculationInput& input) {
    const Calculation run = calculate(input);
    return calculationReport({run, "", "2026-12-12 09:30", "settlement 1.0.0"});
}

std::vector<std::string> headings(const CalculationReport& report) {
    std::vector<std::string> out;
    for (const ReportBlock& block : report.blocks) {
        if (block.kind == ReportBlock::Kind::Heading)
            out.push_back(block.text);
    }
    return out;
}

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(BearingReport, SectionBeforeTheSettlementWithTheRestNumberedAfterIt) {
    const CalculationReport report = reportOf(exampleInput());
    EXPECT_EQ(headings(report),
              (std::vector<std::string>{"一、计算条件", "二、地基承载力验算", "三、计算方法",
                                        "四、计算结果", "五、应力分布图", "六、提示", "七、参考",
                                        "八、规范法（GB 50007-2011）", "九、结论"}));
}

TEST(BearingReport, InputsFormulasFiguresAndVerdict) {
    const std::string text = reportOf(exampleInput()).plainText();
    for (const char* part : {
             // the inputs as typed and as used
             "竖向荷载 Fk (kN)\t1350\t",
             "力矩 Mkx (kN·m)\t\t0",
             "力矩 Mky (kN·m)\t160\t",
             "第2层\t黏性土\t180\t",
             "第3层\t淤泥和淤泥质土\t75\t",
             // every formula with its clause, and the tables
             "（5.2.2-1）",
             "（5.2.2-2）",
             "（5.2.2-3）",
             "（5.2.2-4）",
             "（5.2.1-1）",
             "（5.2.1-2）",
             "（5.2.4）",
             "表5.2.4",
             "（5.2.5）",
             "表5.2.5",
             "（5.2.7-1）",
             "（5.2.7-2）",
             "（5.2.7-3）",
             "表5.2.7",
             // the figures, as settlement-cli prints them
             "Gk = 274.40 kN，pk = 165.76 kPa",
             "pkmax = 193.74 kPa，pkmin = 137.77 kPa",
             "持力层为第2层（黏性土）",
             "= 205.92 kPa",
             "pk = 165.76 kPa ≤ fa = 205.92 kPa，满足",
             "pkmax = 193.74 kPa ≤ 1.2fa = 247.10 kPa，满足",
             "第3层\t1.60\t",
             "\t24.47\t",
             "\t65.30\t45.92\t111.22\t113.27\t满足",
             // the picture with its caption, before the verdict
             "[地基承载力验算简图]\n图2 地基承载力验算简图（沿基础宽度b的剖面，尺寸按比例）\n"
             "验算结论：地基承载力满足要求。",
             // 结论: the bearing verdict before the settlement's
             "九、结论\n按GB 50007-2011第5.2节验算，地基承载力满足要求（见二）。\n按规范法",
             // what the report leaves out no longer names the check
             "沉降随时间的发展（固结过程）。地基承载力验算见二。",
         })
        EXPECT_TRUE(holds(text, part)) << part;
    EXPECT_FALSE(holds(text, "不包括地基承载力验算"));
}

TEST(BearingReport, SoftLayerSpreadWidthsFollowTheAngle) {
    const CalculationReport report = reportOf(exampleInput());
    const Calculation run = calculate(exampleInput());
    const SoftLayerCheck& soft = run.bearing->softLayers.front();
    const double spread = 2 * soft.z * std::tan(soft.theta * 3.14159265358979323846 / 180);
    const std::string text = report.plainText();
    EXPECT_TRUE(holds(text, "\t" + patterns::decimals(2.8 + spread, 2) + "\t" +
                                patterns::decimals(3.5 + spread, 2) + "\t"));
}

TEST(BearingReport, MisreadInputWithholdsTheVerdict) {
    CalculationInput input = exampleInput();
    input.bearing.fk = "1350kN";
    const std::string text = reportOf(input).plainText();
    EXPECT_TRUE(holds(text, "竖向荷载 Fk输入“1350kN”，按 1350 计。"));
    EXPECT_TRUE(holds(text, "九、结论\n本计算采用的输入中有1项按读出的数值计算，"
                            "地基承载力验算暂不作出结论，应核对输入后重新计算（见二）。"));
    // A box read as another number withholds it too; 提示 keeps its reference.
    input = exampleInput();
    input.texts.text(1) = input.texts.text(1) + "kN";
    const std::string boxes = reportOf(input).plainText();
    EXPECT_TRUE(holds(boxes, "地基承载力验算暂不作出结论"));
    EXPECT_TRUE(holds(boxes, "，见六。"));
    EXPECT_FALSE(holds(boxes, "见五"));
}

TEST(BearingReport, RefusalIsSaidInTheSectionAndTheConclusion) {
    CalculationInput input = exampleInput();
    input.bearing.method = "5.3";
    const std::string text = reportOf(input).plainText();
    EXPECT_TRUE(holds(text, "不能验算：承载力特征值的计算方法应为“5.2.4”或“5.2.5”。"));
    EXPECT_TRUE(holds(text, "九、结论\n地基承载力未能验算：承载力特征值的计算方法应为"));
}

TEST(BearingReport, WithoutTheCheckTheReportIsAsBefore) {
    CalculationInput input = exampleInput();
    const CalculationReport plain = reportOf({input.texts, input.codeMethod, input.project});
    EXPECT_EQ(headings(plain).at(1), "二、计算方法");
    EXPECT_FALSE(plain.bearingPicture);
    EXPECT_TRUE(reportOf(input).bearingPicture);
    const std::string text = plain.plainText();
    EXPECT_FALSE(holds(text, "地基承载力验算见"));
    EXPECT_FALSE(holds(text, "地基承载力满足"));
    EXPECT_TRUE(holds(text, std::string(kScopeSentence)));
}

} // namespace
} // namespace settlement
