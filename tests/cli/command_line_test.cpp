// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, and whole runs of the program in process: exit status,
// standard output and standard error.
#include "cli/command_line.h"

#include "calc/plan/deformation_limits.h"
#include "presentation/calculation/run_messages.h"
#include "presentation/files/input_file.h"
#include "tests/support/worked_example.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace settlement::cli {
namespace {

// The refusal of a base length that is not above 0.
const std::string kLengthRefusal = "请检查数据\n基础底面长 l(m)须大于0。";

using Args = std::vector<std::string>;

// The option can come after the file. With two --format options the last one wins. After "--" an
// option name is a file. --help wins over an unknown option that follows it.
TEST(CommandLine, ReadsFormatFileHelpAndVersion) {
    using Action = CommandLine::Action;
    const struct {
        Args args;
        Action action;
        OutputFormat format;
        Args files;
    } cases[] = {
        {{}, Action::Run, OutputFormat::Table, {}},
        {{"in.json"}, Action::Run, OutputFormat::Table, {"in.json"}},
        {{"-"}, Action::Run, OutputFormat::Table, {"-"}},
        {{"--format", "csv", "in.json"}, Action::Run, OutputFormat::Csv, {"in.json"}},
        {{"in.json", "--format=json"}, Action::Run, OutputFormat::Json, {"in.json"}},
        {{"--format", "json", "--format", "table"}, Action::Run, OutputFormat::Table, {}},
        {{"--", "--format"}, Action::Run, OutputFormat::Table, {"--format"}},
        {{"a.json", "-", "b.json", "--format", "summary"},
         Action::Run,
         OutputFormat::Summary,
         {"a.json", "-", "b.json"}},
        {{"--help", "--bogus"}, Action::Help, OutputFormat::Table, {}},
        {{"-h"}, Action::Help, OutputFormat::Table, {}},
        {{"--version"}, Action::Version, OutputFormat::Table, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CommandLineResult result = parseCommandLine(c.args);
        // When parsing fails, commandLine is empty and error holds the text, which is printed with
        // the failure.
        ASSERT_TRUE(result.commandLine) << result.error;
        EXPECT_EQ(result.commandLine->action, c.action);
        EXPECT_EQ(result.commandLine->format, c.format);
        EXPECT_EQ(result.commandLine->files, c.files);
    }
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the whole command line in this process, keeping the status and both streams.
Outcome run(const Args& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runCommandLine(args, in, out, err);
    return {status, out.str(), err.str()};
}

const std::string kExamples = SETTLEMENT_EXAMPLES_DIR;

// Standard error is compared whole. Standard output is compared only at its end, because the full
// tables are long.
TEST(CommandLine, ExitStatusAndWhatGoesWhere) {
    const std::string refusal = "错误: " + kLengthRefusal + "\n";
    const std::string outOfRange = "错误: " + std::string(kOutOfRangeMessage) + "\n";
    const std::string moreHelp = " (see settlement-cli --help)\n";
    const struct {
        Args args;
        std::string input;
        int status;
        std::string outEnd; // the end of standard output
        std::string err;    // all of standard error
    } cases[] = {
        // Completed runs, with or without messages.
        {{}, "", 0, "\n\n总沉降量(cm)  17.39\n", ""},
        {{kExamples + "/heavy-load.json"}, "", 0, "总沉降量(cm)  63.83\n", outOfRange},
        // No soil below the base: the base message, then only the row of the base.
        {{"--format", "csv", "-"},
         R"({"load": 640, "baseLength": 2, "baseWidth": 2})",
         0,
         "(cm)\r\n0,0,,.00,160.00,1.000,,,,,,\r\n总沉降量(cm),0,,,,,,,,,,\r\n",
         "错误: " + std::string(kCheckDataMessage) + "\n"},
        // Refused: the message on standard error only.
        {{"-"}, "{}", 2, "", refusal},
        {{"--format=csv", "-"}, "{}", 2, "", refusal},
        // Usage and input errors: one line on standard error, nothing on standard output.
        {{"-"},
         "{\"load\": 640",
         1,
         "",
         "settlement-cli: <stdin>: line 1, column 13: syntax error while parsing object - "
         "unexpected end of input; expected '}'\n"},
        {{"/nonexistent/in.json"},
         "",
         1,
         "",
         "settlement-cli: cannot open '/nonexistent/in.json': No such file or directory\n"},
        {{kExamples},
         "",
         1,
         "",
         "settlement-cli: cannot read '" + kExamples + "': Is a directory\n"},
        {{"--format"},
         "",
         1,
         "",
         "settlement-cli: --format: 1 required FORMAT:table|csv|json|summary missing" + moreHelp},
        {{"--format", "xml"},
         "",
         1,
         "",
         "settlement-cli: --format: unknown format 'xml' (expected table, csv, json or summary)" +
             moreHelp},
        {{"--verbose"},
         "",
         1,
         "",
         "settlement-cli: The following argument was not expected: --verbose" + moreHelp},
        {{"a.json", "b.json"},
         "",
         1,
         "== a.json\n\n== b.json\n\n",
         "settlement-cli: cannot open 'a.json': No such file or directory\n"
         "settlement-cli: cannot open 'b.json': No such file or directory\n"},
        // Help and version.
        {{"--version"}, "", 0, "settlement-cli 1.0.0\n", ""},
        {{"--help"}, "", 0, "With several files, the worst of them: 1 over 2 over 0.\n", ""},
    };
    // One loop runs every case; SCOPED_TRACE names the failing one.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args) + " " + c.input);
        const Outcome result = run(c.args, c.input);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, c.err);
        if (c.outEnd.empty()) {
            EXPECT_EQ(result.out, "");
        } else {
            // Guards the substr below: if the output were shorter than outEnd, size() -
            // outEnd.size() would wrap around to a huge unsigned value.
            ASSERT_GE(result.out.size(), c.outEnd.size()) << result.out;
            EXPECT_EQ(result.out.substr(result.out.size() - c.outEnd.size()), c.outEnd);
        }
    }
}

// Compares everything before the line of row 2: the header, its rule, the base row and row 1. If
// "\n2 " were not found, find would give npos and substr would take the whole output.
TEST(CommandLine, WorkedExampleTableStartsWithAlignedHeaderAndBaseRows) {
    const Outcome result = run({});
    EXPECT_EQ(result.out.substr(0, result.out.find("\n2 ")),
              "序号  深度(m)  分层厚度(m)  自重应力(kPa)  附加应力(kPa)  应力系数(4X)  "
              "平均自重应力(kPa)  平均附加应力(kPa)  平均应力之和(kPa)  e1     e2     "
              "分层沉降量 (cm)\n"
              "----  -------  -----------  -------------  -------------  ------------  "
              "-----------------  -----------------  -----------------  -----  -----  "
              "---------------\n"
              "0     0                     21.60          162.40         1.000\n"
              "1     0.80     0.80         28.00          129.94         0.800         "
              "24.80              146.17             170.97             1.128  0.931  7.40");
}

// The JSON output read back with nlohmann-json's DOM, numbers as 32-bit
// floats (parsed as such, not through double) and keys in the order written.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// A missing key or a value that is not an object records a failure and returns a static null. The
// checks that follow then see a null instead of a thrown exception.
const Json& member(const Json& object, const std::string& key) {
    static const Json missing;
    if (!object.is_object() || !object.contains(key)) {
        ADD_FAILURE() << "no key " << key;
        return missing;
    }
    return object.at(key);
}

// A value that is not a number records a failure and yields 0, so one bad member does not stop the
// test.
float number(const Json& value) {
    EXPECT_TRUE(value.is_number()) << value.dump();
    return value.is_number() ? value.get<float>() : 0.0f;
}

// A value that is not a string records a failure and yields an empty string.
std::string text(const Json& value) {
    EXPECT_TRUE(value.is_string()) << value.dump();
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::vector<std::string> strings(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& item : array)
        texts.push_back(text(item));
    return texts;
}

std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// With allow_exceptions false, text that does not parse becomes a discarded value instead of
// throwing, and the expectation reports the text.
Json parsed(const std::string& text) {
    const Json json = Json::parse(text, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << text;
    return json;
}

Json jsonOf(const Outcome& result) {
    return parsed(result.out);
}

TEST(CommandLine, WorkedExampleAsJson) {
    const Outcome result = run({"--format", "json", kExamples + "/worked-example.json"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const Json json = jsonOf(result);

    // The top-level keys must appear in exactly this order.
    EXPECT_EQ(keysOf(json),
              (std::vector<std::string>{"messages", "refused", "basePressure", "netPressure",
                                        "sublayerCounts", "points", "totalSettlement", "totalText",
                                        "rows", "codeMethod", "consolidation"}));
    EXPECT_EQ(strings(member(json, "messages")), std::vector<std::string>{});
    EXPECT_TRUE(member(json, "refused").is_null());
    EXPECT_EQ(number(member(json, "basePressure")), 184.0f);
    EXPECT_EQ(number(member(json, "netPressure")), 162.4f);
    // The sublayer counts of the layers add up to 3 + 8 + 1 + 5 + 10 + 0 = 27 sublayers. With the
    // base that makes the 28 rows and points below.
    EXPECT_EQ(member(json, "sublayerCounts").get<std::vector<int>>(),
              (std::vector<int>{3, 8, 1, 5, 10, 0}));
    EXPECT_EQ(number(member(json, "totalSettlement")), 17.3923836f);
    EXPECT_EQ(text(member(json, "totalText")), "17.39");

    const Json& rows = member(json, "rows");
    ASSERT_EQ(rows.size(), 28u);
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const RowTexts& want = testing::kWorkedExampleRows.at(j);
        EXPECT_EQ(strings(rows[j]), std::vector<std::string>(want.begin(), want.end())) << j;
    }

    // Every point carries its values as exact floats: sublayer 1 as the
    // calculation keeps it, and every row re-made from the printed numbers.
    const Json& points = member(json, "points");
    ASSERT_EQ(points.size(), 28u);
    // The base point has no sublayer below it, so only its depth and its two stresses are present.
    EXPECT_EQ(keysOf(points[0]),
              (std::vector<std::string>{"boundaryDepth", "selfWeightStress", "additionalStress"}));
    EXPECT_EQ(number(member(points[1], "meanSelfWeightStress")), 24.8000069f);
    EXPECT_EQ(number(member(points[1], "meanAdditionalStress")), 146.170288f);
    EXPECT_EQ(number(member(points[1], "meanStressSum")), 170.970291f);
    EXPECT_EQ(number(member(points[1], "e1")), 1.12800002f);
    EXPECT_EQ(number(member(points[1], "e2")), 0.931126714f);
    EXPECT_EQ(number(member(points[1], "sublayerSettlement")), 7.40125275f);
    // Formatting the base's two floats must give back the printed base row.
    EXPECT_EQ(baseRowTexts({number(member(points[0], "selfWeightStress")),
                            number(member(points[0], "additionalStress"))}),
              (RowTexts{"0", "0", "", "21.60", "162.40", "1.000", "", "", "", "", "", ""}));
    // Each point is rebuilt from its floats and formatted with pointRowTexts. This shows that the
    // numbers in the JSON reproduce every printed row.
    for (std::size_t j = 1; j < points.size(); ++j) {
        const Json& point = points[j];
        // Eleven values and whether e1 and e2 were read outside the curve.
        ASSERT_EQ(point.size(), 13u) << "point " << j;
        EXPECT_EQ(member(point, "e1OutOfRange"), Json(false));
        EXPECT_EQ(member(point, "e2OutOfRange"), Json(false));
        PointRow row;
        row.index = static_cast<int>(j);
        row.boundaryDepth = number(member(point, "boundaryDepth"));
        row.sublayerThickness = number(member(point, "sublayerThickness"));
        row.selfWeightStress = number(member(point, "selfWeightStress"));
        row.additionalStress = number(member(point, "additionalStress"));
        row.stressCoefficient = number(member(point, "stressCoefficient"));
        row.meanSelfWeightStress = number(member(point, "meanSelfWeightStress"));
        row.meanAdditionalStress = number(member(point, "meanAdditionalStress"));
        row.meanStressSum = number(member(point, "meanStressSum"));
        row.e1 = number(member(point, "e1"));
        row.e2 = number(member(point, "e2"));
        row.sublayerSettlement = number(member(point, "sublayerSettlement"));
        const RowTexts texts = pointRowTexts(row);
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end()), strings(rows[j]))
            << "point " << j;
    }
}

// The heavy load completes with status 0 but carries the out-of-range message.
TEST(CommandLine, HeavyLoadAsJsonCarriesItsMessageAndCompletes) {
    const Outcome result = run({"--format", "json", kExamples + "/heavy-load.json"});
    EXPECT_EQ(result.status, 0);
    const Json json = jsonOf(result);
    EXPECT_EQ(strings(member(json, "messages")),
              std::vector<std::string>{std::string(kOutOfRangeMessage)});
    EXPECT_TRUE(member(json, "refused").is_null());
    EXPECT_EQ(number(member(json, "totalSettlement")), 63.8259315f);
    EXPECT_EQ(text(member(json, "totalText")), "63.83");
    const Json& points = member(json, "points");
    ASSERT_EQ(points.size(), 28u);
    // The e2 that was read off the curve is output as 0. That sublayer alone gives about 42.4 of
    // the 63.83 cm total.
    EXPECT_EQ(number(member(points[1], "e2")), 0.0f);
    EXPECT_EQ(number(member(points[1], "sublayerSettlement")), 42.4060173f);
    // Sublayer 1's e2 was read at 476.99 kPa, off the curve; nothing else was.
    for (std::size_t j = 1; j < points.size(); ++j) {
        EXPECT_EQ(member(points[j], "e1OutOfRange"), Json(false)) << j;
        EXPECT_EQ(member(points[j], "e2OutOfRange"), Json(j == 1)) << j;
    }
    EXPECT_EQ(points[0].size(), 3u); // the base has no void ratios
}

TEST(CommandLine, BoxesThatReadAsAnotherNumberAreListedInJsonOnly) {
    // A mistyped load and void ratio next to the same calculation typed
    // cleanly: the table and CSV stay the same byte for byte, standard error
    // too, and the JSON names each such box with what was read from it.
    const std::string rest = R"(, "baseDepth": "1.2", "baseLength": "2", "baseWidth": "2",
        "waterTableDepth": "1.2", "layers": [{"thickness": "3.2", "unitWeight": "18",
        "voidRatios": [)";
    // The two inputs differ only in "64o" against "64" and "1.19m" against "1.19".
    const std::string typo = R"({"load": "64o")" + rest + R"("1.19m", "1.065"]}]})";
    const std::string clean = R"({"load": "64")" + rest + R"("1.19", "1.065"]}]})";
    // The default table and the CSV are both checked; an empty Args means no --format option.
    for (const Args& format : {Args{}, Args{"--format", "csv"}}) {
        SCOPED_TRACE(::testing::PrintToString(format));
        Args args = format;
        args.push_back("-");
        const Outcome typed = run(args, typo);
        const Outcome meant = run(args, clean);
        EXPECT_EQ(typed.status, meant.status);
        EXPECT_EQ(typed.out, meant.out);
        EXPECT_EQ(typed.err, meant.err);
    }
    const Json json = jsonOf(run({"--format", "json", "-"}, typo));
    const std::vector<std::string> keys = keysOf(json);
    ASSERT_GE(keys.size(), 2u);
    // The notes come directly after the first key.
    EXPECT_EQ(keys[1], "inputNotes");
    const Json& notes = member(json, "inputNotes");
    ASSERT_EQ(notes.size(), 2u);
    const struct {
        int box;
        const char* key;
        const char* text;
        float value;
    } expected[] = {{1, "load", "64o", 64.0f}, {11, "layers[0].voidRatios[0]", "1.19m", 1.19f}};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(member(notes[i], "box").get<int>(), expected[i].box);
        EXPECT_EQ(text(member(notes[i], "key")), expected[i].key);
        EXPECT_EQ(text(member(notes[i], "text")), expected[i].text);
        EXPECT_EQ(number(member(notes[i], "value")), expected[i].value);
    }
    // Clean input has no notes at all.
    const std::vector<std::string> cleanKeys =
        keysOf(jsonOf(run({"--format", "json", "-"}, clean)));
    // Clean input must not produce even an empty inputNotes key.
    EXPECT_EQ(std::count(cleanKeys.begin(), cleanKeys.end(), "inputNotes"), 0);
}

// The refusal appears three times: on standard error after "错误: ", in messages, and as the text of
// refused.
TEST(CommandLine, RefusedRunAsJson) {
    const Outcome result = run({"--format", "json", "-"}, "{}");
    EXPECT_EQ(result.status, 2);
    const std::string refusal = kLengthRefusal;
    EXPECT_EQ(result.err, "错误: " + refusal + "\n");
    const Json json = jsonOf(result);
    EXPECT_EQ(strings(member(json, "messages")), std::vector<std::string>{refusal});
    EXPECT_EQ(text(member(json, "refused")), refusal);
}

TEST(CommandLine, ValuesThatAreNotFiniteAreNullInJson) {
    // e1 a hair above -1 and a huge e2: the settlement overflows to -infinity.
    const Outcome result = run({"--format", "json", "-"}, R"({
        "load": 640, "baseDepth": 0.1, "baseLength": 2, "baseWidth": 2, "waterTableDepth": -1,
        "layers": [{"thickness": 0.9, "unitWeight": 0,
                    "voidRatios": [-0.99999994, 3e38, 3e38, 3e38, 3e38, 3e38]}]})");
    EXPECT_EQ(result.status, 0);
    const Json json = jsonOf(result);
    const Json& points = member(json, "points");
    // One sublayer under the base, so there are 2 points.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(number(member(points[1], "e2")), 3e38f);
    EXPECT_TRUE(member(points[1], "sublayerSettlement").is_null());
    EXPECT_TRUE(member(json, "totalSettlement").is_null());
    // A settlement that is not finite is null as a number, while its text and its table cell show
    // "-∞".
    EXPECT_EQ(text(member(json, "totalText")), "-∞");
    EXPECT_EQ(text(member(json, "rows").at(1).at(11)), "-∞");
}

// getline removes each '\n'. A final newline adds no empty line, and a last line without one is
// still kept.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The cells of a line of an aligned table: the texts between runs of two or
// more blanks.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t gap = line.find("  ", start);
        if (gap == std::string::npos)
            gap = line.size();
        found.push_back(line.substr(start, gap - start));
        start = line.find_first_not_of(' ', gap);
        if (start == std::string::npos)
            break;
    }
    return found;
}

