// SPDX-License-Identifier: GPL-3.0-or-later
// The report's section 沉降与时间 on examples/consolidation.json: after the
// code method and before the conclusion, the formulas named, the inputs as
// used and both methods' tables with the worked example's figures; the
// conclusion as without it; nothing of it without settlement over time.
#include "presentation/files/input_file.h"
#include "presentation/report/consolidation_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace settlement {
namespace {

const std::string kExample = std::string(SETTLEMENT_EXAMPLES_DIR) + "/consolidation.json";

Calculation exampleRun(bool timed) {
    const InputFileResult file = loadInputFile(kExample);
    EXPECT_TRUE(file.boxes);
    EXPECT_TRUE(file.consolidation);
    return calculate(
        {*file.boxes, file.codeMethod, file.project, timed ? file.consolidation : std::nullopt});
}

std::string between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t begin = text.find(from);
    const std::size_t end = text.find(to, begin);
    EXPECT_NE(begin, std::string::npos) << from;
    EXPECT_NE(end, std::string::npos) << to;
    return text.substr(begin, end - begin);
}

TEST(ConsolidationReport, SectionAfterTheCodeMethodBeforeTheConclusion) {
    const Calculation timed = exampleRun(true);
    const Calculation untimed = exampleRun(false);
    const std::string text = calculationReport({timed, "", "", ""}).plainText();
    const std::string without = calculationReport({untimed, "", "", ""}).plainText();
    EXPECT_EQ(without.find(kConsolidationSectionName), std::string::npos);
    EXPECT_NE(without.find(kScopeSentence), std::string::npos);

    const std::size_t seven = text.find("七、规范法");
    const std::size_t eight = text.find("八、沉降与时间");
    const std::size_t nine = text.find("九、结论");
    ASSERT_NE(eight, std::string::npos);
    EXPECT_LT(seven, eight);
    EXPECT_LT(eight, nine);
    EXPECT_EQ(text.find(kScopeSentence), std::string::npos);
    EXPECT_NE(text.find(kScopeSentenceWithTime), std::string::npos);
    // The conclusion judges the same settlements.
    EXPECT_EQ(between(text, "九、结论", "签名"),
              "九" + between(without, "八、结论", "签名").substr(std::string("八").size()));
}

TEST(ConsolidationReport, FormulasInputsAndFiguresOfBothMethods) {
    const std::string text = calculationReport({exampleRun(true), "", "", ""}).plainText();
    const std::string section = between(text, "八、沉降与时间", "九、结论");
    const std::string layerWise = between(section, "分层总和法：", "规范法：");
    const std::string codeMethod = section.substr(section.find("规范法："));
    for (const char* words :
         {"Tv = cv·t/H²", "单面排水线性分布", "双面排水：U = 1 − Σ 2/M²",
          "cv = k(1 + e1)/(a·γw) = k·Es/γw", "计算时间t（a）：0.25、1、5", "所求固结度U：0.5、0.9"})
        EXPECT_NE(section.find(words), std::string::npos) << words;
    // The worked example's figures as printed: s∞, layer 1's α and s∞ (top
    // drained), layer 2's cv from k, Tv and U at one year, the totals at
    // 0.25, 1 and 5 years and the times of U = 0.5 and 0.9 and t99.
    const struct {
        const std::string* part;
        std::vector<const char*> figures;
    } cases[] = {
        {&layerWise,
         {"173.92", "162.29", "11.63", "单面向上", "2.97373", "149.41", "双面", "15.7167", "0.625",
          "0.850132", "1.7463", "0.989098", "98.47", "151.39", "173.88", "0.174422", "1.16642",
          "2.65703", "第5层未给固结参数"}},
        {&codeMethod,
         {"214.05", "209.22", "4.84", "2.97524", "193.64", "16.3375", "0.850141", "1.81528",
          "0.990804", "116.75", "184.89", "213.99", "0.198205", "1.1991", "2.69047"}},
    };
    for (const auto& c : cases) {
        for (const char* figure : c.figures)
            EXPECT_NE(c.part->find(figure), std::string::npos) << figure;
    }
}

// The s–t curve closes the section, its caption under it numbered after the
// figures before it: the 计算简图 (图1) and, with the bearing check, its
// picture (图2).
TEST(ConsolidationReport, CurveClosesTheSectionWithItsNumberedCaption) {
    const InputFileResult bearingFile =
        loadInputFile(std::string(SETTLEMENT_EXAMPLES_DIR) + "/bearing-soft-layer.json");
    ASSERT_TRUE(bearingFile.boxes);
    ConsolidationTexts clay;
    clay.layers = {
        {"2.5", "", "top", "", ""}, {"2.5", "", "top", "", ""}, {"2.5", "", "both", "", ""}};
    clay.times = {"1"};
    const InputFileResult example = loadInputFile(kExample);
    const struct {
        const char* name;
        Calculation run;
        const char* caption;
    } cases[] = {
        {"example", exampleRun(true), "图2 沉降–时间曲线"},
        {"layer-wise only", calculate({*example.boxes, {}, example.project, example.consolidation}),
         "图2 沉降–时间曲线"},
        {"with the bearing check",
         calculate({*bearingFile.boxes, bearingFile.codeMethod, bearingFile.project,
                    bearingFile.bearing, clay}),
         "图3 沉降–时间曲线"},
    };
    for (const auto& c : cases) {
        const CalculationReport report = calculationReport({c.run, "", "", ""});
        ASSERT_TRUE(report.consolidation) << c.name;
        const auto& blocks = report.blocks;
        const auto at = std::find_if(blocks.begin(), blocks.end(), [](const ReportBlock& b) {
            return b.kind == ReportBlock::Kind::SettlementTimeCurve;
        });
        ASSERT_NE(at, blocks.end()) << c.name;
        ASSERT_NE(at + 1, blocks.end()) << c.name;
        EXPECT_EQ((at + 1)->text.rfind(c.caption, 0), 0u) << c.name << ": " << (at + 1)->text;
        EXPECT_TRUE((at + 1)->keepWithPrevious) << c.name;
        // In the section, before the conclusion's heading.
        const auto conclusion = std::find_if(at, blocks.end(), [](const ReportBlock& b) {
            return b.kind == ReportBlock::Kind::Heading;
        });
        ASSERT_NE(conclusion, blocks.end()) << c.name;
        EXPECT_NE(conclusion->text.find("结论"), std::string::npos) << c.name;
        EXPECT_NE(report.plainText().find("[沉降–时间曲线]"), std::string::npos) << c.name;
    }
    // Without settlement over time, no curve.
    const CalculationReport untimed = calculationReport({exampleRun(false), "", "", ""});
    EXPECT_TRUE(
        std::none_of(untimed.blocks.begin(), untimed.blocks.end(), [](const ReportBlock& b) {
            return b.kind == ReportBlock::Kind::SettlementTimeCurve;
        }));
}

TEST(ConsolidationReport, NoSectionWhenRefusedAsAWhole) {
    const InputFileResult file = loadInputFile(kExample);
    ConsolidationTexts texts = *file.consolidation;
    texts.degrees = {"90"};
    const Calculation run = calculate({*file.boxes, file.codeMethod, file.project, texts});
    ASSERT_TRUE(run.consolidation && run.consolidation->refused);
    std::vector<ReportBlock> blocks;
    EXPECT_FALSE(appendConsolidationSection(run, blocks));
    EXPECT_TRUE(blocks.empty());
}

} // namespace
} // namespace settlement
