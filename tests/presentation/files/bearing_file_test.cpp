// SPDX-License-Identifier: GPL-3.0-or-later
// The bearing-capacity check in an input file: the "bearing" object and the
// layers' keys read as typed, written as version 4 and read back the same;
// a file without them is written as before; what is wrong with them.
#include "presentation/calculation/calculation.h"
#include "presentation/files/input_file.h"
#include "presentation/texts/startup_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace settlement {
namespace {

std::string exampleText() {
    std::ifstream file(std::string(SETTLEMENT_EXAMPLES_DIR) + "/bearing-soft-layer.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every value stays the text it was typed as. A key missing from the file comes back as an empty
// string, and an absent softLayers list stays unset rather than becoming an empty list.
TEST(BearingFile, ReadsTheTextsAsTyped) {
    const InputFileResult read = readInputFile(exampleText());
    ASSERT_TRUE(read.boxes) << describe(read.error);
    const BearingTexts& b = read.bearing;
    EXPECT_TRUE(b.checked);
    EXPECT_EQ(b.fk, "1350");
    EXPECT_EQ(b.mky, "160");
    EXPECT_EQ(b.mkx, "");
    EXPECT_FALSE(b.softLayers);
    // Three bearing entries come back, the first with no keys at all, so blank() holds for it.
    ASSERT_EQ(b.layers.size(), 3u);
    EXPECT_TRUE(b.layers[0].blank());
    EXPECT_EQ(b.layers[1].soilClass, "clay");
    EXPECT_EQ(b.layers[1].e, "0.78");
    EXPECT_EQ(b.layers[1].il, "0.62");
    EXPECT_EQ(b.layers[2].fak, "75");

    // Layer numbers are signed 64-bit integers: -1 is kept, and a twenty-digit number past the
    // type's range is held at std::int64_t's maximum. An empty method string is kept as an empty
    // string, not dropped.
    const InputFileResult named = readInputFile(
        R"({"bearing": {"softLayers": [3, -1, 99999999999999999999], "method": ""}})");
    ASSERT_TRUE(named.boxes) << describe(named.error);
    EXPECT_EQ(named.bearing.softLayers,
              (std::vector<std::int64_t>{3, -1, std::numeric_limits<std::int64_t>::max()}));
    EXPECT_EQ(named.bearing.method, "");
}

// softLayers is set to {3} so that the round trip also writes the list. The search for
// "formatVersion": 4 relies on the writer putting one space after the colon.
TEST(BearingFile, RoundTripAsVersion4) {
    const InputFileResult read = readInputFile(exampleText());
    ASSERT_TRUE(read.boxes);
    BearingTexts bearing = read.bearing;
    bearing.softLayers = std::vector<std::int64_t>{3};
    const std::string text = writeInputFile(*read.boxes, read.codeMethod, {}, {}, bearing);
    EXPECT_NE(text.find("\"formatVersion\": 4"), std::string::npos);
    const InputFileResult again = readInputFile(text);
    ASSERT_TRUE(again.boxes) << describe(again.error);
    EXPECT_EQ(again.boxes, read.boxes);
    EXPECT_EQ(again.bearing.fk, bearing.fk);
    EXPECT_EQ(again.bearing.softLayers, bearing.softLayers);
    EXPECT_EQ(again.bearing.layers[1], bearing.layers[1]);
    EXPECT_EQ(again.bearing.layers[2], bearing.layers[2]);

    // Layer keys alone make version 4 too, without the check asked for.
    BearingTexts layersOnly;
    // Two layer entries, only the second with a fak, are enough to raise the file to version 4.
    // Yet no "bearing" key is written, and reading the file back leaves checked false, so the
    // check stays off.
    layersOnly.layers.resize(2);
    layersOnly.layers[1].fak = "170";
    const std::string keysOnly = writeInputFile(startupTexts(), {}, {}, {}, layersOnly);
    EXPECT_NE(keysOnly.find("\"formatVersion\": 4"), std::string::npos);
    EXPECT_EQ(keysOnly.find("\"bearing\""), std::string::npos);
    EXPECT_FALSE(readInputFile(keysOnly).bearing.checked);
    // A footing of a plan keeps its own load and moments.
    const InputFileResult plan = readInputFile(
        R"({"plan": {"footings": [{"F": 1000}, {"F": 1400, "Mkx": "80", "Fk": 1600}]},
            "bearing": {"method": "5.2.4"}})");
    // In the plan, footing 1 has only its load F, so its bearing entry is blank. Footing 2's Fk
    // and Mkx land in bearing.footings[1], one entry for each footing.
    ASSERT_TRUE(plan.boxes) << describe(plan.error);
    ASSERT_EQ(plan.bearing.footings.size(), 2u);
    EXPECT_TRUE(plan.bearing.footings[0].blank());
    EXPECT_EQ(plan.bearing.footings[1].fk, "1600");
    EXPECT_EQ(plan.bearing.footings[1].mkx, "80");
    const InputFileResult planAgain =
        readInputFile(writeInputFile(*plan.boxes, plan.codeMethod, {}, plan.plan, plan.bearing));
    // Writing with the plan and the bearing texts and reading again gives back the whole
    // BearingTexts, footing entries included.
    EXPECT_EQ(planAgain.bearing, plan.bearing);
    // Without them the file is written as before.
    EXPECT_NE(writeInputFile(startupTexts()).find("\"formatVersion\": 1"), std::string::npos);
}

TEST(BearingFile, WhatIsWrongWithIt) {
    // Each case pairs a file with the exact English line of describe(). Columns count from 1: in
    // {"bearing": []} the [ is the 13th character, and in {"bearing": {"fk": 1}} column 14 is the
    // opening quote of the unknown key.
    struct Case {
        const char* text;
        const char* english;
    };
    const Case cases[] = {
        {R"({"bearing": []})", "line 1, column 13: bearing: expected an object of the "
                               "bearing-capacity check's inputs, found an array"},
        {R"({"bearing": {"fk": 1}})",
         "line 1, column 14: bearing: unknown key \"fk\" (expected Fk, Mkx, Mky, weightDepth, "
         "method or softLayers)"},
        {R"({"bearing": {"Fk": null}})", "line 1, column 20: bearing.Fk: expected a string or a "
                                         "number, found null"},
        {R"({"bearing": {"method": 5.2}})",
         "line 1, column 24: bearing.method: expected a string, found a number"},
        {R"({"bearing": {"softLayers": 3}})", "line 1, column 28: bearing.softLayers: expected "
                                              "an array of layer numbers (integers), found a "
                                              "number"},
        {R"({"bearing": {"softLayers": [3, 2.0]}})",
         "line 1, column 32: bearing.softLayers[1]: expected an array of layer numbers "
         "(integers), found a number"},
        {R"({"layers": [{"soilClass": 1}]})",
         "line 1, column 27: layers[0].soilClass: expected a string, found a number"},
        {R"({"layers": [{"fak": true}]})",
         "line 1, column 21: layers[0].fak: expected a string or a number, found true"},
        {R"({"layers": [{"fak": 1, "fak": 2}]})",
         "line 1, column 24: layers[0]: duplicate key \"fak\""},
    };
    // Every case must be refused outright, with no boxes, although only the bearing or layer part
    // is wrong.
    for (const Case& c : cases) {
        const InputFileResult read = readInputFile(c.text);
        EXPECT_FALSE(read.boxes) << c.text;
        EXPECT_EQ(describe(read.error), c.english) << c.text;
    }
    EXPECT_EQ(describeInChinese(readInputFile(R"({"bearing": 1})").error),
              "第1行第13列：bearing：应为承载力验算参数对象，此处为数字。");
}

// The one calculation of the file carries the check, made once; without the
// bearing object it has none.
TEST(BearingFile, TheCalculationCarriesTheCheck) {
    const InputFileResult read = readInputFile(exampleText());
    ASSERT_TRUE(read.boxes);
    // With checked set, calculate() returns a bearing result that was not refused, and it keeps
    // the texts it was given.
    const Calculation c = calculate({*read.boxes, read.codeMethod, read.project, read.bearing});
    ASSERT_TRUE(c.bearing);
    EXPECT_FALSE(c.bearing->refused);
    EXPECT_EQ(c.bearingTexts, read.bearing);
    ASSERT_EQ(c.bearing->softLayers.size(), 1u);
    EXPECT_TRUE(c.bearing->softLayers[0].esFromCurve);
    // Only checked differs here. Turning it off, with all else the same, leaves the calculation
    // with no bearing result.
    BearingTexts unchecked = read.bearing;
    unchecked.checked = false;
    EXPECT_FALSE(calculate({*read.boxes, read.codeMethod, read.project, unchecked}).bearing);
}

} // namespace
} // namespace settlement
