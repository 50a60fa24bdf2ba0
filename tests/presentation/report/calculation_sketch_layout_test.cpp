// SPDX-License-Identifier: GPL-3.0-or-later
// The 计算简图's layout: depth to scale, the water table only when it is
// considered, and the texts right of the soil column, none over another and
// none outside the sketch, however thin and crowded the layers.
#include "presentation/report/calculation_sketch_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace settlement {
namespace {

constexpr double kWidth = 900;
constexpr double kLineHeight = 22;

// Stacks the layers from depth 0, each top being the previous bottom, so {3, 5} gives layers 0–3 m
// and 3–8 m and a bottom of 8 m; a water of std::nullopt means the water table is not considered.
CalculationSketch sketchOf(const std::vector<double>& thicknesses, std::optional<double> water) {
    CalculationSketch sketch;
    sketch.baseDepth = 1.2;
    sketch.load = "F = 640 kN";
    sketch.depth = "d = 1.2 m";
    sketch.size = "l × b = 2 m × 2 m";
    sketch.width = 2;
    sketch.waterTable = water;
    sketch.waterText = "地下水位 1.2 m";
    double top = 0;
    for (std::size_t i = 0; i < thicknesses.size(); ++i) {
        sketch.layers.push_back({top, top + thicknesses[i], "第" + std::to_string(i + 1) + "层",
                                 "h = " + std::to_string(thicknesses[i]) + " m，γ = 18 kN/m³"});
        top += thicknesses[i];
    }
    sketch.bottom = top;
    return sketch;
}

// The box starts at the origin, kWidth wide and as tall as sketchHeight gives for that width, so
// the texts test can check its bounds against that same height.
SketchLayout layoutOf(const CalculationSketch& sketch) {
    return calculationSketchLayout(sketch, {0, 0, kWidth, sketchHeight(sketch, kWidth)},
                                   kLineHeight);
}

// Keeps the Text shapes in layout order; the overlap test reads points[0] as a text's top-left
// corner and points[1] as its bottom-right corner.
std::vector<SketchShape> texts(const SketchLayout& layout) {
    std::vector<SketchShape> found;
    std::copy_if(layout.shapes.begin(), layout.shapes.end(), std::back_inserter(found),
                 [](const SketchShape& s) { return s.kind == SketchShape::Kind::Text; });
    return found;
}

TEST(CalculationSketchLayout, LayerBoundariesStandToScaleBelowTheGround) {
    const CalculationSketch sketch = sketchOf({3.2, 6, 0.7, 4, 8}, 1.2);
    const SketchLayout layout = layoutOf(sketch);
    std::vector<double> boundaries; // the thin lines across the whole soil column
    // A boundary is a thin horizontal line longer than 40% of the width (360 of 900), which leaves
    // out shorter thin lines.
    for (const SketchShape& s : layout.shapes)
        if (s.kind == SketchShape::Kind::Line && s.pen == SketchPen::Thin &&
            s.points[0].y == s.points[1].y && s.points[1].x - s.points[0].x > kWidth * 0.4)
            boundaries.push_back(s.points[0].y);
    ASSERT_EQ(boundaries.size(), 5u);
    // The ground is taken 2.5 line heights (55) below the top, and the scale comes from the
    // deepest boundary, so each boundary must sit in proportion: layer 1's bottom of 3.2 m lies
    // 3.2/21.9 of the way from the ground to the last boundary.
    const double ground = kLineHeight * 2.5;
    const double scale = (boundaries.back() - ground) / sketch.bottom;
    for (std::size_t i = 0; i < boundaries.size(); ++i)
        EXPECT_NEAR(boundaries[i], ground + sketch.layers[i].bottom * scale, 1e-9) << i;
}

TEST(CalculationSketchLayout, TheWaterTableIsDrawnOnlyWhenItIsConsidered) {
    const auto waterShapes = [](const SketchLayout& layout) {
        // Texts are counted by their ink and other shapes by their pen, so with water considered
        // three shapes carry it.
        return std::count_if(layout.shapes.begin(), layout.shapes.end(), [](const SketchShape& s) {
            return s.kind == SketchShape::Kind::Text
                       ? s.ink == SketchInk::Water
                       : s.pen == SketchPen::WaterDashed || s.pen == SketchPen::WaterOutline;
        });
    };
    EXPECT_EQ(waterShapes(layoutOf(sketchOf({3, 5}, 2.0))), 3); // line, mark, depth
    EXPECT_EQ(waterShapes(layoutOf(sketchOf({3, 5}, std::nullopt))), 0);
}

TEST(CalculationSketchLayout, TextsNeitherMeetNorLeaveTheSketch) {
    const std::vector<std::vector<double>> profiles = {
        {3.2, 6, 0.7, 4, 8},      // the worked example
        {20, 0.1, 0.1, 0.1, 0.1}, // thin layers crowded at the bottom
        {0.1, 0.1, 0.1, 0.1, 20}, // and at the top
        {0.05, 0.05, 0.05, 0.05, 0.05},
        {1},
    };
    // Every profile puts the water at 0.5 m, so its texts crowd the others in the thin top layers.
    for (const auto& profile : profiles) {
        const CalculationSketch sketch = sketchOf(profile, 0.5);
        const double height = sketchHeight(sketch, kWidth);
        const std::vector<SketchShape> placed = texts(layoutOf(sketch));
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const SketchPoint a = placed[i].points[0];
            const SketchPoint b = placed[i].points[1];
            // Only the vertical extent is held to 0 and the sketch height; x is not bounded here.
            EXPECT_GE(a.y, 0) << placed[i].text;
            EXPECT_LE(b.y, height) << placed[i].text << " of " << profile.size() << " layers";
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const SketchPoint c = placed[j].points[0];
                const SketchPoint d = placed[j].points[1];
                // Two boxes are apart when one lies wholly left of, right of, above or below the
                // other; edges that only touch count as apart because of <=.
                const bool apart = b.x <= c.x || d.x <= a.x || b.y <= c.y || d.y <= a.y;
                EXPECT_TRUE(apart) << placed[i].text << " meets " << placed[j].text;
            }
        }
    }
}

} // namespace
} // namespace settlement