// Many footings at once: every file is computed on its own, a bad file does
// not stop the others, and the exit status is the worst of them.
TEST(CommandLine, ManyFilesGiveOneLineEach) {
    const std::string worked = kExamples + "/worked-example.json";
    const std::string heavy = kExamples + "/heavy-load.json";
    const std::string refused = "{\"baseLength\": 0, \"baseWidth\": 2}";
    const std::string missing = "/nonexistent/footing.settlement";

    // The worst status wins, in the order 1 over 2 over 0, so the missing file's 1 outweighs the
    // refusal's 2.
    const Outcome summary = run({"--format", "summary", worked, heavy, "-", missing}, refused);
    EXPECT_EQ(summary.status, 1); // an input error outweighs the refusal
    // The refused row shows no total or count cell; its empty cells fall into the blank runs, so
    // cells() sees only three texts.
    const std::vector<std::vector<std::string>> expected = {
        {"文件", "总沉降量(cm)", "分层数", "提示数", "结果"},
        {worked, "17.39", "27", "0", "完成"},
        {heavy, "63.83", "27", "1", "完成"},
        {"<stdin>", "1", "拒绝计算：请检查数据 基础底面长 l(m)须大于0。"},
        {missing, "输入文件有误：cannot open '/nonexistent/footing.settlement': No such file or "
                  "directory"},
    };
    const std::vector<std::string> lines = linesOf(summary.out);
    // lines[1] is the rule under the header and is skipped, so expected[i] is compared with
    // lines[i + 1].
    ASSERT_EQ(lines.size(), expected.size() + 1); // and the rule under the header
    EXPECT_EQ(cells(lines[0]), expected[0]);
    for (std::size_t i = 1; i < expected.size(); ++i)
        EXPECT_EQ(cells(lines[i + 1]), expected[i]) << lines[i + 1];
    // Messages from a file are prefixed with its name, while the input error keeps the program's
    // own prefix.
    EXPECT_EQ(summary.err,
              heavy + ": 错误: " + std::string(kOutOfRangeMessage) +
                  "\n<stdin>: 错误: " + kLengthRefusal +
                  "\nsettlement-cli: cannot open '/nonexistent/footing.settlement': No such file "
                  "or directory\n");

    // Without the missing file the refusal's 2 is the worst. Messages alone leave 0.
    EXPECT_EQ(run({"--format", "summary", worked, "-"}, refused).status, 2);
    EXPECT_EQ(run({"--format", "summary", worked, heavy}).status, 0);
    // The summary of one file, or of none: the worked example.
    const Outcome one = run({"--format", "summary"});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(cells(linesOf(one.out).back()),
              (std::vector<std::string>{"<worked example>", "17.39", "27", "0", "完成"}));

    // The CSV summary keeps the empty total and count cells of the refused row as ",,".
    const Outcome csv = run({"--format", "csv", worked, "-"}, refused);
    EXPECT_EQ(csv.out, "文件,总沉降量(cm),分层数,提示数,结果\r\n" + worked +
                           ",17.39,27,0,完成\r\n<stdin>,,,1,拒绝计算：请检查数据 基础底面长 "
                           "l(m)须大于0。\r\n");

    // One JSON object per line and per file, in argument order, each with "file" as its first key.
    // A file that cannot be opened gets an "error" key.
    const std::vector<std::string> objects =
        linesOf(run({"--format", "json", worked, "-", missing}, refused).out);
    ASSERT_EQ(objects.size(), 3u);
    const std::vector<std::string> files = {worked, "<stdin>", missing};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Json json = parsed(objects[i]);
        ASSERT_FALSE(json.empty());
        EXPECT_EQ(keysOf(json).at(0), "file");
        EXPECT_EQ(text(json.at("file")), files[i]);
    }
    EXPECT_EQ(text(member(parsed(objects[0]), "totalText")), "17.39");
    EXPECT_EQ(text(member(parsed(objects[1]), "refused")), kLengthRefusal);
    EXPECT_EQ(text(member(parsed(objects[2]), "error")),
              "cannot open '/nonexistent/footing.settlement': No such file or directory");
}

