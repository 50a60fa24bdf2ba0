// SPDX-License-Identifier: GPL-3.0-or-later
// settlement-cli's "bearing" key: its keys in order, figures that read back
// exactly, a refusal with every other key null, the exit status unchanged,
// and the block of the table format.
#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace settlement::cli {
namespace {

using Json = nlohmann::ordered_json;

// Only the exit status and standard output are kept. Standard error is collected in run but thrown
// away.
struct Outcome {
    int status;
    std::string out;
};

// Runs the command line in this process, with input as standard input. It returns the status and
// standard output.
Outcome run(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runCommandLine(args, in, out, err);
    return {status, out.str()};
}

const std::string kExample = std::string(SETTLEMENT_EXAMPLES_DIR) + "/bearing-soft-layer.json";

// Rounds a JSON number to a fixed count of decimals so that it can be compared with a short
// literal. For example, 165.75512 with 3 decimals becomes round(165755.12) / 1000, which is
// 165.755.
double printed(const Json& value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value.get<double>() * scale) / scale;
}

// The footing of the definition's first example: silt over muck, Es 12 and 3.
const std::string kSiltOverMuck = R"({
  "load": 1200, "baseDepth": 1.4, "baseLength": 3.5, "baseWidth": 2.8, "waterTableDepth": 2.0,
  "layers": [
    {"thickness": 1.4, "unitWeight": 18, "voidRatios": [0.9, 0.85, 0.82, 0.78, 0.75, 0.73]},
    {"thickness": 0.84, "unitWeight": 19, "voidRatios": [0.8, 0.77, 0.75, 0.72, 0.7, 0.69],
     "soilClass": "silt", "rhoC": 12, "fak": 170},
    {"thickness": 3, "unitWeight": 17.2, "voidRatios": [1.5, 1.4, 1.3, 1.2, 1.1, 1.05],
     "soilClass": "muck", "fak": 75}
  ],
  "codeMethod": {"fak": "160", "Es": ["", "12", "3", "", ""]},
  "bearing": {"Fk": "1350", "Mkx": "0", "Mky": "0"}
})";

// The exact order of the keys under "bearing". keysOf can check this order because ordered_json
// keeps keys in the order they were written.
const std::vector<std::string> kKeys{"refused",
                                     "Fk",
                                     "FkFromLoad",
                                     "Mkx",
                                     "Mky",
                                     "l",
                                     "b",
                                     "width",
                                     "A",
                                     "d",
                                     "weightDepth",
                                     "hw",
                                     "Gk",
                                     "N",
                                     "pk",
                                     "eccentricity",
                                     "ex",
                                     "ey",
                                     "a",
                                     "pkmax",
                                     "pkmin",
                                     "bearingLayer",
                                     "method",
                                     "soilClass",
                                     "gamma",
                                     "gammaM",
                                     "bUsed",
                                     "fak",
                                     "etaB",
                                     "etaD",
                                     "widthTerm",
                                     "depthTerm",
                                     "phik",
                                     "ck",
                                     "Mb",
                                     "Md",
                                     "Mc",
                                     "sandRule",
                                     "MbTerm",
                                     "MdTerm",
                                     "McTerm",
                                     "fa",
                                     "checkAverage",
                                     "checkEdge",
                                     "softLayerRule",
                                     "softLayers",
                                     "verdict"};

