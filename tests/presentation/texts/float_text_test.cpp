// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts of the WebAssembly build (fmt's digits, strtof and strtod)
// against the standard library's <charconv> of the native build: they must
// agree on every value, or the browser would show other figures.
#include "calc/parse_decimal.h"
#include "presentation/texts/float_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace settlement::float_text {
namespace {

// Bit patterns spread over every exponent, and the values where shortest
// digits are most delicate: powers of two, their neighbours, the ends of the
// range and the subnormals.
std::vector<float> sampleFloats(int count) {
    std::vector<float> values{0.0f,
                              -0.0f,
                              1.0f,
                              0.1f,
                              17.392384f,
                              1e20f,
                              1e-7f,
                              16777216.0f,
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::denorm_min()};
    for (int e = -149; e <= 127; ++e) {
        const float power = std::ldexp(1.0f, e);
        values.insert(values.end(), {power, std::nextafter(power, 0.0f),
                                     std::nextafter(power, std::numeric_limits<float>::max())});
    }
    std::mt19937 random(20240518);
    for (int i = 0; i < count; ++i) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value))
            values.push_back(value);
    }
    // Figures like those of a calculation: a few decimals, a few digits.
    std::uniform_real_distribution<double> figure(-5000.0, 5000.0);
    for (int i = 0; i < count; ++i)
        values.push_back(static_cast<float>(std::round(figure(random) * 1000.0) / 1000.0));
    return values;
}

TEST(FloatText, ShortestTextsOfFloatsAgreeWithCharconv) {
    for (const float value : sampleFloats(300000)) {
        ASSERT_EQ(portable::scientific(value), scientific(value))
            << std::bit_cast<std::uint32_t>(value);
        ASSERT_EQ(portable::fixed(value), fixed(value)) << std::bit_cast<std::uint32_t>(value);
        ASSERT_EQ(portable::shortest(value), shortest(value))
            << std::bit_cast<std::uint32_t>(value);
    }
}

TEST(FloatText, ShortestTextsOfDoublesAgreeWithCharconv) {
    std::vector<double> values{0.0,
                               20.0,
                               0.4,
                               3.14,
                               1e21,
                               1e22,
                               123456789012.0,
                               1e-5,
                               0.0001,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::denorm_min()};
    std::mt19937_64 random(20240519);
    for (int i = 0; i < 200000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value))
            values.push_back(value);
    }
    for (int e = -30; e <= 30; ++e)
        values.push_back(std::pow(10.0, e));
    for (const double value : values)
        ASSERT_EQ(portable::shortest(value), shortest(value))
            << std::bit_cast<std::uint64_t>(value);
}

// Figures computed in double, written with a number of decimals or of
// significant digits as printf writes them in the C locale: rounded from the
// exact binary value, an exact half to the even digit.
struct Rounded {
    double value;
    int places;
    const char* decimals;
    const char* significant;
};
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr Rounded kRounded[] = {
    {0.125, 2, "0.12", "0.12"}, // an exact half: to the even digit
    {0.375, 2, "0.38", "0.38"},
    {2.5, 0, "2", "2"},
    {3.5, 0, "4", "4"},
    {-2.5, 0, "-2", "-2"},
    {1.005, 2, "1.00", "1"}, // 1.00499999999999989…
    {2.675, 2, "2.67", "2.7"},
    {-0.001, 2, "-0.00", "-0.001"},
    {173.9, 1, "173.9", "2e+02"},
    {0.2, 3, "0.200", "0.2"},
    {12.5, 6, "12.500000", "12.5"},
    {1.23e-05, 6, "0.000012", "1.23e-05"},
    {9.999e-05, 3, "0.000", "0.0001"},
    {1234567, 6, "1234567.000000", "1.23457e+06"},
    {1e6, 6, "1000000.000000", "1e+06"},
    {1e21, 1, "1000000000000000000000.0", "1e+21"},
    {kInf, 2, "inf", "inf"},
    {-kInf, 2, "-inf", "-inf"},
};

