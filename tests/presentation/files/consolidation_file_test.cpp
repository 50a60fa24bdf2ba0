// SPDX-License-Identifier: GPL-3.0-or-later
// Settlement over time in an input file: written as version 4 and read back
// as typed; files without it written as before; what is wrong with it.
#include "presentation/files/input_file.h"
#include "presentation/texts/startup_texts.h"

#include <gtest/gtest.h>

namespace settlement {
namespace {

// Three layer entries with the third left default, times with a blank middle entry, and one
// degree. The spaces round "top" and the blank entries are part of what the round trip must keep.
ConsolidationTexts typed() {
    ConsolidationTexts texts;
    texts.layers = {{"2.5", "", " top ", "", ""}, {"", "0.020", "both", "", ""}, {}};
    texts.times = {"0.25", "", "5"};
    texts.degrees = {"0.9"};
    return texts;
}

// The sixth argument carries the consolidation texts. With them the file is version 4 and reads
// back equal to typed(), while a file written without them has no "consolidation" text at all.
TEST(ConsolidationFile, IsWrittenAsVersionFourAndReadBackAsTyped) {
    const std::string text = writeInputFile(startupTexts(), {}, {}, std::nullopt, {}, typed());
    EXPECT_NE(text.find("\"formatVersion\": 4"), std::string::npos);
    const InputFileResult read = readInputFile(text);
    ASSERT_TRUE(read.consolidation);
    EXPECT_EQ(*read.consolidation, typed());
    EXPECT_EQ(writeInputFile(startupTexts()).find("consolidation"), std::string::npos);
}

// A number keeps its written form, trailing zero and exponent included (2.50, 1e0). A missing
// degrees list reads as empty, and a file with no consolidation object reads as an unset optional.
TEST(ConsolidationFile, NumbersAreTakenAsTheirTextAndMissingKeysAreBlank) {
    const InputFileResult read = readInputFile(
        R"({"consolidation": {"layers": [{"cv": 2.50, "drainage": "top"}], "times": [1e0]}})");
    ASSERT_TRUE(read.consolidation);
    EXPECT_EQ(read.consolidation->layers.at(0).cv, "2.50");
    EXPECT_EQ(read.consolidation->times, std::vector<std::string>{"1e0"});
    EXPECT_TRUE(read.consolidation->degrees.empty());
    EXPECT_FALSE(readInputFile(R"({"load": 1})").consolidation);
}

// The six-entry case, in a file with no layers of its own, is refused at column 51, the sixth {}
// of the list. The 1e999 case has no English line pinned, so only its refusal and its Chinese line
// are checked.
TEST(ConsolidationFile, SaysWhatIsWrongWithIt) {
    const struct {
        std::string json;
        std::string english;
    } cases[] = {
        {R"({"consolidation": []})",
         "line 1, column 19: consolidation: expected an object of the consolidation inputs, "
         "found an array"},
        {R"({"consolidation": {"time": []}})",
         "line 1, column 20: consolidation: unknown key \"time\" (expected layers, times or "
         "degrees)"},
        {R"({"consolidation": {"layers": [{"cv": 1, "Cv": 1}]}})",
         "line 1, column 41: consolidation.layers[0]: unknown key \"Cv\" (expected cv, k, "
         "drainage, u0Top or u0Bottom)"},
        {R"({"consolidation": {"layers": [{}, {}, {}, {}, {}, {}]}})",
         "line 1, column 51: consolidation.layers: more entries than layers (one for each "
         "layer)"},
        {R"({"consolidation": {"layers": [1]}})",
         "line 1, column 31: consolidation.layers[0]: expected a layer object, found a number"},
        {R"({"consolidation": {"times": "1"}})",
         "line 1, column 29: consolidation.times: expected an array of strings or numbers, found "
         "a string"},
        {R"({"consolidation": {"degrees": [null]}})",
         "line 1, column 32: consolidation.degrees[0]: expected a string or a number, found null"},
        {R"({"consolidation": {"layers": [{"drainage": 1}]}})",
         "line 1, column 44: consolidation.layers[0].drainage: expected a string, found a "
         "number"},
        {R"({"consolidation": {"layers": [{"k": true}]}})",
         "line 1, column 37: consolidation.layers[0].k: expected a string or a number, found "
         "true"},
        {R"({"consolidation": {"times": [1e999]}})", ""},
    };
    // Each case must be refused with no boxes. describeInChinese must have words for every
    // problem, the one with no pinned English included.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const InputFileResult read = readInputFile(c.json);
        EXPECT_FALSE(read.boxes);
        if (!c.english.empty()) {
            EXPECT_EQ(describe(read.error), c.english);
        }
        EXPECT_FALSE(describeInChinese(read.error).empty());
    }
    // One entry a layer: a file of six layers may time the sixth.
    EXPECT_TRUE(readInputFile(R"({"layers": [{}, {}, {}, {}, {}, {}],
                                  "consolidation": {"layers": [{}, {}, {}, {}, {}, {}]}})")
                    .texts);
}

} // namespace
} // namespace settlement