// ---- the code method (规范法) -----------------------------------------------

TEST(CommandLine, CodeMethodFlag) {
    // These calls dereference commandLine without checking it, so each argument list must parse.
    EXPECT_FALSE(parseCommandLine({"in.json"}).commandLine->codeMethod);
    EXPECT_TRUE(parseCommandLine({"--code-method", "in.json"}).commandLine->codeMethod);
    EXPECT_TRUE(
        parseCommandLine({"in.json", "--format", "csv", "--code-method"}).commandLine->codeMethod);
}

// Without --code-method the table and CSV are those of the layer-wise method
// alone, byte for byte, whatever inputs of the code method the file has.
TEST(CommandLine, TableAndCsvUnchangedWithoutTheFlag) {
    const std::string worked = kExamples + "/worked-example.json";
    const std::string withInputs = kExamples + "/code-method.json";
    for (const char* format : {"table", "csv"}) {
        SCOPED_TRACE(format);
        // code-method.json must give the same bytes as the worked example when --code-method is
        // absent.
        EXPECT_EQ(run({"--format", format, withInputs}).out, run({"--format", format, worked}).out);
    }
}

TEST(CommandLine, CodeMethodTableAfterTheTotal) {
    const std::string withInputs = kExamples + "/code-method.json";
    const std::string plain = run({withInputs}).out;
    const Outcome result = run({"--code-method", withInputs});
    EXPECT_EQ(result.status, 0);
    // rfind with position 0 is a test that the text starts with plain, so the code method only
    // adds text after it.
    ASSERT_EQ(result.out.rfind(plain, 0), 0u); // the layer-wise output first, unchanged
    const std::string rest = result.out.substr(plain.size());
    EXPECT_EQ(rest.rfind("\n规范法（GB 50007-2011）\n土层  z (m)  l/b", 0), 0u) << rest;
    for (const char* part :
         {"\n3     8.70   1.00  8.70", "\n4     9.00   1.00  9.00", "zn = 9.00 m", "ψs = 1.283",
          "s = ψs·s' = 214.1 mm（21.41 cm）", "\n分层总和法 17.39 cm；规范法 21.41 cm\n"})
        EXPECT_NE(rest.find(part), std::string::npos) << part;

    const std::string plainCsv = run({"--format", "csv", withInputs}).out;
    const std::string csv = run({"--format", "csv", "--code-method", withInputs}).out;
    ASSERT_EQ(csv.rfind(plainCsv, 0), 0u);
    const std::string csvRest = csv.substr(plainCsv.size());
    // The CSV section starts with its column header, directly after the layer-wise CSV.
    EXPECT_EQ(csvRest.rfind("土层,z (m),l/b,z/(b/2),ᾱ,zᾱ (m),", 0), 0u) << csvRest;
    EXPECT_NE(csvRest.find("\r\n4,9.00,1.00,9.00,"), std::string::npos);
    EXPECT_NE(csvRest.find("\r\n分层总和法 17.39 cm；规范法 21.41 cm\r\n"), std::string::npos);
}

