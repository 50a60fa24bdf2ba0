// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/read_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using settlement::readNumber;

namespace {

// A text typed into a box and the number read from it.
struct Reading {
    const char* text;
    double expected;
};

void expectReads(std::initializer_list<Reading> cases) {
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNumber(c.text), c.expected);
    }
}

TEST(ReadNumber, ReadsTheLongestNumberAtTheStart) {
    expectReads({{"3.2", 3.2},  {"1 2", 12},  {"3.2m", 3.2},   {"1,5", 1},     {"1.2.3", 1.2},
                 {"2E1", 20},   {".5", 0.5},  {"-1", -1},      {"-0", 0},      {"abc", 0},
                 {"", 0},       {"+7", 7},    {"1e", 1},       {"1e+", 1},     {"2d2", 200},
                 {"2D-1", 0.2}, {"\t4\n", 4}, {"- 1", -1},     {"1.", 1},      {".", 0},
                 {"-", 0},      {"e5", 0},    {"0.850", 0.85}, {"5e-1x", 0.5}, {"1.5e1.2", 15}});
}

TEST(ReadNumber, ReadsFullWidthFormsLikeAscii) {
    expectReads({{"－１", -1},
                 {"１．５", 1.5},
                 {"＋２", 2},
                 {"3\xE3\x80\x80"
                  "2",
                  32}, // ideographic space inside
                 {"３.２ｍ", 3.2},
                 {"地下", 0}});
}

TEST(ReadNumber, ReadsRadixIntegers) {
    expectReads({{"&HFFFF", -1},
                 {"&hff", 255},
                 {"&H7FFF", 32767},
                 {"&H8000", -32768},
                 {"&H10000", 65536},
                 {"&HFFFFFFFF", -1},
                 {"&H80000000", -2147483648.0},
                 {"&H123456789", 4886718345.0},
                 {"&O17", 15},
                 {"&o177777", -1},
                 {"&17", 15},
                 {"&H", 0},
                 {"&", 0},
                 {"&9", 0},
                 {"&HFFz", 255},
                 {"&O78", 7},
                 {"& H 1 0", 16}});
}

TEST(ReadNumber, MagnitudesOutsideDoubleRangeBecomeInfiniteOrZero) {
    EXPECT_EQ(readNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(readNumber("-1e99999999999999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(readNumber("1e-400"), 0.0);
    EXPECT_EQ(readNumber("0.000000000000000000001e-400"), 0.0);
    EXPECT_EQ(readNumber("1e39"), 1e39); // finite here; the driver refuses it as a float
    EXPECT_FALSE(std::signbit(readNumber("-0.0e5")));
}

} // namespace
