// SPDX-License-Identifier: GPL-3.0-or-later
// The s–t curve's layout on examples/consolidation.json: round ticks on a
// linear and a log time axis, both methods' curves inside the plot and
// settling toward their dashed asymptotes, the times asked for marked on
// them, and no two texts meeting or leaving the frame at any size.
#include "presentation/calculation/calculation.h"
#include "presentation/diagram/settlement_time_layout.h"
#include "presentation/files/input_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace settlement::diagram {
namespace {

constexpr double kLetter = 6;
constexpr double kLine = 15;

double fixedWidth(std::string_view text) {
    double width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80)
            continue; // inside a character
        width += byte >= 0xE2 ? 2 * kLetter : kLetter;
    }
    return width;
}

const TextMeasure kMeasure{fixedWidth, kLine};

const ConsolidationResult& example() {
    static const ConsolidationResult result = [] {
        const InputFileResult file =
            loadInputFile(std::string(SETTLEMENT_EXAMPLES_DIR) + "/consolidation.json");
        return *calculate({*file.boxes, file.codeMethod, file.project, file.consolidation})
                    .consolidation;
    }();
    return result;
}

void expectTextsApartAndInside(const SettlementTimeLayout& layout) {
    for (std::size_t i = 0; i < layout.texts.size(); ++i) {
        const TimeText& a = layout.texts[i];
        EXPECT_TRUE(inside(a.box, layout.frame)) << a.text;
        for (std::size_t j = i + 1; j < layout.texts.size(); ++j)
            EXPECT_FALSE(overlaps(a.box, layout.texts[j].box))
                << a.text << " | " << layout.texts[j].text;
    }
}

bool inPlot(const Point& p, const Box& plot) {
    constexpr double kEdge = 1e-9;
    return p.x >= plot.left - kEdge && p.x <= plot.right() + kEdge && p.y >= plot.top - kEdge &&
           p.y <= plot.bottom() + kEdge;
}

TEST(SettlementTimeLayout, TextsApartAndInsideTheFrameAtEverySizeOnBothAxes) {
    for (const bool log : {false, true}) {
        for (const Box frame : {Box{0, 0, 640, 400}, Box{10, 20, 360, 240}, Box{0, 0, 260, 150}}) {
            SCOPED_TRACE(std::to_string(frame.width) + (log ? " log" : " linear"));
            const SettlementTimeLayout layout =
                settlementTimeLayout(example(), frame, kMeasure, log);
            EXPECT_EQ(layout.logAxis, log);
            EXPECT_GE(layout.timeTicks.size(), 2U);
            EXPECT_GE(layout.settlementTicks.size(), 2U);
            expectTextsApartAndInside(layout);
            ASSERT_EQ(layout.curves.size(), 2U);
            for (const TimeCurve& curve : layout.curves) {
                for (std::size_t i = 0; i < curve.points.size(); ++i) {
                    EXPECT_TRUE(inPlot(curve.points[i], layout.plot));
                    if (i > 0) { // later, and settled at least as far
                        EXPECT_GT(curve.points[i].x, curve.points[i - 1].x);
                        EXPECT_GE(curve.points[i].y, curve.points[i - 1].y);
                    }
                }
                // Settling toward its final settlement, never past it.
                EXPECT_LE(curve.points.back().y, curve.asymptote.a.y + 1e-9);
                EXPECT_DOUBLE_EQ(curve.asymptote.a.y, layout.y(curve.sFinal));
            }
            EXPECT_EQ(layout.legendStrokes.size(), 3U);
        }
    }
}

TEST(SettlementTimeLayout, RoundTicksOnTheLinearAxis) {
    const SettlementTimeLayout layout =
        settlementTimeLayout(example(), {0, 0, 640, 400}, kMeasure, false);
    // Past the latest t99 (2.690467 a) and the latest time asked for (5 a).
    EXPECT_EQ(layout.tMin, 0);
    EXPECT_EQ(layout.tMax, 5);
    EXPECT_EQ(layout.timeTicks, (std::vector<double>{0, 1, 2, 3, 4, 5}));
    // Past the code method's 214.054658 mm.
    EXPECT_EQ(layout.sMax, 250);
    EXPECT_EQ(layout.settlementTicks, (std::vector<double>{0, 50, 100, 150, 200, 250}));
    EXPECT_EQ(layout.curves[0].name, "分层总和法");
    EXPECT_EQ(layout.curves[1].name, "规范法");
    // The times asked for (0.25, 1, 5 a) on each curve at s(t): the
    // layer-wise total 151.3909 mm at one year.
    ASSERT_EQ(layout.curves[0].timeMarks.size(), 3U);
    EXPECT_DOUBLE_EQ(layout.curves[0].timeMarks[1].x, layout.x(1));
    EXPECT_NEAR(layout.curves[0].timeMarks[1].y, layout.y(151.3909), layout.plot.height * 1e-6);
    // At 5 a both curves lie within 1 % of their asymptotes.
    for (const TimeCurve& curve : layout.curves)
        EXPECT_NEAR(curve.points.back().y, curve.asymptote.a.y, 0.01 * layout.plot.height);
}

TEST(SettlementTimeLayout, DecadesOnTheLogAxis) {
    const SettlementTimeLayout layout =
        settlementTimeLayout(example(), {0, 0, 640, 400}, kMeasure, true);
    // From the decade below a hundredth of t99 to the decade above 5 a.
    EXPECT_DOUBLE_EQ(layout.tMin, 0.01);
    EXPECT_DOUBLE_EQ(layout.tMax, 10);
    ASSERT_EQ(layout.timeTicks.size(), 4U);
    for (std::size_t i = 0; i < layout.timeTicks.size(); ++i)
        EXPECT_DOUBLE_EQ(layout.timeTicks[i], std::pow(10.0, static_cast<double>(i) - 2));
    // Equal ratios at equal distances.
    EXPECT_NEAR(layout.x(0.1) - layout.x(0.01), layout.x(10) - layout.x(1), 1e-9);
    EXPECT_EQ(layout.curves[0].timeMarks.size(), 3U);
}

TEST(SettlementTimeLayout, NoCurveWhenRefused) {
    ConsolidationResult refused = example();
    refused.refused = ConsolidationRefusal{ConsolidationRefusalKind::Degree, 0};
    const SettlementTimeLayout layout =
        settlementTimeLayout(refused, {0, 0, 640, 400}, kMeasure, false);
    EXPECT_TRUE(layout.curves.empty());
    expectTextsApartAndInside(layout);
}

} // namespace
} // namespace settlement::diagram