// The order of the code method's keys and the figures from code-method.json.
TEST(CommandLine, CodeMethodInJson) {
    const Outcome result = run({"--format", "json", kExamples + "/code-method.json"});
    EXPECT_EQ(result.status, 0);
    const Json json = jsonOf(result);
    const Json& code = member(json, "codeMethod");
    EXPECT_EQ(keysOf(code), (std::vector<std::string>{
                                "deltaZ", "zn", "znRule", "znSimplified", "layers", "check",
                                "EsBar", "psiS", "psiSGiven", "sPrime", "s", "notes", "refused"}));
    EXPECT_EQ(number(member(code, "deltaZ")), 0.3f);
    EXPECT_EQ(number(member(code, "zn")), 9.0f); // through the softer layer 3, 8.0 to 8.7 m
    EXPECT_EQ(text(member(code, "znRule")), "auto");
    EXPECT_NEAR(number(member(code, "znSimplified")), 4.445, 0.001);
    const Json& layers = member(code, "layers");
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(
        keysOf(layers[0]),
        (std::vector<std::string>{"layer", "top", "bottom", "alphaBarTop", "alphaBarBottom", "area",
                                  "p1", "p2", "e1", "e2", "Es", "EsGiven", "deltaS", "sumS"}));
    EXPECT_EQ(member(layers[3], "layer").get<int>(), 4);
    EXPECT_EQ(number(member(layers[3], "bottom")), 9.0f);
    EXPECT_EQ(member(layers[0], "EsGiven"), Json(false));
    const Json& check = member(code, "check");
    EXPECT_EQ(number(member(check, "top")), 8.7f);
    EXPECT_LT(number(member(check, "ratio")), 0.025f);
    EXPECT_EQ(number(member(code, "EsBar")), 1.9790066f);
    EXPECT_NEAR(number(member(code, "psiS")), 1.283, 0.0005);
    EXPECT_EQ(member(code, "psiSGiven"), Json(false));
    EXPECT_EQ(number(member(code, "sPrime")), 166.88254f);
    EXPECT_EQ(number(member(code, "s")), 214.05466f);
    EXPECT_EQ(strings(member(code, "notes")).size(), 1u);
    EXPECT_TRUE(member(code, "refused").is_null());
}

