// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/read_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using settlement::readNumber;

namespace {

// A text typed into a box and the number read from it.
struct Reading {
    const char* text;
    double expected;
};

// Each case is traced by its text and compared exactly, with no tolerance.
void expectReads(std::initializer_list<Reading> cases) {
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNumber(c.text), c.expected);
    }
}

// Reading stops at the first character that cannot continue a number, and what was read so far is
// kept. Blanks are skipped even between the sign and digits. D works like E as the exponent
// letter. An exponent with no digits is dropped, and an exponent's digits stop at a point, so
// "1.5e1.2" reads 15.
TEST(ReadNumber, ReadsTheLongestNumberAtTheStart) {
    expectReads({{"3.2", 3.2},  {"1 2", 12},  {"3.2m", 3.2},   {"1,5", 1},     {"1.2.3", 1.2},
                 {"2E1", 20},   {".5", 0.5},  {"-1", -1},      {"-0", 0},      {"abc", 0},
                 {"", 0},       {"+7", 7},    {"1e", 1},       {"1e+", 1},     {"2d2", 200},
                 {"2D-1", 0.2}, {"\t4\n", 4}, {"- 1", -1},     {"1.", 1},      {".", 0},
                 {"-", 0},      {"e5", 0},    {"0.850", 0.85}, {"5e-1x", 0.5}, {"1.5e1.2", 15}});
}

// Digits with a point, as most boxes hold them, read exactly as the same
// text read the general way (a blank in front takes that way).
TEST(ReadNumber, PlainDecimalsReadAsTheGeneralWayReadsThem) {
    std::vector<std::string> texts{"0",
                                   "3.2",
                                   "0.850",
                                   "64.8",
                                   ".5",
                                   "5.",
                                   "1.19",
                                   "20.7",
                                   "0.1",
                                   "00.0",
                                   "0.30",
                                   "17.3923836",
                                   "123456789012345",
                                   "0.00000000000001",
                                   "999999999999999",
                                   "1234567890123456"};
    // Generates 20000 more texts: i·7919 mod 1000003, with a point inserted at position (i mod 7)
    // mod (length + 1). For example, i = 3 gives 23757 with the point at 3, so "237.57". Points
    // thus land at the front, inside or at the end.
    for (int i = 0; i < 20000; ++i) {
        std::string digits = std::to_string(static_cast<long long>(i) * 7919 % 1000003);
        digits.insert(static_cast<std::size_t>(i % 7) % (digits.size() + 1), ".");
        texts.push_back(digits);
    }
    for (const std::string& text : texts) {
        const settlement::NumberReading plain = settlement::readNumberInFull(text);
        const settlement::NumberReading general = settlement::readNumberInFull(" " + text);
        // The bits are compared, so the sign of zero and the last rounded bit must both agree.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(plain.value),
                  std::bit_cast<std::uint64_t>(general.value))
            << text;
        EXPECT_EQ(plain.fit, settlement::NumberFit::Whole) << text;
    }
}

TEST(ReadNumber, ReadsFullWidthFormsLikeAscii) {
    // Full-width digits, signs and points read like ASCII. The ideographic full stop also serves
    // as a decimal point, and an ideographic space is skipped. Text with no digits reads 0.
    expectReads({{"－１", -1},
                 {"１．５", 1.5},
                 {"＋２", 2},
                 {"3\xE3\x80\x80"
                  "2",
                  32}, // ideographic space inside
                 {"３.２ｍ", 3.2},
                 {"1。2", 1.2},
                 {"１。５", 1.5},
                 {"1。2。3", 1.2},
                 {"。5", 0.5},
                 {"地下", 0}});
}

TEST(ReadNumber, ReadsRadixIntegers) {
    // &H is hex; &O, or a bare &, is octal. Values that fit 16 bits read as signed 16-bit, so
    // &HFFFF is −1 and &H8000 is −32768. Those that fit 32 bits read as signed 32-bit. Wider ones
    // stay positive. The first invalid digit ends the number, as in &O78 → 7, and blanks are
    // skipped.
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
    // Overflow gives a signed infinity, and underflow gives 0, even after a leading run of zeros.
    EXPECT_EQ(readNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(readNumber("-1e99999999999999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(readNumber("1e-400"), 0.0);
    EXPECT_EQ(readNumber("0.000000000000000000001e-400"), 0.0);
    EXPECT_EQ(readNumber("1e39"), 1e39); // finite here; the driver refuses it as a float
    // A negative zero mantissa still reads as +0.
    EXPECT_FALSE(std::signbit(readNumber("-0.0e5")));
}

} // namespace

namespace {

using settlement::NumberFit;
using settlement::readNumberInFull;

// A box text, whether the reading takes all of it, and the number read.
struct FitCase {
    const char* text;
    NumberFit fit;
    double value;
};

TEST(ReadNumber, TellsWhetherTheWholeTextWasRead) {
    // Whole means the entire text was read, with blanks around it allowed. Empty means only
    // blanks, including the ideographic space. Partly means something was left over or nothing
    // numeric was read. A bare & reads octal but counts as Partly, unlike &o.
    const FitCase cases[] = {
        // Numbers as typed on purpose.
        {"640", NumberFit::Whole, 640},
        {" 1.2 ", NumberFit::Whole, 1.2},
        {"-1", NumberFit::Whole, -1},
        {"+7", NumberFit::Whole, 7},
        {"0.850", NumberFit::Whole, 0.85},
        {".5", NumberFit::Whole, 0.5},
        {"1.", NumberFit::Whole, 1},
        {"2E1", NumberFit::Whole, 20},
        {"2d-1", NumberFit::Whole, 0.2},
        {"1 2", NumberFit::Whole, 12},
        {"-0", NumberFit::Whole, 0},
        {"－１", NumberFit::Whole, -1},
        {"１．５", NumberFit::Whole, 1.5},
        {"1。2", NumberFit::Whole, 1.2},
        {"&HFFFF", NumberFit::Whole, -1},
        {"&o17", NumberFit::Whole, 15},
        // Nothing typed.
        {"", NumberFit::Empty, 0},
        {" \t", NumberFit::Empty, 0},
        {"\xE3\x80\x80", NumberFit::Empty, 0},
        // Mistyped: read as another number, or as 0.
        {"64o", NumberFit::Partly, 64},
        {"1,200", NumberFit::Partly, 1},
        {"6.4.0", NumberFit::Partly, 6.4},
        {"l.2", NumberFit::Partly, 0},
        {"六百四十", NumberFit::Partly, 0},
        {"640j", NumberFit::Partly, 640},
        {"3.2m", NumberFit::Partly, 3.2},
        {"1e", NumberFit::Partly, 1},
        {"1e+", NumberFit::Partly, 1},
        {"5e-1x", NumberFit::Partly, 0.5},
        {"-", NumberFit::Partly, 0},
        {".", NumberFit::Partly, 0},
        {"&H", NumberFit::Partly, 0},
        {"&HFFz", NumberFit::Partly, 255},
        {"&O78", NumberFit::Partly, 7},
        {"&17", NumberFit::Partly, 15},
        {"&", NumberFit::Partly, 0},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.text);
        const settlement::NumberReading reading = readNumberInFull(c.text);
        EXPECT_EQ(reading.fit, c.fit);
        EXPECT_EQ(reading.value, c.value);
        // Both functions give the same value for every case.
        EXPECT_EQ(reading.value, readNumber(c.text)); // one reading rule
    }
}

} // namespace
