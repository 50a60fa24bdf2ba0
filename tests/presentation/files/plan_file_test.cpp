// SPDX-License-Identifier: GPL-3.0-or-later
// A footing plan in an input file: written as version 3 and read back the
// same; older files open as before; what is wrong with a plan object.
#include "calc/plan/compute_plan.h"
#include "presentation/files/input_file.h"
#include "presentation/texts/startup_texts.h"

#include <gtest/gtest.h>

namespace settlement {
namespace {

// Two footings: b copies a, then drops its name, moves to x = 6 and gains a depth. So one footing
// has a name and no depth, and the other has a depth and no name. The plan pairs footings 1 and 2
// and fills in the bay, structure, compressibility class and height.
PlanTexts framePlan() {
    PlanTexts plan;
    PlanFootingTexts a;
    a.name = "A1";
    a.x = "0";
    a.y = "0";
    a.l = "2.2";
    a.b = "2.20";
    a.load = "1000";
    PlanFootingTexts b = a;
    b.name = std::nullopt;
    b.x = "6";
    b.depth = "1.2";
    plan.footings = {a, b};
    plan.pairs = {{1, 2}};
    plan.bay = "6";
    plan.structure = "frame";
    plan.compressibility = "medium-low";
    plan.height = "30";
    return plan;
}

// Writing with a plan gives version 3. On reading, the form's boxes are the startup texts with
// footing 1's load and sides in place, the code method comes back unchanged, and the plan equals
// framePlan().
TEST(PlanFile, RoundTrip) {
    CodeMethodTexts code;
    code.fak = "180";
    const std::string text = writeInputFile(startupTexts(), code, {}, framePlan());
    EXPECT_NE(text.find("\"formatVersion\": 3"), std::string::npos);
    const InputFileResult read = readInputFile(text);
    ASSERT_TRUE(read.boxes) << describe(read.error);
    // The form's footing is footing 1: its load and sides stand at the top.
    EXPECT_EQ(*read.boxes, footingBoxes(startupTexts(), framePlan().footings[0]));
    EXPECT_EQ(read.codeMethod, code);
    ASSERT_TRUE(read.plan);
    EXPECT_EQ(*read.plan, framePlan());
    // Without a plan, files are written as before.
    EXPECT_NE(writeInputFile(startupTexts(), code).find("\"formatVersion\": 2"), std::string::npos);
    // A file written from the startup texts alone reads back with no plan.
    EXPECT_FALSE(readInputFile(writeInputFile(startupTexts())).plan);
}

// A plan the first programs with plans refused is written as version 4, so
// that they refuse the file with their usual message; any other as version 3.
TEST(PlanFile, VersionFourOnlyForWhatTheFirstProgramsRefused) {
    // Writes the plan with the startup texts and requires that it reads back as a plan. It returns
    // the one character after "formatVersion": , whose 17 characters are the quoted name, the
    // colon and a space.
    const auto version = [](const PlanTexts& plan) {
        const std::string text = writeInputFile(startupTexts(), {}, {}, plan);
        EXPECT_TRUE(readInputFile(text).plan);
        return text.substr(text.find("\"formatVersion\": ") + 17, 1);
    };
    // Applies one change to a fresh copy of framePlan(), so each case differs from the first round
    // in that change alone.
    const auto with = [](auto change) {
        PlanTexts plan = framePlan();
        change(plan);
        return plan;
    };
    // Version 4 goes to these cases: more than 20 footings (resize fills them with copies of
    // footing 2), the structures masonry-local-tilt, high-rise-average and tall-structure, the
    // class auto, a blank class without a structure, and no class under a structure. An unknown
    // structure, or no structure and no class, stays at 3.
    const struct {
        const char* what;
        PlanTexts plan;
        const char* version;
    } cases[] = {
        {"first round", framePlan(), "3"},
        {"unknown structure, refused by both", with([](PlanTexts& p) { p.structure = "tower"; }),
         "3"},
        {"no class, no structure", with([](PlanTexts& p) {
             p.structure.reset();
             p.compressibility.reset();
         }),
         "3"},
        {"20 footings", with([](PlanTexts& p) { p.footings.resize(20, p.footings[1]); }), "3"},
        {"21 footings", with([](PlanTexts& p) { p.footings.resize(21, p.footings[1]); }), "4"},
        {"masonry-local-tilt", with([](PlanTexts& p) { p.structure = "masonry-local-tilt"; }), "4"},
        {"high-rise-average", with([](PlanTexts& p) { p.structure = "high-rise-average"; }), "4"},
        {"tall-structure", with([](PlanTexts& p) { p.structure = "tall-structure"; }), "4"},
        {"auto", with([](PlanTexts& p) { p.compressibility = "auto"; }), "4"},
        {"blank class", with([](PlanTexts& p) {
             p.structure.reset();
             p.compressibility = " ";
         }),
         "4"},
        {"no class under a structure", with([](PlanTexts& p) { p.compressibility.reset(); }), "4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(version(c.plan), c.version) << c.what;
}

// Footing values keep their written text, 0.10 and 1e3 included. A missing y is empty and a
// missing name is unset. Pair numbers are read as integers: -1 is kept, and a twenty-digit number
// is read as something above 20.
TEST(PlanFile, NumbersAreTakenAsWritten) {
    const InputFileResult read = readInputFile(
        R"({"plan": {"footings": [{"x": 0.10, "l": "2.2", "F": 1e3}], "pairs": [[-1, 99999999999999999999]]}})");
    ASSERT_TRUE(read.plan) << describe(read.error);
    EXPECT_EQ(read.plan->footings[0].x, "0.10");
    EXPECT_EQ(read.plan->footings[0].load, "1e3");
    EXPECT_EQ(read.plan->footings[0].y, "");
    EXPECT_FALSE(read.plan->footings[0].name);
    EXPECT_EQ(read.plan->pairs[0][0], -1);
    EXPECT_GT(read.plan->pairs[0][1], 20);
}

// Each wrong plan is refused with no boxes and one exact English line. Column 21 in the pairs case
// is the inner [1], a pair with only one number.
TEST(PlanFile, WhatIsWrongWithAPlan) {
    const struct {
        const char* json;
        const char* english;
    } cases[] = {
        {R"({"plan": []})",
         "line 1, column 10: plan: expected an object of a footing plan, found an array"},
        {R"({"plan": {"footings": {}}})",
         "line 1, column 23: plan.footings: expected an array of footing objects, found an object"},
        {R"({"plan": {"footings": [{"z": 1}]}})",
         "line 1, column 25: plan.footings[0]: unknown "
         "key \"z\" (expected name, x, y, l, b, F, d, Fk, Mkx or Mky)"},
        {R"({"plan": {"footings": [{"name": 1}]}})",
         "line 1, column 33: plan.footings[0].name: expected a string, found a number"},
        {R"({"plan": {"footings": [{"x": true}]}})",
         "line 1, column 30: plan.footings[0].x: expected a string or a number, found true"},
        {R"({"plan": {"pairs": [[1]]}})", "line 1, column 21: plan.pairs[0]: expected an array of "
                                          "pairs [i, j] of footing numbers, found an array"},
        {R"({"plan": {"structure": 1}})",
         "line 1, column 24: plan.structure: expected a string, found a number"},
        {R"({"plan": {"colour": 1}})",
         "line 1, column 11: plan: unknown key \"colour\" (expected footings, pairs, bay, "
         "structure, compressibility or height)"},
    };
    for (const auto& c : cases) {
        const InputFileResult read = readInputFile(c.json);
        EXPECT_FALSE(read.boxes) << c.json;
        EXPECT_EQ(describe(read.error), c.english) << c.json;
    }
}

} // namespace
} // namespace settlement