TEST(CommandLine, CodeMethodInJsonWithoutInputsAndRefused) {
    // The worked example without code-method inputs: s' but no ψs and no s.
    const Json plain = jsonOf(run({"--format", "json"}));
    const Json& code = member(plain, "codeMethod");
    EXPECT_EQ(number(member(code, "sPrime")), 166.88254f);
    EXPECT_TRUE(member(code, "psiS").is_null());
    EXPECT_TRUE(member(code, "s").is_null());

    // A refused code method: the reason, every other key null; the
    // layer-wise result is there as before and the run counts as completed.
    const Outcome result = run({"--format", "json", "-"},
                               R"({"load": 640, "baseDepth": 1.2, "baseLength": 2, "baseWidth": 2,
                                   "waterTableDepth": -1,
                                   "layers": [{"thickness": 5, "unitWeight": 18,
                                               "voidRatios": [1, 0.9, 0.8, 0.7, 0.6, 0.5]}],
                                   "codeMethod": {"psiS": "-1"}})");
    EXPECT_EQ(result.status, 0);
    const Json json = jsonOf(result);
    EXPECT_TRUE(member(json, "refused").is_null());
    const Json& refused = member(json, "codeMethod");
    // The 13 keys are the same as in the full result, and every one except refused is null.
    EXPECT_EQ(refused.size(), 13u);
    for (const auto& [key, value] : refused.items()) {
        if (key == "refused")
            EXPECT_EQ(text(value), "规范法参数中的ψs“-1”应为正数。");
        else
            EXPECT_TRUE(value.is_null()) << key;
    }

    // A refused calculation has no code method at all.
    EXPECT_EQ(jsonOf(run({"--format", "json", "-"}, "{}")).size(), 2u);
}

