// SPDX-License-Identifier: GPL-3.0-or-later
// The table, CSV and JSON forms of a run, and their pieces.
#include "cli/output_formats.h"

#include "presentation/files/json_tree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

namespace settlement::cli {
namespace {

// Widths are counted in terminal cells. Each CJK character and the full-width minus take two
// cells; "∞" takes one. The first column is 12 cells wide, set by the six-character row. Columns
// are separated by two spaces, and each dash rule is as wide as its column. Trailing empty cells
// are dropped, so the line "0 0" stops after the second cell with no trailing spaces.
TEST(OutputFormats, TableColumnsLineUpInTerminalCells) {
    // Headers wider and narrower than their cells, an empty cell inside a
    // row and empty cells at its end.
    EXPECT_EQ(alignedTable({{"序号", "深度(m)", "分层厚度(m)", "e1"},
                            {"0", "0", "", ""},
                            {"27", "20.70", "0.80", "0.633"},
                            {"汉字汉字汉字", "－1", "∞", "e"}}),
              "序号          深度(m)  分层厚度(m)  e1\n"
              "------------  -------  -----------  -----\n"
              "0             0\n"
              "27            20.70    0.80         0.633\n"
              "汉字汉字汉字  －1      ∞            e\n");
}

// A report with one base row and one computed point row and a total of 7.4, used by the CSV test.
Calculation completedReport() {
    Calculation report;
    // The additional stress of the base row prints with a thousands separator as "1,234.50", which
    // forces CSV quoting further down.
    report.rows.push_back(baseRowTexts({21.6f, 1234.5f}));
    PointRow row;
    row.index = 1;
    row.boundaryDepth = 0.8f;
    row.sublayerThickness = 0.8f;
    row.selfWeightStress = 28.0f;
    row.additionalStress = 1000.0f;
    row.stressCoefficient = 0.8f;
    row.meanSelfWeightStress = 24.8f;
    row.meanAdditionalStress = 146.17f;
    row.meanStressSum = 170.97f;
    row.e1 = 1.128f;
    row.e2 = 0.931f;
    row.sublayerSettlement = 7.4f;
    report.rows.push_back(pointRowTexts(row));
    report.records.totalSettlement = 7.4f;
    report.totalText = "7.4";
    report.records.sublayerTotal = 1;
    return report;
}

// A field is quoted only when it holds a comma, a quote, CR or LF, and quotes inside it are
// doubled. Spaces, non-ASCII text and the empty field stay bare.
TEST(OutputFormats, CsvQuotesOnlyWhereNeeded) {
    const struct {
        std::string field;
        std::string csv;
    } cases[] = {
        {"", ""},
        {"162.40", "162.40"},
        {"分层沉降量 (cm)", "分层沉降量 (cm)"},
        {"1,234.50", "\"1,234.50\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"a\nb", "\"a\nb\""},
        {"a\rb", "\"a\rb\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvField(c.field), c.csv) << c.field;

    std::ostringstream out;
    writeCsv(out, completedReport());
    // Every row, the total row included, is padded with empty fields to all 12 columns. The total
    // row carries totalText as given, without reformatting it to two decimals.
    EXPECT_EQ(out.str(),
              "序号,深度(m),分层厚度(m),自重应力(kPa),附加应力(kPa),应力系数(4X),"
              "平均自重应力(kPa),平均附加应力(kPa),平均应力之和(kPa),e1,e2,分层沉降量 (cm)\r\n"
              "0,0,,21.60,\"1,234.50\",1.000,,,,,,\r\n"
              "1,0.80,0.80,28.00,1000.00,0.800,24.80,146.17,170.97,1.128,0.931,7.40\r\n"
              "总沉降量(cm),7.4,,,,,,,,,,\r\n");
}

TEST(OutputFormats, JsonNumbersAreShortestFloatsAndNonFiniteIsNull) {
    const struct {
        float value;
        std::string json;
    } cases[] = {
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {162.4f, "162.4"},
        {17.3923836f, "17.392384"},
        {21.600006f, "21.600006"},
        {1e-7f, "1e-07"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::infinity(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jsonNumber(c.value), c.json);
        // strtof, not strtod, so the round trip is checked at float precision.
        if (c.json != "null") { // and reads back as the same float
            EXPECT_EQ(std::strtof(c.json.c_str(), nullptr), c.value) << c.json;
        }
    }
}

TEST(OutputFormats, JsonStringsEscapeControlsAndKeepUtf8) {
    Calculation run;
    run.refused = true;
    run.refusal = "请检查数据\n基础底面长 l(m)须大于0。";
    // The literal is split so that "\xFF" stops at two hex digits; written as "a\xFFb", the b
    // would be read as part of the escape.
    run.messages = {"\"\\\t\r\x01\x1f/", "a\xFF"
                                         "b"};
    std::ostringstream out;
    writeJson(out, run);
    EXPECT_NE(out.str().find("\"请检查数据\\n基础底面长 l(m)须大于0。\""), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("\"\\\"\\\\\\t\\r\\u0001\\u001f/\""), std::string::npos) << out.str();
    // A byte that is not UTF-8 becomes U+FFFD.
    const JsonReadResult json = readJson(out.str());
    ASSERT_TRUE(json.value) << json.error;
    // members.at(0) is "messages", which a refused run writes first, and item 1 is its second
    // message.
    EXPECT_EQ(json.value->members.at(0).value.items.at(1).text, "a\uFFFDb");
}

// The refused run's JSON holds only messages and refused, with two-space indentation and a final
// newline. Table and CSV write nothing at all.
TEST(OutputFormats, RefusedRunPrintsOnlyTheRefusalInJsonAndNothingElsewhere) {
    Calculation report;
    report.refused = true;
    report.refusal = "请检查数据\n理由";
    report.messages = {"请检查数据\n理由"};
    std::ostringstream json, table, csv;
    writeRun(json, report, OutputFormat::Json);
    writeRun(table, report, OutputFormat::Table);
    writeRun(csv, report, OutputFormat::Csv);
    EXPECT_EQ(json.str(), "{\n"
                          "  \"messages\": [\n"
                          "    \"请检查数据\\n理由\"\n"
                          "  ],\n"
                          "  \"refused\": \"请检查数据\\n理由\"\n"
                          "}\n");
    EXPECT_EQ(table.str(), "");
    EXPECT_EQ(csv.str(), "");
}

// Every format is found by its name and by its enumerator, and says in the
// help text what it writes; only summary writes even one file as a batch.
TEST(OutputFormats, OneTableOfFormats) {
    // Each entry's lookup by name and by enumerator returns that very entry's address. Only
    // Summary lacks writeOne. Every entry has writeEach or writeAll, or both.
    std::vector<std::string> names;
    for (const OutputFormatEntry& format : kOutputFormats) {
        names.emplace_back(format.name);
        EXPECT_EQ(outputFormatNamed(format.name), &format);
        EXPECT_EQ(&outputFormat(format.format), &format);
        EXPECT_FALSE(format.help[0].empty());
        EXPECT_EQ(format.writeOne == nullptr, format.format == OutputFormat::Summary);
        EXPECT_TRUE(format.writeEach != nullptr || format.writeAll != nullptr) << format.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"table", "csv", "json", "summary"}));
    EXPECT_EQ(outputFormatNamed("xml"), nullptr);
    // Names match case-sensitively, and an unknown name gives nullptr rather than a default
    // format.
    EXPECT_EQ(outputFormatNamed("Table"), nullptr);
}

} // namespace
} // namespace settlement::cli