// Lists an object's keys in their stored order, which ordered_json keeps as written.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// The bundled example footing, run as JSON. It checks the order of the keys, the null keys of a
// case that does not use them, and rounded figures of the average pressure, the edge pressure and
// the soft layer.
TEST(BearingOutput, ExampleAsJson) {
    const Outcome result = run({"--format", "json", kExample});
    EXPECT_EQ(result.status, 0);
    const Json json = Json::parse(result.out);
    const Json& b = json.at("bearing");
    EXPECT_EQ(keysOf(b), kKeys);
    EXPECT_EQ(b["refused"], nullptr);
    EXPECT_EQ(b["FkFromLoad"], false);
    EXPECT_EQ(b["eccentricity"], "small");
    EXPECT_EQ(b["a"], nullptr);
    EXPECT_EQ(b["bearingLayer"], 2);
    EXPECT_EQ(b["method"], "5.2.4");
    EXPECT_EQ(b["soilClass"], "clay");
    EXPECT_EQ(b["phik"], nullptr);
    // Doubles that read back exactly: pk is N/A as the program divides.
    EXPECT_EQ(b["pk"].get<double>(), b["N"].get<double>() / b["A"].get<double>());
    EXPECT_EQ(printed(b["pk"], 3), 165.755);
    EXPECT_EQ(printed(b["pkmax"], 3), 193.743);
    EXPECT_EQ(printed(b["fa"], 2), 205.92);
    EXPECT_EQ(b["checkEdge"]["ok"], true);
    EXPECT_EQ(b["softLayerRule"], "auto");
    // The first soft-layer entry belongs to layer 3. Its Es comes from the curve because the
    // example gives no Es for it.
    const Json& soft = b["softLayers"].at(0);
    EXPECT_EQ(soft["layer"], 3);
    EXPECT_EQ(soft["EsFromCurve"], true);
    EXPECT_EQ(printed(soft["pcz"], 2), 45.92);
    EXPECT_EQ(b["verdict"], true);
}

TEST(BearingOutput, SoftLayerBetweenTheColumnsOfTable527) {
    // The file argument "-" reads the footing from the input string, here kSiltOverMuck.
    const Json b = Json::parse(run({"--format", "json", "-"}, kSiltOverMuck).out).at("bearing");
    const Json& soft = b["softLayers"].at(0);
    EXPECT_EQ(printed(b["pk"], 3), 165.755);
    EXPECT_EQ(soft["EsFromCurve"], false);
    // With Es 12 over 3 given in codeMethod, the ratio is 12 / 3, which is 4.
    EXPECT_EQ(soft["EsRatio"], 4.0);
    EXPECT_EQ(printed(soft["theta"], 1), 11.2);
    EXPECT_EQ(printed(soft["pc"], 1), 25.2);
    EXPECT_EQ(printed(soft["pz"], 3), 114.726);
    EXPECT_EQ(printed(soft["pcz"], 2), 38.76);
    EXPECT_EQ(printed(soft["faz"], 3), 105.108);
    EXPECT_EQ(printed(soft["sum"], 3), 153.486);
    // The check of this layer fails, and that alone makes the whole verdict false even though pk
    // is the same as in the example.
    EXPECT_EQ(soft["ok"], false);
    EXPECT_EQ(b["verdict"], false);
}

TEST(BearingOutput, RefusedWithEveryOtherKeyNull) {
    std::string text = kSiltOverMuck;
    // Replaces the 10 characters of "Mky": "0" with a "method" key, so the text drops that moment
    // and asks for method 5.2.6. The run then reports a refusal of kind "method" with no layer.
    text.replace(text.find(R"("Mky": "0")"), 10, R"("method": "5.2.6")");
    const Outcome result = run({"--format", "json", "-"}, text);
    EXPECT_EQ(result.status, 0);
    const Json b = Json::parse(result.out).at("bearing");
    EXPECT_EQ(keysOf(b), kKeys);
    EXPECT_EQ(b["refused"]["kind"], "method");
    EXPECT_EQ(b["refused"]["layer"], nullptr);
    EXPECT_FALSE(b["refused"]["reason"].get<std::string>().empty());
    // Every key keeps its place in kKeys, but all of them except "refused" must be null.
    for (const std::string& key : kKeys) {
        if (key != "refused") {
            EXPECT_EQ(b[key], nullptr) << key;
        }
    }
    // A refused settlement run keeps its status and still has the check.
    const Outcome empty = run({"--format", "json", "-"}, R"({"bearing": {}})");
    // An empty footing is refused by the settlement calculation, which gives status 2. The bearing
    // check is still reported, refused with kind "size".
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(Json::parse(empty.out)["bearing"]["refused"]["kind"], "size");
    // Without "bearing", no key.
    EXPECT_FALSE(Json::parse(run({"--format", "json"}).out).contains("bearing"));
}