// The worked example's soil under a footing given as JSON text, with the
// code method's object.
std::string footingWith(const char* width, const char* fifthLayer, const char* codeMethod) {
    return std::string(R"({"load": 640, "baseDepth": 1.2, "baseLength": )") + width +
           R"(, "baseWidth": )" + width + R"(, "waterTableDepth": 1.2, "layers": [
      {"thickness": 3.2, "unitWeight": 18, "voidRatios": [1.19, 1.065, 0.995, 0.905, 0.85, 0.81]},
      {"thickness": 6, "unitWeight": 19, "voidRatios": [0.982, 0.964, 0.952, 0.936, 0.924, 0.919]},
      {"thickness": 0.7, "unitWeight": 20, "voidRatios": [1.1, 1.0, 0.9, 0.8, 0.7, 0.6]},
      {"thickness": 4, "unitWeight": 21, "voidRatios": [1.2, 1.1, 1, 0.9, 0.8, 0.7]},
      {"thickness": )" +
           fifthLayer +
           R"(, "unitWeight": 22, "voidRatios": [0.85, 0.8, 0.7, 0.65, 0.6, 0.5]}],
      "codeMethod": )" +
           codeMethod + "}";
}

TEST(CommandLine, CodeMethodTyposAreNotedAndQuoted) {
    const Json json = jsonOf(
        run({"--format", "json", "-"}, footingWith("2", "8", R"({"fak": "1,80", "psiS": "1,1"})")));
    const Json& notes = member(json, "inputNotes");
    ASSERT_EQ(notes.size(), 2u);
    const struct {
        const char* box;
        const char* key;
        const char* text;
    } expected[] = {{"fak", "codeMethod.fak", "1,80"}, {"psiS", "codeMethod.psiS", "1,1"}};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(text(member(notes[i], "box")), expected[i].box);
        EXPECT_EQ(text(member(notes[i], "key")), expected[i].key);
        EXPECT_EQ(text(member(notes[i], "text")), expected[i].text);
        EXPECT_EQ(number(member(notes[i], "value")), 1.0f);
    }
    const Json& code = member(json, "codeMethod");
    EXPECT_EQ(number(member(code, "psiS")), 1.0f); // as read, and said so
    // ψs read as 1 makes s equal to s'.
    EXPECT_EQ(number(member(code, "s")), number(member(code, "sPrime")));

    // "l80" reads as 0, which the code method refuses, quoting the text as typed.
    const Json refused =
        jsonOf(run({"--format", "json", "-"}, footingWith("2", "8", R"({"fak": "l80"})")));
    EXPECT_EQ(text(member(member(refused, "codeMethod"), "refused")),
              "规范法参数中fak“l80”读作0，应为正数。");
}

