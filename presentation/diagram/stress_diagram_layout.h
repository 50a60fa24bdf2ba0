// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything of the stress diagram stands in a frame: the panels and
// their scales, the curves and lines as they are drawn, and a rectangle for
// every text, chosen so that no two texts meet, no text is crossed by a curve
// or a drawn line, and every text lies inside the frame. No toolkit: the
// window measures the texts in its font and passes the measure in, then draws
// only what this layout returns; the tests measure with a fixed metric.
#pragma once

#include "presentation/diagram/stress_diagram_model.h"
#include "presentation/diagram/stress_diagram_texts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement::diagram {

struct Point {
    double x = 0;
    double y = 0;
};

struct Segment {
    Point a;
    Point b;
};

// A rectangle, y pointing down.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// Whether two rectangles share any area (touching edges do not).
bool overlaps(const Box& a, const Box& b);
// Whether r lies wholly within outer.
bool inside(const Box& r, const Box& outer);
// Whether the segment runs through the inside of the rectangle (along an
// edge or through a corner does not count).
bool crosses(const Segment& s, const Box& r);

// The width a text takes in the diagram's font, and the height of a line.
struct TextMeasure {
    std::function<double(std::string_view)> width;
    double lineHeight = 0;
};

// The colour a text is written in.
enum class Ink {
    Black,
    Grey,
    SelfWeight,
    Additional,
    Settlement,
    WaterTable,
    Reference02,
    Reference01,
};

enum class Align { Left, Centre, Right };

struct PlacedLabel {
    std::string text;
    Box box;
    Ink ink = Ink::Black;
    Align align = Align::Left;
    bool veiled = false;           // on a white veil: it stands over a filled area
    std::optional<Segment> leader; // to its point, when moved away from it
    std::optional<Mark> stroke;    // a legend entry: the stroke in the box's first kLegendStroke
};

// Room the stroke of a legend entry takes before its text.
inline constexpr double kLegendStroke = 26;

struct StressDiagramLayout {
    Box frame;
    double lineHeight = 0;
    double depthColumn = 0;     // the depth values, left of the stress panel
    double layerColumn = 0;     // the unit weights and the water table's name, right of the panels
    Box stressPanel;            // sigma_c | axis | sigma_z
    Box settlementPanel;        // accumulated settlement, 0 at its left edge
    double axisX = 0;           // the depth axis: zero stress
    double axisEnd = 0;         // the tip of the depth axis' arrow
    double stressScale = 1;     // px per kPa, the same on both sides
    double settlementScale = 1; // px per cm
    double topDepth = 0;        // depth at the top of the panels (the base)
    double depthScale = 1;      // px per m
    Point waterSign;            // the tip of the water table's sign, when drawn
    bool hasWaterSign = false;

    // Tick marks: depths on the depth axis, x of the stress and settlement scales.
    std::vector<double> depthTicks;
    std::vector<double> stressTicks;
    std::vector<double> settlementTicks;

    // Runs of finite points, in frame coordinates.
    std::vector<std::vector<Point>> selfWeightCurves;
    std::vector<std::vector<Point>> additionalCurves;
    std::vector<std::vector<Point>> settlementCurves;
    // Every drawn line a text keeps off: the axes, the layer boundaries, the
    // water table and the reference lines (the light dotted sublayer
    // boundaries, one at every point, are passed over: texts stand on a veil).
    std::vector<Segment> lines;
    // Drawn marks that are not text (the water table's sign).
    std::vector<Box> marks;
    std::vector<PlacedLabel> labels;
    // Value labels left out because no place was free.
    int droppedValues = 0;

    double y(double depth) const { return stressPanel.top + (depth - topDepth) * depthScale; }
    double selfWeightX(double stress) const { return axisX - stress * stressScale; }
    double additionalX(double stress) const { return axisX + stress * stressScale; }
    double settlementX(double settlement) const {
        return settlementPanel.left + settlement * settlementScale;
    }
};

StressDiagramLayout stressDiagramLayout(const StressDiagramModel& model, const Box& frame,
                                        const TextMeasure& measure);

} // namespace settlement::diagram