TEST(BearingOutput, TableBlockAfterTheResults) {
    // With no --format option the output is the table. The bearing block must come after the total
    // settlement line and end with the verdict that bearing is satisfied.
    const std::string table = run({kExample}).out;
    const std::size_t block = table.find("地基承载力验算");
    ASSERT_NE(block, std::string::npos);
    EXPECT_LT(table.find("总沉降量"), block);
    EXPECT_NE(table.find("结论：地基承载力满足要求", block), std::string::npos);
    // In CSV the block heading is a line of its own, ending in "\r\n".
    EXPECT_NE(run({"--format", "csv", kExample}).out.find("地基承载力验算\r\n"), std::string::npos);
    // One object per line in a batch, the bearing key inside it.
    const std::string lines = run({"--format", "json", kExample, kExample}).out;
    // Only the first line, the object of the first file, is parsed.
    EXPECT_EQ(Json::parse(lines.substr(0, lines.find('\n')))["bearing"]["verdict"], true);
}

// Each footing of a plan: its own F (or Fk) and moments, the plan's Mky unused.
TEST(BearingOutput, EachFootingOfAPlan) {
    // A1 gives only F, so Fk is taken from the load (FkFromLoad true) and its moments are 0. A2's
    // Fk "1600" is used instead of its F of 1400, and its Mkx of 80 makes the eccentricity
    // "small". The plan-level Mky "999" reaches no footing, and an empty softLayers list is
    // reported as "given".
    const Json plan = Json::parse(R"({
      "baseDepth": 1.2, "waterTableDepth": 1.2,
      "layers": [
        {"thickness": 3.2, "unitWeight": 18, "voidRatios": [1.19, 1.065, 0.995, 0.905, 0.85, 0.81],
         "soilClass": "clay", "e": 0.8, "IL": 0.7, "fak": 150},
        {"thickness": 6, "unitWeight": 19, "voidRatios": [0.982, 0.964, 0.952, 0.936, 0.924, 0.919]}
      ],
      "plan": {"footings": [{"name": "A1", "x": 0, "y": 0, "l": 2.2, "b": 2.2, "F": 1000},
                            {"name": "A2", "x": 6, "y": 0, "l": 2.4, "b": 2.4, "F": 1400,
                             "Fk": "1600", "Mkx": 80}], "bay": 6},
      "bearing": {"Mky": "999", "softLayers": []}
    })");
    const Json out = Json::parse(run({"--format", "json", "-"}, plan.dump()).out);
    const Json& a1 = out["footings"].at(0)["bearing"];
    const Json& a2 = out["footings"].at(1)["bearing"];
    EXPECT_EQ(keysOf(a1), kKeys);
    EXPECT_EQ(a1["Fk"], 1000.0);
    EXPECT_EQ(a1["FkFromLoad"], true);
    EXPECT_EQ(a1["Mky"], 0.0);
    EXPECT_EQ(a1["eccentricity"], "none");
    EXPECT_EQ(a2["Fk"], 1600.0);
    EXPECT_EQ(a2["Mkx"], 80.0);
    EXPECT_EQ(a2["eccentricity"], "small");
    EXPECT_EQ(a2["softLayerRule"], "given");
    EXPECT_EQ(a2["pk"].get<double>(), a2["N"].get<double>() / a2["A"].get<double>());
    // In the table, A2's block starts with its Fk line, and a bearing block (A1's) already appears
    // before it.
    const std::string table = run({"-"}, plan.dump()).out;
    const std::size_t a2Lines = table.find("== A2\nFk = 1600.00 kN");
    ASSERT_NE(a2Lines, std::string::npos);
    EXPECT_LT(table.find("地基承载力验算"), a2Lines);
}

} // namespace
} // namespace settlement::cli
