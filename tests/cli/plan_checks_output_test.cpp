// SPDX-License-Identifier: GPL-3.0-or-later
// settlement-cli on plan files: the values that read otherwise listed per
// footing and for 柱距 and Hg, the soil class taken from the bearing layer,
// the later rows of Table 5.3.4, which method governs and its largest
// settlement, and a refused pair named as listed.
#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace settlement::cli {
namespace {

using Json = nlohmann::json;

// Read as text once per call, so every answer starts from the unchanged example plan.
std::string framePlanText() {
    std::ifstream file(std::string(SETTLEMENT_EXAMPLES_DIR) + "/plan-frame.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// plan-frame.json with its plan changed by `change`, settlement-cli's JSON.
struct Answer {
    // json stays null when the status is 1, since that output is not parsed; outputs with status 0
    // and status 2 are both parsed as JSON.
    int status;
    std::string text;
    Json json;
};

// The change sees only the "plan" member. A generic lambda taking auto& can then use operator[]
// and erase on the ordered_json.
template <typename Change> Answer answer(Change change) {
    nlohmann::ordered_json file = nlohmann::ordered_json::parse(framePlanText());
    change(file["plan"]);
    std::istringstream in(file.dump());
    std::ostringstream out, err;
    const int status = runCommandLine({"--format", "json", "-"}, in, out, err);
    return {status, out.str(), status == 1 ? Json() : Json::parse(out.str())};
}

TEST(PlanChecksOutput, ValuesReadOtherwiseAreListed) {
    const Answer a = answer([](auto& plan) {
        // "1,400" reads as 1, not 1400: the comma ends the number, and the note keeps both the
        // typed text and the value used.
        plan["footings"][1]["F"] = "1,400";
        plan["footings"][2]["x"] = "12m";
        // A JSON number, and further down a padded numeric string, both read cleanly and so add no
        // note; footings 0, 3, 4 and 5 therefore have empty note arrays.
        plan["footings"][3]["F"] = 1e3; // a JSON number reads as itself
        plan["footings"][4]["d"] = " 1.20 ";
        // Plan-level values such as bay and height are noted on "check" rather than on a footing,
        // keyed by their plan path.
        plan["bay"] = "6m";
        plan["height"] = "30m"; // listed though no check uses it
    });
    ASSERT_EQ(a.status, 0) << a.text;
    const Json& footings = a.json["footings"];
    EXPECT_EQ(footings[1]["inputNotes"], Json::parse(R"([{"box": "F", "key":
        "plan.footings[1].F", "text": "1,400", "value": 1}])"));
    EXPECT_EQ(footings[1]["F"], 1);
    EXPECT_EQ(footings[2]["inputNotes"][0]["key"], "plan.footings[2].x");
    EXPECT_EQ(footings[2]["inputNotes"][0]["value"], 12);
    for (int k : {0, 3, 4, 5})
        EXPECT_EQ(footings[k]["inputNotes"], Json::array()) << k;
    EXPECT_EQ(a.json["check"]["inputNotes"], Json::parse(R"([
        {"box": "bay", "key": "plan.bay", "text": "6m", "value": 6},
        {"box": "height", "key": "plan.height", "text": "30m", "value": 30}])"));
}

// The worked example's layer 1 (the bearing layer at d = 1.2 m): a1-2 =
// (0.995 − 0.905)/0.1 of its 32-bit values, high compressibility.
TEST(PlanChecksOutput, ClassGivenOrDerived) {
    // Given, the class is kept with source "given". Left out, "auto" or blank, it becomes "high",
    // derived from bearing layer 1. The limit follows structure and class: 0.002 for a frame on
    // medium-low soil, 0.003 for a frame on high, 0.001 for masonry-infill-edge. With no structure
    // the source is null and the limit is not checked.
    const struct {
        const char* what;
        std::optional<std::string> structure;
        std::optional<std::string> compressibility;
        Json soil;
        Json source;
        double limit;
    } cases[] = {
        {"given", "frame", "medium-low", "medium-low", "given", 0.002},
        {"left out", "frame", std::nullopt, "high", "derived", 0.003},
        {"auto", "masonry-infill-edge", "auto", "high", "derived", 0.001},
        {"blank", "frame", "", "high", "derived", 0.003},
        {"no structure, no class", std::nullopt, std::nullopt, "high", nullptr, 0},
    };
    for (const auto& c : cases) {
        const Answer a = answer([&c](auto& plan) {
            // Both keys are erased first, so a case left out really lacks them and a blank case is
            // an empty string.
            plan.erase("structure");
            plan.erase("compressibility");
            if (c.structure)
                plan["structure"] = *c.structure;
            if (c.compressibility)
                plan["compressibility"] = *c.compressibility;
        });
        ASSERT_EQ(a.status, 0) << c.what << a.text;
        const Json& check = a.json["check"];
        EXPECT_EQ(check["compressibility"], c.soil) << c.what;
        EXPECT_EQ(check["compressibilitySource"], c.source) << c.what;
        EXPECT_EQ(check["bearingLayer"], 1) << c.what;
        if (c.structure) {
            EXPECT_EQ(check["limit"].get<double>(), c.limit) << c.what;
        }
        // Searched in the raw text, including the following comma, so the exact printed digits are
        // checked rather than a parsed double.
        EXPECT_NE(a.text.find("\"a12\": 0.9000003337860107,"), std::string::npos) << c.what;
    }
}

// The typed-right frame plan: the code method gives every footing its s and
// governs; A2 settles most, 351.70 mm.
TEST(PlanChecksOutput, GoverningMethodAndLargestSettlement) {
    // An empty change runs the example as given. The 0.005 tolerance requires 351.70 to two
    // decimals.
    const Answer a = answer([](auto&) {});
    ASSERT_EQ(a.status, 0);
    const Json& check = a.json["check"];
    EXPECT_EQ(check["governing"], "codeMethod");
    EXPECT_EQ(check["codeMethod"]["maxSettlement"]["footing"], 2);
    EXPECT_NEAR(check["codeMethod"]["maxSettlement"]["s"].get<double>(), 351.70, 0.005);
    EXPECT_EQ(check["layerwise"]["maxSettlement"]["footing"], 2);
    EXPECT_TRUE(check["codeMethod"]["average"].is_null());
    EXPECT_TRUE(check["codeMethod"]["pairs"][0]["note"].is_null());
    // Without fak or ψs the code method gives no s: the layer-wise one governs.
    nlohmann::ordered_json file = nlohmann::ordered_json::parse(framePlanText());
    // Removing the codeMethod object switches governing to layerwise. The layer-wise largest
    // settlement is unchanged, so it does not depend on that object.
    file.erase("codeMethod");
    std::istringstream in(file.dump());
    std::ostringstream out, err;
    ASSERT_EQ(runCommandLine({"--format", "json", "-"}, in, out, err), 0);
    const Json json = Json::parse(out.str());
    EXPECT_EQ(json["check"]["governing"], "layerwise");
    EXPECT_TRUE(json["check"]["codeMethod"]["maxSettlement"].is_null());
    EXPECT_EQ(json["check"]["layerwise"]["maxSettlement"], check["layerwise"]["maxSettlement"]);
}

TEST(PlanChecksOutput, LaterRowsOfTable534) {
    // Per structure: the check kind, its limit, how many per-footing checks each method lists, and
    // whether a mean settlement is checked. A blank height is accepted for the structures that do
    // not use it.
    const struct {
        const char* structure;
        const char* height;
        const char* kind;
        double limit;
        std::size_t footingChecks;
        bool average;
    } cases[] = {
        {"masonry-local-tilt", "", "tilt", 0.002, 0, false},
        {"high-rise-average", "", "average", 200, 0, true},
        {"tall-structure", "45", "tilt-and-settlement", 0.006, 6, false},
    };
    for (const auto& c : cases) {
        const Answer a = answer([&c](auto& plan) {
            plan["structure"] = c.structure;
            plan["height"] = c.height;
        });
        ASSERT_EQ(a.status, 0) << c.structure << a.text;
        const Json& check = a.json["check"];
        EXPECT_EQ(check["kind"], c.kind) << c.structure;
        EXPECT_EQ(check["limit"].get<double>(), c.limit);
        for (const char* method : {"layerwise", "codeMethod"}) {
            const Json& m = check[method];
            EXPECT_EQ(m["footings"].size(), c.footingChecks) << c.structure;
            EXPECT_EQ(m["average"].is_null(), !c.average) << c.structure;
            // 6 m apart: inside the 6–10 m of a wall, no note.
            EXPECT_TRUE(m["pairs"][0]["note"].is_null()) << c.structure;
        }
        if (c.footingChecks > 0) {
            // For tall-structure at 45 m, the code method's first footing check allows 400.
            EXPECT_EQ(check["codeMethod"]["footings"][0]["allowed"], 400);
        }
        if (c.average) {
            const Json& average = check["codeMethod"]["average"];
            EXPECT_EQ(average["allowed"], 200);
            // ok must agree with the comparison of mean against 200, whichever way that goes.
            EXPECT_EQ(average["ok"], average["mean"].get<double>() <= 200);
            // Where a mean is checked, the pair has no limit of its own.
            EXPECT_TRUE(check["codeMethod"]["pairs"][0]["allowed"].is_null());
        }
    }
    // 12 m apart: beyond the 6–10 m of a wall, still checked.
    const Answer far = answer([](auto& plan) {
        // Pair 1–3 sits 12 m apart. It gets the note about 6–10 m along a longitudinal wall, yet
        // it is still checked against 0.002 and given an ok value.
        plan["structure"] = "masonry-local-tilt";
        plan["pairs"] = Json::parse("[[1, 3]]");
    });
    const Json& pair = far.json["check"]["codeMethod"]["pairs"][0];
    EXPECT_EQ(pair["note"], "局部倾斜按沿纵墙6~10m内两点计");
    EXPECT_EQ(pair["allowed"].get<double>(), 0.002);
    EXPECT_FALSE(pair["ok"].is_null());
}

TEST(PlanChecksOutput, Refusals) {
    const struct {
        const char* what;
        const char* plan;
        const char* code;
        Json footings;
    } cases[] = {
        {"a pair as listed", R"({"pairs": [[1, 3]]})", "pairs", {1, 3}},
        {"a pair of one footing", R"({"pairs": [[2, 2]]})", "pairs", {2, 2}},
        {"tall without height", R"({"structure": "tall-structure"})", "height", Json::array()},
        {"tall above 250 m", R"({"structure": "tall-structure", "height": 251})", "height",
         Json::array()},
    };
    for (const auto& c : cases) {
        const Answer a = answer([&c](auto& plan) {
            // Every case starts from just two footings 6 m apart, so pair [1, 3] names a footing
            // beyond them.
            plan["footings"] = Json::parse(R"([{"x": 0, "l": 2, "b": 2, "F": 500},
                                               {"x": 6, "l": 2, "b": 2, "F": 500}])");
            const nlohmann::ordered_json changes = nlohmann::ordered_json::parse(c.plan);
            // Each case's keys overwrite the plan's, so a case only adds what it is refused on.
            for (const auto& [key, value] : changes.items())
                plan[key] = value;
        });
        ASSERT_EQ(a.status, 2) << c.what << a.text;
        // A refusal exits with 2 and reports a code and the footing numbers as they were listed,
        // even the same footing twice. Height refusals name no footing and report an empty array.
        EXPECT_EQ(a.json["refused"]["code"], c.code) << c.what;
        EXPECT_EQ(a.json["refused"]["footings"], c.footings) << c.what;
    }
}

} // namespace
} // namespace settlement::cli