// A 1.2 m footing on 48 m of soil: more than 99 sublayers for the
// layer-wise method, none needed by the code method.
TEST(CommandLine, CodeMethodWhenTheLayerWiseRunIsRefusedForItsSublayers) {
    // The layer thicknesses add up to 3.2 + 6 + 0.7 + 4 + 34.1 = 48 m. The layer-wise run is
    // refused with status 2, but the code method still gives an s above 0.
    const std::string input = footingWith("1.2", "34.1", R"({"fak": "180"})");
    const Outcome result = run({"--format", "json", "-"}, input);
    EXPECT_EQ(result.status, 2);
    const Json json = jsonOf(result);
    EXPECT_NE(text(member(json, "refused")).find("分层数超过99层"), std::string::npos);
    const Json& code = member(json, "codeMethod");
    EXPECT_TRUE(member(code, "refused").is_null());
    EXPECT_GT(number(member(code, "s")), 0.0f);

    const Outcome table = run({"--code-method", "-"}, input);
    EXPECT_EQ(table.status, 2);
    // With the layer-wise table refused, the table output starts directly with the code method
    // section.
    EXPECT_EQ(table.out.rfind("规范法（GB 50007-2011）\n土层", 0), 0u) << table.out;
}

TEST(CommandLine, AnIncompressibleLayerStopsZnAtItsTop) {
    const Json code =
        member(jsonOf(run({"--format", "json", "-"},
                          footingWith("2", "8", R"({"fak": "180", "incompressibleFrom": 2})"))),
               "codeMethod");
    // The base is at 1.2 m and layer 1 is 3.2 m thick, so layer 2 starts 3.2 - 1.2 = 2 m below the
    // base.
    EXPECT_EQ(number(member(code, "zn")), 2.0f); // the top of layer 2, 2 m below the base
    EXPECT_EQ(text(member(code, "znRule")), "incompressibleLayer");
    EXPECT_EQ(
        strings(member(code, "notes")),
        (std::vector<std::string>{"第2层为基岩或坚硬土层（§5.3.8），计算深度取至该层顶面。"}));
    // Marking layer 1, which holds the base, as incompressible refuses the code method.
    const Json inside = member(jsonOf(run({"--format", "json", "-"},
                                          footingWith("2", "8", R"({"incompressibleFrom": 1})"))),
                               "codeMethod");
    EXPECT_EQ(text(member(inside, "refused")), "基底位于第1层（基岩或坚硬土层）内，规范法不计算。");
}

