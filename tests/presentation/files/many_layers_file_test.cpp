// SPDX-License-Identifier: GPL-3.0-or-later
// Input files of more than five layers: a borehole of twelve, each layer's
// name and Es beside the lists of all layers, and the version they are
// written as.
#include "presentation/calculation/calculation.h"
#include "presentation/files/input_file.h"
#include "presentation/report/calculation_report.h"
#include "presentation/texts/startup_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace settlement {
namespace {

std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string versionOf(const std::string& written) {
    const std::size_t at = written.find("\"formatVersion\": ");
    return written.substr(at + 17, 1);
}

TEST(ManyLayersFile, TheTwelveLayerBoreholeIsReadWholeAndWrittenAsVersion4) {
    const InputFileResult read =
        readInputFile(fileText(SETTLEMENT_EXAMPLES_DIR "/borehole-12.json"));
    ASSERT_TRUE(read.texts) << describe(read.error);
    EXPECT_EQ(read.texts->layerCount(), 12);
    EXPECT_EQ(read.texts->layers[11].thickness, "5.0");
    EXPECT_EQ(read.texts->layers[7].voidRatios[2], "0.662");
    // A layer's name and Es take their place in the lists of all layers.
    ASSERT_EQ(read.project.layerNames.size(), 12u);
    EXPECT_EQ(read.project.layerNames[5], "淤泥质粉质黏土");
    ASSERT_EQ(read.codeMethod.es.size(), 12u);
    EXPECT_EQ(read.codeMethod.es[4], "12.0");
    EXPECT_EQ(read.codeMethod.es[5], "");
    EXPECT_EQ(read.codeMethod.incompressibleFrom, 12);
    // The form's view is layers 1 to 5.
    EXPECT_EQ((*read.boxes)[boxIndex(38)], "3.0");

    const std::string written = writeInputFile(*read.texts, read.codeMethod, read.project);
    EXPECT_EQ(versionOf(written), "4");
    const InputFileResult again = readInputFile(written);
    ASSERT_TRUE(again.texts) << describe(again.error);
    EXPECT_EQ(*again.texts, *read.texts);
    EXPECT_EQ(again.codeMethod, read.codeMethod);
    EXPECT_EQ(again.project, read.project);
}

TEST(ManyLayersFile, ALayersNameAndEsWinOverTheListsWhenGiven) {
    const struct {
        const char* what;
        const char* json;
        const char* name;
        const char* es;
    } cases[] = {
        {"the lists alone",
         R"({"layers": [{}], "project": {"layerNames": ["粉土"]}, "codeMethod": {"Es": ["8"]}})",
         "粉土", "8"},
        {"the layer's own",
         R"({"layers": [{"name": "细砂", "Es": 20}], "project": {"layerNames": ["粉土"]},
             "codeMethod": {"Es": ["8"]}})",
         "细砂", "20"},
        {"blank in the layer",
         R"({"codeMethod": {"Es": ["8"]}, "project": {"layerNames": ["粉土"]},
             "layers": [{"name": "", "Es": " "}]})",
         "粉土", "8"},
        {"the layer's own alone", R"({"layers": [{"name": "黏土", "Es": "6.5"}]})", "黏土", "6.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const InputFileResult read = readInputFile(c.json);
        ASSERT_TRUE(read.texts) << describe(read.error);
        EXPECT_EQ(read.project.layerNames.at(0), c.name);
        EXPECT_EQ(read.codeMethod.es.at(0), c.es);
    }
}

// Five layers or fewer are written as before, so that older programs open
// them; more than five is version 4.
TEST(ManyLayersFile, Version4OnlyForMoreThanFiveLayers) {
    InputTexts input = inputTextsOf(startupTexts());
    EXPECT_EQ(writeInputFile(input), writeInputFile(startupTexts()));
    EXPECT_EQ(versionOf(writeInputFile(input)), "1");
    input.layers.push_back(input.layers[4]);
    EXPECT_EQ(versionOf(writeInputFile(input)), "4");
}

// The report of the borehole: its soil table and its sketch list all twelve
// layers by their names.
TEST(ManyLayersFile, TheReportListsEveryLayer) {
    const InputFileResult read =
        readInputFile(fileText(SETTLEMENT_EXAMPLES_DIR "/borehole-12.json"));
    ASSERT_TRUE(read.texts) << describe(read.error);
    const Calculation run = runHeadless({*read.texts, read.codeMethod, read.project});
    ASSERT_FALSE(run.refused);
    EXPECT_EQ(run.records.input.slotCount(), 13);
    const CalculationReport report = calculationReport({run, "borehole-12.json", "", ""});
    const ReportTable* soil = nullptr;
    for (const ReportBlock& block : report.blocks) {
        if (!soil && block.kind == ReportBlock::Kind::Table && !block.table.header.empty() &&
            block.table.header[0] == "土层")
            soil = &block.table; // the first: 一、计算条件
    }
    ASSERT_NE(soil, nullptr);
    ASSERT_EQ(soil->rows.size(), 12u);
    EXPECT_EQ(soil->rows[11][0], "第十二层 强风化泥岩");
    EXPECT_EQ(soil->rows[11][1], "5.0");
    ASSERT_EQ(report.sketch.layers.size(), 12u);
    EXPECT_EQ(report.sketch.layers[5].label, "第六层 淤泥质粉质黏土");
    // γ' of the 32-bit γ − γw as a checker writes it: 19.2 − 10 = 9.2.
    EXPECT_EQ(report.sketch.layers[3].soil, "h = 2 m，γ = 19.2 kN/m³，γ' = 9.2 kN/m³");
}

// Misread marks of a deeper layer name its place in the file.
TEST(ManyLayersFile, MisreadValuesOfDeeperLayersAreNoted) {
    InputTexts input = inputTextsOf(startupTexts());
    input.layers.push_back({"2", "19", {"0.9", "0.85", "0.8x", "0.75", "0.7", "0.68"}});
    const Calculation run = runHeadless(input);
    ASSERT_EQ(run.inputNotes.size(), 1u);
    EXPECT_EQ(run.inputNotes[0].key, "layers[5].voidRatios[2]");
    EXPECT_EQ(run.inputNotes[0].name, "第六层孔隙比(100kPa)");
    EXPECT_EQ(run.inputNotes[0].value, 0.8f);
}

} // namespace
} // namespace settlement
