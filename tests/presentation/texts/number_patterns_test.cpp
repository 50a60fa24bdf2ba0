// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/tables/result_columns.h"
#include "presentation/texts/number_patterns.h"

#include <gtest/gtest.h>

#include <limits>

namespace settlement {
namespace {

using namespace patterns;

// A value and its text as the results show it.
struct Shown {
    // Held as float, so each case tests the float nearest the written literal, and the expected
    // text is what the pattern must give for that float.
    float value;
    const char* text;
};

// The cases cover rounding at half a hundredth (0.125f gives "0.13"), a negative that rounds to
// zero and loses its minus (-0.001f gives "0.00") against one that keeps it (-0.005f gives
// "-0.01"), a carry into a new digit (9.999f gives "10.00"), and a large value written out in full
// with no exponent.
TEST(NumberPatterns, TwoDecimals) {
    const Shown cases[] = {{0, "0.00"},
                           {0.8f, "0.80"},
                           {1234.5f, "1234.50"},
                           {-3.14159f, "-3.14"},
                           {1.005f, "1.01"},
                           {1.0049f, "1.00"},
                           {0.125f, "0.13"},
                           {-0.001f, "0.00"},
                           {-0.005f, "-0.01"},
                           {9.999f, "10.00"},
                           {3e20f, "300000000000000000000.00"},
                           {1e-30f, "0.00"}};
    // Streaming the value names the failing case in gtest's output.
    for (const Shown& c : cases)
        EXPECT_EQ(fixed2(c.value), c.text) << c.value;
}

// fixed3 rounds to thousandths, and a negative that rounds to zero shows no minus: -0.0004f gives
// "0.000".
TEST(NumberPatterns, ThreeDecimals) {
    const Shown cases[] = {
        {1, "1.000"}, {0.6366f, "0.637"}, {0.0044421661f, "0.004"}, {-0.0004f, "0.000"}};
    for (const Shown& c : cases)
        EXPECT_EQ(fixed3(c.value), c.text) << c.value;
}

// grouped2 drops the zero before the point (0.5 gives ".50", -0.5 gives "-.50") and puts a comma
// every three digits after rounding, so 999.999f becomes "1,000.00".
TEST(NumberPatterns, GroupedWithoutALeadingZero) {
    const Shown cases[] = {{0, ".00"},
                           {0.5f, ".50"},
                           {21.6000061f, "21.60"},
                           {1234.5f, "1,234.50"},
                           {1234567, "1,234,567.00"},
                           {-1234.5f, "-1,234.50"},
                           {-0.5f, "-.50"},
                           {-0.001f, ".00"},
                           {999.999f, "1,000.00"},
                           {123456, "123,456.00"}};
    for (const Shown& c : cases)
        EXPECT_EQ(grouped2(c.value), c.text) << c.value;
}

// totalText rounds to hundredths, then strips trailing zeros and a bare point: 12.3f gives "12.3"
// and 20 gives "20"; ±0.004f rounds to zero and shows plain "0".
TEST(NumberPatterns, TotalIsTheRoundedValueWithoutTrailingZeros) {
    const Shown cases[] = {{17.3923836f, "17.39"},
                           {12.3456f, "12.35"},
                           {12.3f, "12.3"},
                           {20, "20"},
                           {0.456f, "0.46"},
                           {1234.567f, "1234.57"},
                           {0, "0"},
                           {0.004f, "0"},
                           {-0.004f, "0"},
                           {-2.5f, "-2.5"},
                           {63.8259315f, "63.83"}};
    for (const Shown& c : cases)
        EXPECT_EQ(totalText(c.value), c.text) << c.value;
    // The comparison is exact, so roundedTotal must land on the very float the literal 17.39f
    // gives.
    EXPECT_EQ(roundedTotal(17.3923836f), 17.39f);
}

// Infinities and NaN give fixed words in place of digits, and infinity keeps its sign, in every
// pattern.
TEST(NumberPatterns, NonFiniteValuesStayReadable) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(fixed2(inf), "∞");
    EXPECT_EQ(fixed3(-inf), "-∞");
    EXPECT_EQ(grouped2(nan), "NaN");
    EXPECT_EQ(totalText(-inf), "-∞");
    EXPECT_EQ(totalText(nan), "NaN");
}

TEST(ResultRows, TextsOfTheBaseRowAndOfAPointRow) {
    const RowTexts base = baseRowTexts({21.6000061f, 1234.5f});
    EXPECT_EQ(base, (RowTexts{"0", "0", "", "21.60", "1,234.50", "1.000", "", "", "", "", "", ""}));
    const PointRow one{1,           0.800000012f, 0.800000012f, 28.0000057f,
                       1234.5f,     0.800126851f, 24.8000069f,  146.170288f,
                       170.970291f, 1.12800002f,  0.931126714f, 7.40125275f};
    EXPECT_EQ(pointRowTexts(one),
              (RowTexts{"1", "0.80", "0.80", "28.00", "1234.50", "0.800", "24.80", "146.17",
                        "170.97", "1.128", "0.931", "7.40"}));
}

} // namespace
} // namespace settlement