TEST(FloatText, DecimalsAndSignificantDigitsAsTheCLocalePrintsThem) {
    for (const Rounded& r : kRounded) {
        EXPECT_EQ(decimals(r.value, r.places), r.decimals) << r.value;
        EXPECT_EQ(portable::decimals(r.value, r.places), r.decimals) << r.value;
        EXPECT_EQ(significant(r.value, r.places), r.significant) << r.value;
        EXPECT_EQ(portable::significant(r.value, r.places), r.significant) << r.value;
    }
    EXPECT_EQ(decimals(std::nan(""), 2), "nan");
    EXPECT_EQ(portable::decimals(std::nan(""), 2), "nan");
}

TEST(FloatText, DecimalsAndSignificantDigitsAgreeWithCharconv) {
    std::vector<double> values{0.0,  -0.0, 0.5,  0.05,  0.005,
                               1e-7, 1e15, 1e17, 1e300, std::numeric_limits<double>::denorm_min()};
    std::mt19937_64 random(20240521);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value) && std::fabs(value) < 1e40)
            values.push_back(value);
    }
    // Figures like those of a calculation, and halves at every decimal.
    std::uniform_real_distribution<double> figure(-5000.0, 5000.0);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(figure(random));
        values.push_back((std::round(figure(random) * 1000.0) + 0.5) / 1000.0);
    }
    for (const double value : values) {
        for (int places = 0; places <= 6; ++places) {
            ASSERT_EQ(portable::decimals(value, places), decimals(value, places))
                << std::bit_cast<std::uint64_t>(value) << " " << places;
            ASSERT_EQ(portable::significant(value, places + 1), significant(value, places + 1))
                << std::bit_cast<std::uint64_t>(value) << " " << places + 1;
        }
    }
}

TEST(FloatText, ReadingBackAgreesWithCharconv) {
    for (const float value : sampleFloats(100000)) {
        if (std::fabs(value) > 1e30f)
            continue; // fixed texts of 30 digits and more are never read back
        const std::string text = fixed(value);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(portable::readStored(text)),
                  std::bit_cast<std::uint32_t>(readStored(text)))
            << text;
        ASSERT_EQ(readStored(text), value) << text;
    }
    // Halfway cases and long digit strings, as the total's rounding writes them.
    for (const char* text :
         {"17.39", "0.005", "16777217", "1.00000005960464477539062", "3.4028235677973366e38",
          "0.000000000000000000000000000000000000011754942"})
        EXPECT_EQ(std::bit_cast<std::uint32_t>(portable::readStored(text)),
                  std::bit_cast<std::uint32_t>(readStored(text)))
            << text;
}

// What readNumber hands over: "digits[.digits]e[-]digits". Both ways give
// the same double, and the same verdict where the text leaves the range.
TEST(FloatText, DecimalsReadAlikeByCharconvAndStrtod) {
    std::vector<std::string> texts{"640e0",
                                   "1.2e0",
                                   "0.850e0",
                                   "1e308",
                                   "1e309",
                                   "1e-320",
                                   "1e-400",
                                   "2.2250738585072014e-308",
                                   "9.9999999999999999e22",
                                   "123456789012345678901234567890e-10",
                                   "0.1e-3"};
    std::mt19937 random(20240520);
    std::uniform_int_distribution<int> digit(0, 9), length(1, 25), exponent(-330, 330);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        const int n = length(random);
        const int point = std::uniform_int_distribution<int>(0, n)(random);
        for (int k = 0; k < n; ++k) {
            if (k == point && k > 0)
                text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        texts.push_back(text + "e" + std::to_string(i % 4 == 0 ? exponent(random) : i % 40 - 20));
    }
    for (const std::string& text : texts) {
        const ParsedDecimal viaCharconv = parseDecimal(text);
        const ParsedDecimal viaStrtod = parseDecimalWithStrtod(text);
        const bool subnormal =
            viaStrtod.value != 0 && std::fabs(viaStrtod.value) < std::numeric_limits<double>::min();
        if (viaCharconv.outOfRange || viaStrtod.outOfRange) {
            // Out of range one way: infinite or (as a 32-bit value) zero both ways.
            EXPECT_TRUE(viaStrtod.outOfRange || subnormal) << text;
            EXPECT_EQ(static_cast<float>(viaStrtod.value) == 0, std::isfinite(viaStrtod.value))
                << text;
            continue;
        }
        ASSERT_EQ(std::bit_cast<std::uint64_t>(viaCharconv.value),
                  std::bit_cast<std::uint64_t>(viaStrtod.value))
            << text;
    }
}

} // namespace
} // namespace settlement::float_text
