// SPDX-License-Identifier: GPL-3.0-or-later
// settlement-cli on files with settlement over time: the "consolidation" key
// of the JSON on examples/consolidation.json (the worked example's clay
// layers timed), its doubles read back exactly, refusals, a plan, a run
// refused before its sublayers, and the blocks of the table and CSV.
#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace settlement::cli {
namespace {

using Json = nlohmann::ordered_json;

// Exit status and both output streams of one in-process run of the command line.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Passing "-" as the file argument makes the run read its input from this string, so a test can
// feed a changed file without writing it to disk.
Outcome run(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runCommandLine(args, in, out, err);
    return {status, out.str(), err.str()};
}

// SETTLEMENT_EXAMPLES_DIR comes from the build, so the example path does not depend on the working
// directory the tests run in.
const std::string kExample = std::string(SETTLEMENT_EXAMPLES_DIR) + "/consolidation.json";

// Each call parses the file afresh, so a test can change its copy and get the unchanged example
// back by calling again.
Json example() {
    std::ifstream file(kExample);
    return Json::parse(file);
}

// EXPECT rather than ASSERT: a failing status is reported with the run's stderr, and the output is
// still parsed and its "consolidation" member returned.
Json consolidationOf(const Json& file) {
    const Outcome result = run({"--format", "json", "-"}, file.dump());
    EXPECT_EQ(result.status, 0) << result.err;
    return Json::parse(result.out).at("consolidation");
}

// With ordered_json the keys come back in the order they were printed, so comparing this vector
// checks the key order and not just the set of keys.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// Whether value, rounded to the decimals of printed, is printed.
bool printedAs(const Json& value, const std::string& printed) {
    // Trace: printed "151.3909" has four decimals, so the scale is 10^4 and both sides round to
    // 1513909; a value of 151.39096 would round to 1513910 and fail. A printed value with no point
    // is compared as a whole number.
    const std::size_t point = printed.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    return std::llround(value.get<double>() * scale) == std::llround(std::stod(printed) * scale);
}

TEST(ConsolidationOutput, WorkedExampleAsJson) {
    const Outcome result = run({"--format", "json", kExample});
    ASSERT_EQ(result.status, 0);
    const Json c = Json::parse(result.out).at("consolidation");
    EXPECT_EQ(keysOf(c),
              (std::vector<std::string>{"refused", "times", "degrees", "layerwise", "codeMethod"}));
    EXPECT_TRUE(c.at("refused").is_null());
    // The degree is compared with 0.9f widened to double, not with 0.9, so the JSON carries the
    // float's exact value.
    EXPECT_EQ(c.at("degrees").at(1).get<double>(), static_cast<double>(0.9f));
    // Expected values as the table prints them; printedAs compares each at its own number of
    // decimals.
    const struct {
        const char* method;
        const char *sFinal, *at1, *t99;
    } cases[] = {{"layerwise", "173.923825", "151.3909", "2.657027"},
                 {"codeMethod", "214.054658", "184.8927", "2.690467"}};
    for (const auto& m : cases) {
        SCOPED_TRACE(m.method);
        const Json& method = c.at(m.method);
        EXPECT_EQ(keysOf(method), (std::vector<std::string>{
                                      "refused", "sFinal", "sConsolidating", "sImmediate", "layers",
                                      "atTimes", "degreeTimes", "t99", "curve", "notes"}));
        EXPECT_TRUE(printedAs(method.at("sFinal"), m.sFinal));
        EXPECT_TRUE(printedAs(method.at("atTimes").at(1).at("s"), m.at1));
        EXPECT_TRUE(printedAs(method.at("t99"), m.t99));
        EXPECT_EQ(method.at("curve").size(), 51U);
        // Layer 1 has its cv derived from k, drains at both faces and has alpha null.
        const Json& layer = method.at("layers").at(1);
        EXPECT_EQ(layer.at("cvFrom"), "k");
        EXPECT_EQ(layer.at("drainage"), "both");
        EXPECT_TRUE(layer.at("alpha").is_null());
        // Layer 2 is an immediate layer: it has no cv, its first time has no Tv, and its degree U
        // there is already 1.
        const Json& immediate = method.at("layers").at(2);
        EXPECT_EQ(immediate.at("kind"), "immediate");
        EXPECT_TRUE(immediate.at("cv").is_null());
        EXPECT_TRUE(immediate.at("atTimes").at(0).at("Tv").is_null());
        EXPECT_EQ(immediate.at("atTimes").at(0).at("U"), 1);
    }
    // e1 is null in the code method's layers but present in the layer-wise method's layers.
    EXPECT_TRUE(c.at("codeMethod").at("layers").at(0).at("e1").is_null());
    EXPECT_FALSE(c.at("layerwise").at("layers").at(0).at("e1").is_null());
}

TEST(ConsolidationOutput, DoublesReadBackAsTheSameDouble) {
    const Json c = consolidationOf(example());
    // Times of a degree found by bisection carry all their digits.
    const double t = c.at("layerwise").at("degreeTimes").at(0).at("t").get<double>();
    // If the time were narrowed through float, widening it back would give the same value; the two
    // differing shows that every double digit is kept.
    EXPECT_NE(static_cast<double>(static_cast<float>(t)), t);
    // Exact equality: the curve's last point lies on t99 to the last bit.
    EXPECT_EQ(c.at("layerwise").at("curve").at(50).at("t").get<double>(),
              c.at("layerwise").at("t99").get<double>());
}

TEST(ConsolidationOutput, RefusalsAndWhereTheKeyIsNull) {
    Json file = example();
    // Degrees given as strings refuse the whole timing: kind "degree", no layer, a nonempty
    // reason, and both methods null.
    file["consolidation"]["degrees"] = {"90"};
    const Json refused = consolidationOf(file);
    EXPECT_EQ(refused.at("refused").at("kind"), "degree");
    EXPECT_TRUE(refused.at("refused").at("layer").is_null());
    EXPECT_FALSE(refused.at("refused").at("reason").get<std::string>().empty());
    EXPECT_TRUE(refused.at("layerwise").is_null());
    EXPECT_TRUE(refused.at("codeMethod").is_null());

    file = example();
    // A blank fak leaves the code method with only its refusal and notes; sFinal, curve and the
    // other keys are absent, not null.
    file["codeMethod"]["fak"] = "";
    const Json noS = consolidationOf(file);
    EXPECT_EQ(keysOf(noS.at("codeMethod")), (std::vector<std::string>{"refused", "notes"}));
    EXPECT_EQ(noS.at("codeMethod").at("refused").at("kind"), "method");

    // Refused before its sublayers: the key is there, null; the exit status
    // is the run's.
    file = example();
    // A base length of 0 refuses the run itself with exit status 2.
    file["baseLength"] = "0";
    const Outcome result = run({"--format", "json", "-"}, file.dump());
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(Json::parse(result.out).at("consolidation").is_null());

    // Files without it have the key beside codeMethod, null; a run refused
    // before the code method prints only its refusal.
    file.erase("consolidation");
    EXPECT_FALSE(
        Json::parse(run({"--format", "json", "-"}, file.dump()).out).contains("consolidation"));
    // With a valid base length restored, codeMethod is computed and the absent timing shows as a
    // null key.
    file["baseLength"] = 2;
    const Json plain = Json::parse(run({"--format", "json", "-"}, file.dump()).out);
    EXPECT_TRUE(plain.at("codeMethod").is_object());
    EXPECT_TRUE(plain.at("consolidation").is_null());
}

// With a plan added, timing is refused with kind "plan", yet the three requested times are still
// echoed.
TEST(ConsolidationOutput, APlanIsNotTimed) {
    Json file = example();
    file["plan"] =
        Json::parse(R"({"footings": [{"x": 0, "y": 0, "l": 2, "b": 2, "F": 640}], "pairs": []})");
    const Outcome result = run({"--format", "json", "-"}, file.dump());
    const Json c = Json::parse(result.out).at("consolidation");
    EXPECT_EQ(c.at("refused").at("kind"), "plan");
    EXPECT_EQ(c.at("times").size(), 3U);
    EXPECT_TRUE(c.at("layerwise").is_null());
}

TEST(ConsolidationOutput, TableAndCsvHaveABlockPerMethodAfterTheRows) {
    const Outcome table = run({kExample});
    EXPECT_EQ(table.status, 0);
    const std::size_t total = table.out.find("总沉降量");
    const std::size_t layerWise = table.out.find("固结沉降与时间（分层总和法）");
    const std::size_t codeMethod = table.out.find("固结沉降与时间（规范法）");
    // find returns npos, the largest size_t, when a heading is missing; these two comparisons then
    // catch the first two headings, and the NE check below catches the last one.
    EXPECT_LT(total, layerWise);
    EXPECT_LT(layerWise, codeMethod);
    EXPECT_NE(codeMethod, std::string::npos);
    // The table states that layer 5, which was given no consolidation parameters, settles
    // immediately.
    EXPECT_NE(table.out.find("第5层未给固结参数，其沉降按瞬时完成计"), std::string::npos);
    const Outcome csv = run({"--format", "csv", kExample});
    // CSV rows end in CRLF; the first row after the time-curve header is t = 0.25 with s = 98.47.
    EXPECT_NE(csv.out.find("t(a),s(t)(mm),U\r\n0.25,98.47,"), std::string::npos);
}

} // namespace
} // namespace settlement::cli
