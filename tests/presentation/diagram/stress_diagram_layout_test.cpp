// SPDX-License-Identifier: GPL-3.0-or-later
// Where the stress diagram puts its texts, for footings that crowd it: every
// text inside the frame, none on another, none crossed by a curve or a line,
// the titles and the legend always there. Texts are measured with a fixed
// metric close to the diagram's font (6 px a Latin letter, 12 px a Chinese
// character or a sign, 15 px a line).
#include "presentation/diagram/stress_diagram_layout.h"

#include "tests/support/recorded_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace settlement::diagram {
namespace {

using namespace settlement::testing;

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

struct Footing {
    const char* name;
    std::vector<std::pair<int, std::string>> edits;
    // A change to the model after the run, for what no typed footing gives.
    std::function<void(StressDiagramModel&)> adjust;
};

StressDiagramModel modelOf(const Footing& footing) {
    RecordedRun recorded;
    for (const auto& [box, text] : footing.edits)
        recorded.box(box) = text;
    StressDiagramModel model = stressDiagramModel(recorded.compute().records);
    if (footing.adjust)
        footing.adjust(model);
    return model;
}

std::string describe(const PlacedLabel& label) {
    std::ostringstream out;
    out << "\"" << label.text << "\" at " << label.box.left << "," << label.box.top << " "
        << label.box.width << "x" << label.box.height;
    return out.str();
}

std::vector<Segment> segmentsOf(const StressDiagramLayout& layout) {
    std::vector<Segment> segments = layout.lines;
    for (const auto* curves :
         {&layout.selfWeightCurves, &layout.additionalCurves, &layout.settlementCurves})
        for (const std::vector<Point>& run : *curves)
            for (std::size_t i = 0; i + 1 < run.size(); ++i)
                segments.push_back(Segment{run[i], run[i + 1]});
    for (const PlacedLabel& label : layout.labels)
        if (label.leader)
            segments.push_back(*label.leader);
    return segments;
}

bool hasLabel(const StressDiagramLayout& layout, std::string_view text) {
    for (const PlacedLabel& label : layout.labels)
        if (label.text == text)
            return true;
    return false;
}

const Footing kFootings[] = {
    {"worked example (water table at the base)", {}, {}},
    {"water table above the base", {{kWaterTableBox, "0.5"}}, {}},
    {"water table low, in the diagram", {{kWaterTableBox, "6.3"}}, {}},
    {"water table just under the base", {{kWaterTableBox, "1.6"}}, {}},
    {"no groundwater", {{kWaterTableBox, "-1"}}, {}},
    {"99 sublayers", {{kBaseDepthBox, "1.0"}, {thicknessBox(5), "64.8"}}, {}},
    {"heavy load", {{kLoadBox, "2000"}}, {}},
    {"very heavy load", {{kLoadBox, "8000"}}, {}},
    {"light load", {{kLoadBox, "60"}}, {}},
    {"l different from b", {{kBaseLengthBox, "6"}, {kBaseWidthBox, "1.5"}}, {}},
    {"reference lines close together",
     {},
     [](StressDiagramModel& model) {
         model.references[1].depth = model.references[0].depth + 0.05;
     }},
    {"reference lines on one depth",
     {{kLoadBox, "300"}},
     [](StressDiagramModel& model) { model.references[1] = model.references[0]; }},
    {"base below the profile", {{kBaseDepthBox, "25"}}, {}},
};

const Box kFrames[] = {
    {0, 0, 560, 420},   // the smallest window
    {0, 0, 640, 500},   // the report's page
    {0, 0, 800, 600},   // the window as it opens
    {0, 0, 1200, 936},  // the picture in the editable copy
    {20, 300, 700, 546} // drawn lower down a page
};

TEST(StressDiagramLayout, NoTextMeetsAnotherALineOrACurveAndAllLieInsideTheFrame) {
    for (const Footing& footing : kFootings) {
        const StressDiagramModel model = modelOf(footing);
        for (const Box& frame : kFrames) {
            SCOPED_TRACE(std::string(footing.name) + ", frame " + std::to_string(frame.width) +
                         "x" + std::to_string(frame.height));
            const StressDiagramLayout layout = stressDiagramLayout(model, frame, kMeasure);
            const std::vector<Segment> segments = segmentsOf(layout);
            const auto& labels = layout.labels;
            for (std::size_t i = 0; i < labels.size(); ++i) {
                EXPECT_TRUE(inside(labels[i].box, frame)) << describe(labels[i]);
                for (std::size_t k = i + 1; k < labels.size(); ++k)
                    EXPECT_FALSE(overlaps(labels[i].box, labels[k].box))
                        << describe(labels[i]) << " and " << describe(labels[k]);
                // A leader starts at the edge of its own text.
                for (const Segment& s : segments) {
                    EXPECT_FALSE(crosses(s, labels[i].box))
                        << describe(labels[i]) << " crossed by " << s.a.x << "," << s.a.y << " - "
                        << s.b.x << "," << s.b.y;
                }
                for (const Box& mark : layout.marks)
                    EXPECT_FALSE(overlaps(mark, labels[i].box)) << describe(labels[i]);
            }
        }
    }
}

TEST(StressDiagramLayout, TitlesTagsAndALegendOfWhatIsDrawn) {
    for (const Footing& footing : kFootings) {
        const StressDiagramModel model = modelOf(footing);
        SCOPED_TRACE(footing.name);
        // The window as it opens: at the smallest size a crowded diagram
        // may leave out a reference tag (the legend names the line).
        const StressDiagramLayout layout = stressDiagramLayout(model, kFrames[2], kMeasure);
        EXPECT_TRUE(hasLabel(layout, caption(model)));
        EXPECT_TRUE(hasLabel(layout, waterTableCaption(model)));
        if (model.points.size() < 2) {
            EXPECT_TRUE(hasLabel(layout, kNothingToDraw));
            EXPECT_EQ(layout.labels.size(), 3u);
            continue;
        }
        for (std::string_view title : {kSelfWeightTitle, kAdditionalTitle, kUnitWeightTitle})
            EXPECT_TRUE(hasLabel(layout, title)) << title;
        EXPECT_TRUE(hasLabel(layout, settlementTitle(model)));
        EXPECT_EQ(hasLabel(layout, kWaterTableName) && layout.hasWaterSign,
                  model.waterTable == WaterTableMark::InDiagram);
        for (std::size_t i = 0; i < model.references.size(); ++i) {
            EXPECT_EQ(hasLabel(layout, kReferenceTags[i]), model.references[i].reached);
            EXPECT_EQ(hasLabel(layout, referenceLabel(model, i)), model.references[i].reached);
        }
        // One stroke for each entry of the legend, in its order.
        std::vector<Mark> strokes;
        for (const PlacedLabel& label : layout.labels)
            if (label.stroke)
                strokes.push_back(*label.stroke);
        std::vector<Mark> legend;
        for (const LegendEntry& entry : legendEntries(model))
            legend.push_back(entry.mark);
        EXPECT_EQ(strokes, legend);
        // The values at the base stand beside both curves.
        EXPECT_TRUE(hasLabel(layout, stressValue(model.points[0].additionalStress)));
        EXPECT_TRUE(hasLabel(layout, stressValue(model.points[0].selfWeightStress)));
    }
}

TEST(StressDiagramLayout, ASegmentCrossesARectangleOnlyThroughItsInside) {
    const Box box{10, 10, 20, 10};
    const struct {
        Segment segment;
        bool crosses;
    } cases[] = {
        {{{0, 15}, {40, 15}}, true},  // straight through
        {{{15, 0}, {15, 12}}, true},  // ends inside
        {{{0, 10}, {40, 10}}, false}, // along the top edge
        {{{0, 9}, {40, 9}}, false},   // just above
        {{{0, 0}, {10, 10}}, false},  // to a corner
        {{{0, 30}, {40, 0}}, true},   // slanting through
        {{{31, 0}, {31, 30}}, false}, // beside it
    };
    for (const auto& c : cases)
        EXPECT_EQ(crosses(c.segment, box), c.crosses)
            << c.segment.a.x << "," << c.segment.a.y << " - " << c.segment.b.x << ","
            << c.segment.b.y;
    EXPECT_TRUE(overlaps(box, Box{29, 19, 5, 5}));
    EXPECT_FALSE(overlaps(box, Box{30, 10, 5, 5})); // side by side
    EXPECT_TRUE(inside(Box{10, 10, 20, 10}, box));
    EXPECT_FALSE(inside(Box{9, 10, 20, 10}, box));
}

} // namespace
} // namespace settlement::diagram
