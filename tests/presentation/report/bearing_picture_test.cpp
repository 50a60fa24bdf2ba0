// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the bearing check on the footing over muck: its bands and
// texts, the spread lines from the base's edges to the soft layer's top with
// b + 2z·tanθ to the footing's scale, everything inside the area and no text
// over another.
#include "presentation/report/bearing_picture.h"

#include "presentation/calculation/calculation.h"
#include "presentation/files/input_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace settlement {
namespace {

Calculation example() {
    std::ifstream file(std::string(SETTLEMENT_EXAMPLES_DIR) + "/bearing-soft-layer.json");
    std::stringstream text;
    text << file.rdbuf();
    const InputFileResult read = readInputFile(text.str());
    return calculate({*read.boxes, read.codeMethod, read.project, read.bearing});
}

TEST(BearingPicture, BandsAndTheWidthAtTheSoftLayer) {
    const std::optional<BearingPicture> picture = bearingPicture(example());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->bands.size(), 2u);
    EXPECT_EQ(picture->bands[0].label, "持力层：第2层 黏性土，fa = 205.92 kPa");
    EXPECT_EQ(picture->bands[1].label, "软弱下卧层：第3层 淤泥和淤泥质土");
    EXPECT_DOUBLE_EQ(picture->bands[1].top, 3.0);
    EXPECT_EQ(picture->load, "Fk = 1350.00 kN，pk = 165.76 kPa");
    ASSERT_EQ(picture->spreads.size(), 1u);
    EXPECT_TRUE(picture->spreads[0].text.starts_with("b + 2z·tanθ = "));
    EXPECT_TRUE(picture->spreads[0].text.ends_with(" m"));
    EXPECT_EQ(picture->spreads[0].detail, "（z = 1.60 m，θ = 24.47°）");
}

TEST(BearingPicture, NoneWithoutTheCheckOrWhenRefused) {
    Calculation run = example();
    run.bearing.reset();
    EXPECT_FALSE(bearingPicture(run));
    Calculation refused = example();
    refused.bearing->refused = BearingRefusal{};
    EXPECT_FALSE(bearingPicture(refused));
}

bool overlap(const SketchShape& a, const SketchShape& b) {
    return a.points[0].x < b.points[1].x && b.points[0].x < a.points[1].x &&
           a.points[0].y < b.points[1].y - 1e-9 && b.points[0].y < a.points[1].y - 1e-9;
}

TEST(BearingPicture, LayoutToScaleInsideTheAreaTextsApart) {
    const BearingPicture picture = *bearingPicture(example());
    const SketchArea area{10, 20, 600, bearingPictureHeight(600)};
    const SketchLayout layout = bearingPictureLayout(picture, area, 14);
    std::vector<const SketchShape*> texts;
    const SketchShape* footing = nullptr;
    std::vector<const SketchShape*> lines;
    for (const SketchShape& s : layout.shapes) {
        for (const SketchPoint& p : s.points) {
            EXPECT_GE(p.x, area.left - 1e-9);
            EXPECT_LE(p.x, area.left + area.width + 1e-9);
            EXPECT_GE(p.y, area.top - 1e-9);
            EXPECT_LE(p.y, area.top + area.height + 1e-9);
        }
        if (s.kind == SketchShape::Kind::Text)
            texts.push_back(&s);
        if (s.kind == SketchShape::Kind::Rectangle && s.fill == SketchFill::Footing && !footing)
            footing = &s;
        if (s.kind == SketchShape::Kind::Line)
            lines.push_back(&s);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(overlap(*texts[i], *texts[j]))
                << texts[i]->text << " / " << texts[j]->text;
    }
    // Drawn after every line and rectangle, so that nothing covers them.
    EXPECT_EQ(layout.shapes.back().kind, SketchShape::Kind::Text);
    ASSERT_TRUE(footing);
    const double baseY = footing->points[1].y;
    const double b = footing->points[1].x - footing->points[0].x;
    // The spread lines leave the base's edges; the mark at the soft layer's
    // top is b + 2z·tanθ to the footing's scale.
    const double spread = 2 * picture.spreads[0].halfTop;
    const auto mark = std::find_if(lines.begin(), lines.end(), [&](const SketchShape* s) {
        return s->pen == SketchPen::Thick && s->points[0].y == s->points[1].y &&
               s->points[0].y > baseY;
    });
    ASSERT_NE(mark, lines.end());
    EXPECT_NEAR(((*mark)->points[1].x - (*mark)->points[0].x) / b, spread / picture.b, 1e-9);
    const auto fromEdge = std::count_if(lines.begin(), lines.end(), [&](const SketchShape* s) {
        return s->points[0].y == baseY &&
               (s->points[0].x == footing->points[0].x || s->points[0].x == footing->points[1].x);
    });
    EXPECT_EQ(fromEdge, 2);
}

} // namespace
} // namespace settlement