TEST(CommandLine, CodeMethodInJsonLines) {
    const std::string withInputs = kExamples + "/code-method.json";
    const Outcome result = run({"--format", "json", withInputs, withInputs});
    // In a batch only the first line is parsed, and it must carry the same s as a single run.
    const Json first = parsed(result.out.substr(0, result.out.find('\n')));
    EXPECT_EQ(number(member(member(first, "codeMethod"), "s")), 214.05466f);
}

} // namespace
} // namespace settlement::cli

namespace settlement::cli {
namespace {

// --help names every key and code of a plan the reader accepts, and what the
// JSON gains for a plan of the second round.
TEST(CommandLine, HelpSaysThePlansKeysAndCodes) {
    std::string help;
    // Line breaks become blanks so that phrases split across lines of the help are still found.
    for (const char c : usageText())
        help += c == '\n' ? ' ' : c;
    std::vector<std::string> words{"\"plan\"",
                                   "1 to 200",
                                   "auto",
                                   "inputNotes",
                                   "compressibilitySource",
                                   "bearingLayer",
                                   "a12",
                                   "governing",
                                   "maxSettlement",
                                   "average",
                                   "note",
                                   "masonry-local-tilt, high-rise-average or tall-structure) "
                                   "comes first in saved files"};
    for (const std::string_view key : kPlanKeys)
        words.push_back("\"" + std::string(key) + "\"");
    // In the help text each footing key is followed by a comma, except d, followed by ", the base
    // depth", and F, followed by " and".
    for (const std::string_view key : kFootingKeys)
        words.push_back(" " + std::string(key) +
                        (key == "d"   ? ", the base depth"
                         : key == "F" ? " and"
                                      : ","));
    for (const std::string_view code : kStructureCodes)
        words.push_back(std::string(code));
    for (const std::string_view code : kCompressibilityCodes)
        words.push_back(std::string(code) + ",");
    for (const std::string& word : words)
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

} // namespace
} // namespace settlement::cli
