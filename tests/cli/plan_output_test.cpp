// SPDX-License-Identifier: GPL-3.0-or-later
// settlement-cli on plan files: a plan of one footing answers as the
// single-footing file does, a refused plan gives its code and reason only, and
// the exit statuses.
#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace settlement::cli {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the command line on in-memory streams: the input text stands in for standard input, and
// whatever is written to standard output and standard error is handed back with the exit status.
Outcome run(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runCommandLine(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Loads the code-method example file and, when extra is not empty, puts the parsed extra under
// "plan", replacing any plan already there. An empty extra gives back the file re-serialised. A
// missing file reads as empty text, and parse throws on it.
std::string workedExampleWith(const std::string& extra) {
    std::ifstream file(std::string(SETTLEMENT_EXAMPLES_DIR) + "/code-method.json");
    std::stringstream text;
    text << file.rdbuf();
    // ordered_json keeps the file's key order in the dumped text.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text.str());
    if (!extra.empty())
        json["plan"] = nlohmann::ordered_json::parse(extra);
    return json.dump();
}

// A plan of one unnamed footing is run next to the same file with no plan, both as JSON, and the
// plan's one footing must answer field for field as the single-footing output does. Because the
// footing gives no "name", it is expected to be called "J1".
TEST(PlanOutput, OneFootingAnswersAsTheSingleFootingFile) {
    const Outcome single = run({"--format", "json", "-"}, workedExampleWith(""));
    const Outcome plan =
        run({"--format", "json", "-"},
            workedExampleWith(R"({"footings": [{"x": 5, "y": 7, "l": 2, "b": 2, "F": 640}]})"));
    ASSERT_EQ(single.status, 0) << single.err;
    ASSERT_EQ(plan.status, 0) << plan.err;
    const auto one = nlohmann::json::parse(single.out);
    const auto json = nlohmann::json::parse(plan.out);
    // A null "refused" is how the output says the plan was accepted.
    ASSERT_TRUE(json["refused"].is_null());
    const auto& footing = json["footings"][0];
    EXPECT_EQ(footing["name"], "J1");
    for (const char* key : {"messages", "basePressure", "netPressure", "sublayerCounts", "rows",
                            "totalSettlement", "totalText"})
        EXPECT_EQ(footing[key], one[key]) << key;
    // Every key of each single-footing point must match. With one footing, the own additional
    // stress is the whole of it and the neighbours add 0.
    for (std::size_t j = 0; j < one["points"].size(); ++j) {
        for (const auto& [key, value] : one["points"][j].items())
            EXPECT_EQ(footing["points"][j][key], value) << j << " " << key;
        EXPECT_EQ(footing["points"][j]["additionalStressOwn"],
                  one["points"][j]["additionalStress"]);
        EXPECT_EQ(footing["points"][j]["additionalStressNeighbours"], 0);
    }
    // The plan's code method adds areaOwn and areaNeighbours to each layer. It checks that areaOwn
    // equals area, drops both, and needs the rest to equal the single output exactly.
    auto code = footing["codeMethod"];
    for (auto& layer : code["layers"]) {
        EXPECT_EQ(layer["areaOwn"], layer["area"]);
        layer.erase("areaOwn");
        layer.erase("areaNeighbours");
    }
    EXPECT_EQ(code, one["codeMethod"]);
    EXPECT_EQ(json["pairs"], nlohmann::json::parse(R"({"rule": "none", "list": []})"));
    // No structure was given, so no verdict is formed and "structure" stays null.
    EXPECT_TRUE(json["check"]["layerwise"]["verdict"].is_null());
    EXPECT_TRUE(json["check"]["codeMethod"]["verdict"].is_null());
    EXPECT_TRUE(json["check"]["structure"].is_null());
}

// Status 2 is a refusal, with its code and the footing numbers it names. Status 1 is an input
// error: a null load, an unknown key, a numeric name, a fractional pair number, or a plan that is
// not an object.
TEST(PlanOutput, RefusalsAndInputErrors) {
    const struct {
        std::string plan;
        int status;
        std::string code;
        std::vector<int> footings;
    } cases[] = {
        {R"({"footings": [{"name": "甲", "x": 0, "l": 2, "b": 2, "F": 1}, {"name": "乙", "x": 1.5,
             "l": 2, "b": 2, "F": 1}]})",
         2,
         "overlap",
         {1, 2}},
        {R"({"footings": [{"x": 0, "l": 2, "b": 2, "F": 1}, {"x": 6, "l": 2, "b": 2, "F": 1,
             "d": "2"}]})",
         2,
         "depth",
         {2}},
        {R"({"footings": [{"x": 0, "l": 2, "b": 2, "F": 1}], "structure": "building-tilt",
             "compressibility": "high"})",
         2,
         "height",
         {}},
        // A refused pair is named as listed, its number out of range too.
        {R"({"footings": [{"x": 0, "l": 2, "b": 2, "F": 1}], "pairs": [[1, 2]]})",
         2,
         "pairs",
         {1, 2}},
        {R"({"footings": [{"x": 0, "l": 2, "b": 2, "F": null}]})", 1, "", {}},
        {R"({"footings": [{"x": 0, "width": 2}]})", 1, "", {}},
        {R"({"footings": [{"name": 3}]})", 1, "", {}},
        {R"({"footings": [], "pairs": [[1, 2.5]]})", 1, "", {}},
        {R"([])", 1, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        const Outcome outcome = run({"--format", "json", "-"}, workedExampleWith(c.plan));
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        // Only refusals are checked past their status; an input error leaves nothing asserted
        // about its output.
        if (c.status != 2)
            continue;
        const auto json = nlohmann::json::parse(outcome.out);
        EXPECT_EQ(json["refused"]["code"], c.code);
        EXPECT_EQ(json["refused"]["footings"], c.footings);
        // The refusal's reason must also appear somewhere in standard error.
        EXPECT_NE(outcome.err.find(json["refused"]["reason"].get<std::string>()),
                  std::string::npos);
        // A refused plan gives no footings, pairs or check, only the refusal.
        EXPECT_TRUE(json["footings"].is_null() && json["pairs"].is_null() &&
                    json["check"].is_null());
    }
    // Without --format the refusal goes to standard error as one prefixed line naming the footing
    // and both depths.
    const Outcome depth = run({"-"}, workedExampleWith(R"({"footings": [{"name": "J2", "x": 0,
        "l": 2, "b": 2, "F": 1, "d": "2"}]})"));
    EXPECT_EQ(depth.err, "错误: 各基础须有同一基础埋深：基础J2的埋深2 m与基础埋深1.2 "
                         "m不同。不同埋深的相邻基础本计算不适用。\n");
}

// The frame example must show the footing names, a pair, the code-method heading and the
// neighbour-stress column in both the table and CSV output. The same text is fed to each format.
TEST(PlanOutput, FramePlanExampleTableAndCsv) {
    std::ifstream file(std::string(SETTLEMENT_EXAMPLES_DIR) + "/plan-frame.json");
    std::stringstream text;
    text << file.rdbuf();
    for (const char* format : {"table", "csv"}) {
        const Outcome outcome = run({"--format", format, "-"}, text.str());
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        for (const char* name :
             {"基础A1", "基础B3", "A2–B2", "规范法（GB 50007-2011）", "相邻σz(kPa)"})
            EXPECT_NE(outcome.out.find(name), std::string::npos) << format << " " << name;
    }
}

} // namespace
} // namespace settlement::cli
