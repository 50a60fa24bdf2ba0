// SPDX-License-Identifier: GPL-3.0-or-later
// The report's section 沉降与时间 on examples/consolidation.json: after the
// code method and before the conclusion, the formulas named, the inputs as
// used and both methods' tables with the worked example's figures; the
// conclusion as without it; nothing of it without settlement over time.
#include "presentation/files/input_file.h"
#include "presentation/report/consolidation_report.h"

#include <gtest/gtest.h>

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
