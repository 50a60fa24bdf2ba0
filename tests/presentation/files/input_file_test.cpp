// SPDX-License-Identifier: GPL-3.0-or-later
// Reading input files into the 45 box texts, writing them, and the errors for
// bad files.
#include "presentation/files/input_file.h"

#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace settlement {
namespace {

using namespace testing;

// Binary mode passes bytes such as a byte-order mark or \r\n to readInputFile unchanged. A path
// that cannot be opened yields an empty string.
std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The worked example must read into exactly the startup texts, box for box.
TEST(JsonInput, WorkedExampleFileGivesTheStartupTexts) {
    const InputFileResult input =
        readInputFile(fileText(SETTLEMENT_EXAMPLES_DIR "/worked-example.json"));
    ASSERT_TRUE(input.boxes) << describe(input.error);
    // Numbers keep their text as written: "0.850" and "1.0" included.
    EXPECT_EQ(*input.boxes, startupTexts());
}

// One file text and the boxes it should fill, keyed by box number. Every box from 1 to kInputBoxes
// is checked, so a value put in the wrong box fails both where it is missing and where it landed.
struct BoxCase {
    std::string json;
    std::map<int, std::string> boxes; // box -> text; every other box is empty
};

// Values keep the text they were written in: 1e3, -0.0, 2E+1 and 0.40 keep their spelling, and
// strings keep their spaces and letters. An empty string gives an empty box, like a missing key.
// Escapes are undone, and a leading byte-order mark and surrounding whitespace are passed over.
TEST(JsonInput, ValuesKeepTheirTextAndMissingOnesAreEmpty) {
    // Void ratios fill the boxes for 0, 50, 100, 200, 300 and 400 kPa in list order, so a
    // two-entry list fills only the first two. Layer 4, with no thickness, and layer 5, with no
    // unitWeight, leave those boxes empty.
    const BoxCase cases[] = {
        {"{}", {}},
        {R"({"load": 1e3, "baseDepth": -0.0, "baseLength": 2E+1, "baseWidth": 0.40})",
         {{kLoadBox, "1e3"},
          {kBaseDepthBox, "-0.0"},
          {kBaseLengthBox, "2E+1"},
          {kBaseWidthBox, "0.40"}}},
        {R"({"waterTableDepth": "－1", "load": " 6 4 0kN", "baseDepth": ""})",
         {{kWaterTableBox, "－1"}, {kLoadBox, " 6 4 0kN"}}},
        {R"({"load": "\u0036\u0034\u0030", "baseDepth": "\ud840\udc00\t\"\\\/"})",
         {{kLoadBox, "640"}, {kBaseDepthBox, "\xF0\xA0\x80\x80\t\"\\/"}}},
        // Layers 1 to 5, keys in any order and some missing: each value goes to
        // the box of its layer and key, and the boxes of missing keys stay empty.
        {R"({"layers": [{"thickness": 1, "unitWeight": 2, "voidRatios": [3, 4, 5, 6, 7, 8]},
                        {"thickness": 9, "unitWeight": 10, "voidRatios": [11]},
                        {"voidRatios": ["a", "b"], "thickness": "c", "unitWeight": "d"},
                        {"unitWeight": 31, "voidRatios": [32, 33, 34, 35, 36, 37]},
                        {"thickness": 38, "voidRatios": [40, 41, 42, 43, 44, 45]}]})",
         {{thicknessBox(1), "1"},       {unitWeightBox(1), "2"},      {voidRatioBox(1, 0), "3"},
          {voidRatioBox(1, 50), "4"},   {voidRatioBox(1, 100), "5"},  {voidRatioBox(1, 200), "6"},
          {voidRatioBox(1, 300), "7"},  {voidRatioBox(1, 400), "8"},  {thicknessBox(2), "9"},
          {unitWeightBox(2), "10"},     {voidRatioBox(2, 0), "11"},   {thicknessBox(3), "c"},
          {unitWeightBox(3), "d"},      {voidRatioBox(3, 0), "a"},    {voidRatioBox(3, 50), "b"},
          {unitWeightBox(4), "31"},     {voidRatioBox(4, 0), "32"},   {voidRatioBox(4, 50), "33"},
          {voidRatioBox(4, 100), "34"}, {voidRatioBox(4, 200), "35"}, {voidRatioBox(4, 300), "36"},
          {voidRatioBox(4, 400), "37"}, {thicknessBox(5), "38"},      {voidRatioBox(5, 0), "40"},
          {voidRatioBox(5, 50), "41"},  {voidRatioBox(5, 100), "42"}, {voidRatioBox(5, 200), "43"},
          {voidRatioBox(5, 300), "44"}, {voidRatioBox(5, 400), "45"}}},
        {"\xEF\xBB\xBF \r\n\t{\"layers\": [], \"load\": 5} \n", {{kLoadBox, "5"}}},
    };
    // SCOPED_TRACE names the file text in any failure. The boxes must exist before any box is
    // compared.
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.json);
        const InputFileResult input = readInputFile(c.json);
        ASSERT_TRUE(input.boxes) << describe(input.error);
        // A box's expected text is its entry in the case, or the empty string. The message names
        // the box's path in the file and its Text number.
        for (int box = 1; box <= kInputBoxes; ++box) {
            const auto expected = c.boxes.find(box);
            EXPECT_EQ((*input.boxes)[boxIndex(box)],
                      expected == c.boxes.end() ? "" : expected->second)
                << boxFilePath(box) << " (Text" << box << ")";
        }
    }
}

