// SPDX-License-Identifier: GPL-3.0-or-later
// a1-2 and Es1-2 of a typed curve (GB 50007-2011 §4.2.6).
#include "calc/compressibility.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace settlement {
namespace {

// One typed curve. e100 and e200 are the texts at 100 and 200 kPa. An empty a12 means
// compressibilityOf is expected to give nothing.
struct Case {
    const char* what;
    std::string e100;
    std::string e200;
    std::optional<double> a12;  // MPa⁻¹
    std::optional<double> es12; // MPa
};

// The case's e100 and e200 take the third and fourth places of the six void ratios. The other four
// are fixed and do not enter a1-2.
LayerTexts curve(const Case& c) {
    LayerTexts layer;
    layer.voidRatios = {"0.950", "0.900", c.e100, c.e200, "0.780", "0.760"};
    return layer;
}

// For the clay, a12 = (0.850 − 0.800)/0.1 = 0.5 MPa⁻¹ and Es = (1 + 0.850)/0.5 = 3.7 MPa. For the
// sand, a12 = 0.012/0.1 = 0.12. A blank or spaced text, an equal pair or a rising pair all give no
// figures.
TEST(Compressibility, OfTypedCurves) {
    const Case cases[] = {
        {"a clay", "0.850", "0.800", 0.5, 3.7},
        {"a sand", "0.700", "0.688", 0.12, 1.7 / 0.12},
        {"read as a box reads it", "0.850o", "0.800", 0.5, 3.7},
        {"e200 blank", "0.850", "", std::nullopt, std::nullopt},
        {"e100 blank", " ", "0.800", std::nullopt, std::nullopt},
        {"no fall from 100 to 200 kPa", "0.800", "0.800", std::nullopt, std::nullopt},
        {"a curve that rises", "0.800", "0.850", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Compressibility> figures = compressibilityOf(curve(c));
        // Whether figures exist must match the expectation before any value is read. The refused
        // cases then skip the comparisons.
        ASSERT_EQ(figures.has_value(), c.a12.has_value());
        if (!figures)
            continue;
        // e kept in 32 bits: the figures agree with the decimals to a few ulps
        // of a float.
        EXPECT_NEAR(figures->a12, *c.a12, 1e-6);
        // Es divides by a12, which magnifies the float error of e. Its tolerance is therefore
        // wider than that of a12.
        EXPECT_NEAR(figures->es12, *c.es12, 1e-4);
    }
}

// The expected values are built from the float-rounded void ratios. This lets the equality be
// exact: a12 is the difference over 0.1, and Es is (1 + e100)/a12.
TEST(Compressibility, ComputedFromTheStoredVoidRatios) {
    LayerTexts layer;
    layer.voidRatios[kVoidRatioAt100] = "0.85";
    layer.voidRatios[kVoidRatioAt200] = "0.8";
    const double a12 = (double(0.85f) - double(0.8f)) / 0.1;
    EXPECT_EQ(compressibilityOf(layer)->a12, a12);
    EXPECT_EQ(compressibilityOf(layer)->es12, (1 + double(0.85f)) / a12);
}

} // namespace
} // namespace settlement
