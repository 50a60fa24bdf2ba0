// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of footings copied from a spreadsheet into the 基础平面 window, and
// copied back out of it.
#include "presentation/tables/footing_block.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace settlement {
namespace {

// Builds the expected footing field by field; a name of std::nullopt stands for a line that gives
// no name cell, as the five-cell case below reads it.
PlanFootingTexts footing(std::optional<std::string> name, std::string x, std::string y,
                         std::string l, std::string b, std::string load) {
    PlanFootingTexts f;
    f.name = std::move(name);
    f.x = std::move(x);
    f.y = std::move(y);
    f.l = std::move(l);
    f.b = std::move(b);
    f.load = std::move(load);
    return f;
}

// One pasted text and every footing it must read as; what names the case in the failure message.
struct BlockCase {
    const char* what;
    std::string block;
    std::vector<PlanFootingTexts> footings;
};

class FootingBlockTest : public testing::TestWithParam<BlockCase> {};

// Compares the whole vector, so the count, the order and every text of each footing must match.
TEST_P(FootingBlockTest, ReadsEachLineAsAFooting) {
    EXPECT_EQ(readFootingBlock(GetParam().block), GetParam().footings) << GetParam().what;
}

// Shared by several cases; A2's load stays the text "1,400", group comma included, because reading
// keeps each cell as typed.
const PlanFootingTexts kA1 = footing("A1", "0", "0", "2.2", "2.2", "1000");
const PlanFootingTexts kA2 = footing("A2", "6", "0", "2.4", "2.4", "1,400");

INSTANTIATE_TEST_SUITE_P(
    Blocks, FootingBlockTest,
    testing::Values(BlockCase{"tabs, a spreadsheet's line ends",
                              "A1\t0\t0\t2.2\t2.2\t1000\r\nA2\t6\t0\t2.4\t2.4\t1,400\r\n",
                              {kA1, kA2}},
                    BlockCase{"a line of column names is not a footing",
                              "名称\tx(m)\ty(m)\tl(m)\tb(m)\tF(kN)\nA1\t0\t0\t2.2\t2.2\t1000\n",
                              {kA1}},
                    BlockCase{"commas, the load quoted as a .csv writes it",
                              "名称,x,y,l,b,F\nA1, 0, 0, 2.2, 2.2, 1000\nA2,6,0,2.4,2.4,\"1,400\"",
                              {kA1, kA2}},
                    BlockCase{"a footing named 1 is not a line of column names",
                              "1\t0\t0\t2.2\t2.2\t1000\n",
                              {footing("1", "0", "0", "2.2", "2.2", "1000")}},
                    BlockCase{"blank lines skipped, short lines filled, cells beyond F left out",
                              "\nA1\t0\t0\t2.2\t2.2\t1000\tC30\n\nB1\t0\t6\n",
                              {kA1, footing("B1", "0", "6", "", "", "")}},
                    BlockCase{"five cells: x y l b F of a footing named by its place",
                              "x\ty\tl\tb\tF\n-3\t0\t2\t2\t640\n\t3\t0\t2\t2\t640",
                              {footing(std::nullopt, "-3", "0", "2", "2", "640"),
                               footing(std::nullopt, "3", "0", "2", "2", "640")}},
                    BlockCase{"a misread value is kept as typed",
                              "A2\t6m\tl.2\t2.4\t2.4\t1,400",
                              {footing("A2", "6m", "l.2", "2.4", "2.4", "1,400")}}),
    [](const testing::TestParamInfo<BlockCase>& info) {
        // A test name may hold only letters, digits and underscores, so each case is named by its
        // index, and what goes to the failure message.
        return "case" + std::to_string(info.index);
    });

// A single cell's text, even one with a comma like "1,400", is not a block; a tab, a line break or
// a row of five commas makes one.
TEST(FootingBlock, OneCellsTextIsNotABlock) {
    const struct {
        const char* text;
        bool block;
    } cases[] = {
        {"1,400", false}, {"A1", false}, {"6\t0", true}, {"0,0,2,2,640", true}, {"1\n2", true}};
    for (const auto& c : cases)
        EXPECT_EQ(isFootingBlock(c.text), c.block) << c.text;
}

// The third row has no name, so footingBlockText writes the name given for it, "J3", and every row
// ends with a line break.
TEST(FootingBlock, CopiedRowsReadBackAsTheyWere) {
    const std::vector<PlanFootingTexts> rows{kA1, kA2,
                                             footing(std::nullopt, "12", "0", "2", "2", "800")};
    const std::string text = footingBlockText(rows, {"A1", "A2", "J3"});
    EXPECT_EQ(text, "A1\t0\t0\t2.2\t2.2\t1000\nA2\t6\t0\t2.4\t2.4\t1,400\nJ3\t12\t0\t2\t2\t800\n");
    std::vector<PlanFootingTexts> back = rows;
    // Reading the text back finds J3 as a name, so the expected copy gets that name where the
    // original had none.
    back[2].name = "J3";
    EXPECT_EQ(readFootingBlock(text), back);
}

} // namespace
} // namespace settlement