// Where a file goes wrong and how: the line and column (characters, not
// bytes), the kind of problem and, for the problems this program finds
// itself, the whole line it writes. The parser's own words for a file that
// is not JSON are pinned once, below.
struct ErrorCase {
    std::string json;
    int line;
    int column;
    // The kind of problem is checked apart from the words, so even a syntax error whose wording
    // comes from the parser must be classed right.
    InputFileProblem problem;
    std::string error; // the whole line; empty where the parser's words follow the place
};

// n empty layer objects: "{}, {}, …".
std::string manyLayers(int n) {
    // For n = 3 this gives "{}, {}, {}". A comma and a space come before each object but the
    // first, so each later object starts four characters after the one before.
    std::string layers;
    for (int k = 0; k < n; ++k)
        layers += k == 0 ? "{}" : ", {}";
    return layers;
}

// Each bad file must give no boxes, the exact line and column, the problem kind and, where pinned,
// the whole line. Worked positions: the prefix {"layers": [ is 12 characters, so object k (from 0)
// starts at column 13 + 4k, and the 101st starts at 413. The seven-Es case points at 78, the
// seventh modulus, and in the 65-bracket case the 65th [ is where nesting is refused.
TEST(JsonInput, BadFilesGiveOneLineNamingTheProblemAndWhere) {
    // Several cases show more rules. The first problem in the text wins: "Load" is reported as
    // unknown before the duplicate "load" after it. With one layer, six Es are refused at the
    // sixth (column 39), although layers comes after codeMethod in the text. Six layerNames with
    // no layers at all are refused at the sixth (column 54). A key is shown on one line, with the
    // newline escape as ?. A 40-character key ending in a CJK character is cut to its first 39
    // characters and three dots.
    const ErrorCase cases[] = {
        // Not JSON: the parser's words, and where.
        {"", 1, 1, InputFileProblem::Syntax, ""},
        {"{", 1, 2, InputFileProblem::Syntax, ""},
        {R"({"load": 640,})", 1, 14, InputFileProblem::Syntax, ""},
        {R"({"load" 640})", 1, 9, InputFileProblem::Syntax, ""},
        {R"({"load": 640 "baseDepth": 1})", 1, 14, InputFileProblem::Syntax, ""},
        {R"({"layers": [{} {}]})", 1, 16, InputFileProblem::Syntax, ""},
        {R"({"load": 01})", 1, 10, InputFileProblem::Syntax, ""},
        {R"({"load": 1.})", 1, 12, InputFileProblem::Syntax, ""},
        {R"({"load": 1e})", 1, 12, InputFileProblem::Syntax, ""},
        {R"({"load": -})", 1, 11, InputFileProblem::Syntax, ""},
        {R"({"load": .5})", 1, 10, InputFileProblem::Syntax, ""},
        {R"({"load": 六百})", 1, 10, InputFileProblem::Syntax, ""},
        {R"({"load": True})", 1, 10, InputFileProblem::Syntax, ""},
        {R"({"load": "640)", 1, 14, InputFileProblem::Syntax, ""},
        {R"({"load": "6\40"})", 1, 13, InputFileProblem::Syntax, ""},
        {R"({"load": "\u12G4"})", 1, 15, InputFileProblem::Syntax, ""},
        {R"({"load": "\ud800x"})", 1, 17, InputFileProblem::Syntax, ""},
        {R"({"load": "\udc00"})", 1, 16, InputFileProblem::Syntax, ""},
        {"{\"load\": \"6\t4\"}", 1, 12, InputFileProblem::Syntax, ""},
        {"{\"load\": \"6\xC0\xB6\"}", 1, 12, InputFileProblem::Syntax, ""},
        {"{\"load\": \"6\xE6\x96\"}", 1, 13, InputFileProblem::Syntax, ""},
        {"{\"load\": 6\xFF}", 1, 11, InputFileProblem::Syntax, ""},
        {"{} {}", 1, 4, InputFileProblem::Syntax, ""},
        {std::string(65, '[') + std::string(65, ']'), 1, 65, InputFileProblem::NestedTooDeeply, ""},
        // JSON, but not an input file. Positions count characters, not bytes.
        {"[]", 1, 1, InputFileProblem::NotAnObject,
         "line 1, column 1: the input must be a JSON object, found an array"},
        {"\"640\"", 1, 1, InputFileProblem::NotAnObject,
         "line 1, column 1: the input must be a JSON object, found a string"},
        {"{\n  \"load\": \"六百四十\",\n  \"lod\": 640\n}", 3, 3, InputFileProblem::UnknownKey,
         "line 3, column 3: unknown key \"lod\" (expected load, baseDepth, baseLength, "
         "baseWidth, waterTableDepth, layers, codeMethod, project, plan, bearing or "
         "consolidation)"},
        {R"({"load": 1, "Load": 2, "load": 3})", 1, 13, InputFileProblem::UnknownKey,
         "line 1, column 13: unknown key \"Load\" "
         "(expected load, baseDepth, baseLength, "
         "baseWidth, waterTableDepth, layers, codeMethod, project, plan, bearing or "
         "consolidation)"},
        {R"({"load": 1, "load": 2})", 1, 13, InputFileProblem::DuplicateKey,
         "line 1, column 13: duplicate key \"load\""},
        {R"({"load": true})", 1, 10, InputFileProblem::WrongType,
         "line 1, column 10: load: expected a string or a number, found true"},
        {R"({"waterTableDepth": null})", 1, 21, InputFileProblem::WrongType,
         "line 1, column 21: waterTableDepth: expected a string or a number, found null"},
        {R"({"baseWidth": [2]})", 1, 15, InputFileProblem::WrongType,
         "line 1, column 15: baseWidth: expected a string or a number, found an array"},
        {R"({"layers": {}})", 1, 12, InputFileProblem::WrongType,
         "line 1, column 12: layers: expected an array of 1 to 100 "
         "layer objects, found an object"},
        {R"({"layers": [{}, 3.2]})", 1, 17, InputFileProblem::WrongType,
         "line 1, column 17: layers[1]: expected a layer object, found a number"},
        {"{\"layers\": [" + manyLayers(101) + "]}", 1, 413, InputFileProblem::TooManyLayers,
         "line 1, column 413: layers: more than 100 layers"},
        {R"({"layers": [{"thickness": 1, "thick": 1}]})", 1, 30, InputFileProblem::UnknownKey,
         "line 1, column 30: layers[0]: unknown key \"thick\" (expected thickness, unitWeight, "
         "voidRatios, name, Es, soilClass, fak, phik, ck, e, IL, alphaW, rhoC, etaB or etaD)"},
        {R"({"layers": [{}, {"name": 3}]})", 1, 26, InputFileProblem::WrongType,
         "line 1, column 26: layers[1].name: expected a string, found a number"},
        {R"({"layers": [{}, {"Es": [12]}]})", 1, 24, InputFileProblem::WrongType,
         "line 1, column 24: layers[1].Es: expected a string or a number, found an array"},
        {R"({"codeMethod": {"Es": [1, 2, 3, 4, 5, 6]}, "layers": [{}]})", 1, 39,
         InputFileProblem::TooManyModuli,
         "line 1, column 39: codeMethod.Es: more Es than layers (one for each layer)"},
        {"{\"layers\": [" + manyLayers(6) + R"(], "codeMethod": {"Es": [1, 2, 3, 4, 5, 6, 7]}})", 1,
         78, InputFileProblem::TooManyModuli,
         "line 1, column 78: codeMethod.Es: more Es than layers (one for each layer)"},
        {R"({"project": {"layerNames": ["a", "b", "c", "d", "e", "f"]}})", 1, 54,
         InputFileProblem::TooManyLayerNames,
         "line 1, column 54: project.layerNames: more layer names than layers (one for each "
         "layer)"},
        {R"({"codeMethod": {"incompressibleFrom": 6}})", 1, 39, InputFileProblem::WrongType,
         "line 1, column 39: codeMethod.incompressibleFrom: expected a layer number from 1 to "
         "the number of layers, found a number"},
        {"{\"layers\": [" + manyLayers(7) + R"(], "codeMethod": {"incompressibleFrom": 8}})", 1, 79,
         InputFileProblem::WrongType,
         "line 1, column 79: codeMethod.incompressibleFrom: expected a layer number from 1 to "
         "the number of layers, found a number"},
        {R"({"formatVersion": 5})", 1, 19, InputFileProblem::NewerVersion,
         "line 1, column 19: formatVersion: format version 5 is newer than this program reads "
         "(4): open the file with a newer version"},
        {R"({"layers": [{}, {"unitWeight": 1, "unitWeight": 1}]})", 1, 35,
         InputFileProblem::DuplicateKey,
         "line 1, column 35: layers[1]: duplicate key \"unitWeight\""},
        {R"({"layers": [{"unitWeight": {}}]})", 1, 28, InputFileProblem::WrongType,
         "line 1, column 28: layers[0].unitWeight: expected a string or a number, found an "
         "object"},
        {R"({"layers": [{"voidRatios": "1.19"}]})", 1, 28, InputFileProblem::WrongType,
         "line 1, column 28: layers[0].voidRatios: expected an array of at most six void "
         "ratios, found a string"},
        {R"({"layers": [{"voidRatios": [1, 2, 3, 4, 5, 6, 7]}]})", 1, 47,
         InputFileProblem::TooManyVoidRatios,
         "line 1, column 47: layers[0].voidRatios: more than six void ratios (at 0, 50, 100, "
         "200, 300 and 400 kPa)"},
        {R"({"layers": [{}, {}, {"voidRatios": [1, false]}]})", 1, 40, InputFileProblem::WrongType,
         "line 1, column 40: layers[2].voidRatios[1]: expected a string or a number, found "
         "false"},
        // Keys are quoted on one line and cut when long.
        {"{\"a\\nb\": 1}", 1, 2, InputFileProblem::UnknownKey,
         "line 1, column 2: unknown key \"a?b\" (expected load, baseDepth, "
         "baseLength, baseWidth, waterTableDepth, layers, codeMethod, project, plan, bearing or "
         "consolidation)"},
        {"{\"" + std::string(39, 'k') + "汉\": 1}", 1, 2, InputFileProblem::UnknownKey,
         "line 1, column 2: unknown key \"" + std::string(39, 'k') +
             "...\" (expected load, baseDepth, baseLength, baseWidth, waterTableDepth, "
             "layers, codeMethod, project, plan, bearing or consolidation)"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.json);
        const InputFileResult input = readInputFile(c.json);
        EXPECT_FALSE(input.boxes);
        EXPECT_EQ(input.error.line, c.line);
        EXPECT_EQ(input.error.column, c.column);
        EXPECT_EQ(input.error.problem, c.problem);
        // The place prefix is built from the expected line and column in the same form describe()
        // uses.
        const std::string place =
            "line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": ";
        // Where the words are the parser's, only the prefix is pinned and something must follow
        // it. Otherwise the whole line must match.
        if (c.error.empty()) {
            EXPECT_EQ(describe(input.error).substr(0, place.size()), place);
            EXPECT_GT(describe(input.error).size(), place.size());
        } else {
            EXPECT_EQ(describe(input.error), c.error);
        }
    }
}

// nlohmann-json's words for JSON it cannot parse, as settlement-cli passes
// them on after the place.
TEST(JsonInput, TheParsersWordsFollowThePlace) {
    // Two parser messages are pinned word for word after the place: a trailing comma before }, and
    // the 65-deep nesting.
    const struct {
        std::string json;
        std::string error;
    } cases[] = {
        {R"({"load": 640,})", "line 1, column 14: syntax error while parsing object key - "
                              "unexpected '}'; expected string literal"},
        {std::string(65, '[') + std::string(65, ']'),
         "line 1, column 65: arrays and objects nested too deeply"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(readInputFile(c.json).error), c.error);
}

} // namespace
} // namespace settlement
