// SPDX-License-Identifier: GPL-3.0-or-later
// The 计算简图 laid out in a rectangle: every line, rectangle, triangle and
// text where it stands, in the order they are drawn, each with its pen or
// colour by name. Depth is to scale from the ground line down; the texts
// stand right of the soil column, none over another. No toolkit: the report's
// painter and the web page draw what this returns, the texts in a font of
// sketchFontPixels(width) whose line height they measure and pass in.
#pragma once

#include "presentation/report/calculation_sketch.h"

#include <string>
#include <vector>

namespace settlement {

struct SketchPoint {
    double x = 0;
    double y = 0;
};

// The pens, named by what they draw: the frame's fine lines, the footing and
// the ground line, lines of a width of one, the water table and its mark.
enum class SketchPen { Thin, Thick, Plain, WaterDashed, WaterOutline };
enum class SketchFill { None, Footing, Ink };
enum class SketchInk { Black, Water };
enum class SketchAlign { Left, Centre, Right };

struct SketchShape {
    enum class Kind { Line, Polyline, Rectangle, Triangle, Text };
    Kind kind = Kind::Line;
    // A line's two ends, a polyline's or a triangle's corners; a rectangle's
    // or a text's top-left and bottom-right corners.
    std::vector<SketchPoint> points;
    SketchPen pen = SketchPen::Thin;    // lines, polylines, rectangles, outlined triangles
    SketchFill fill = SketchFill::None; // rectangles and triangles (filled without an outline)
    SketchInk ink = SketchInk::Black;   // texts
    std::string text;
    SketchAlign align = SketchAlign::Left;
    bool top = false; // a text set at the top of its rectangle, not in its middle
};

struct SketchLayout {
    double unit = 0; // a hundredth of the width
    std::vector<SketchShape> shapes;

    double penWidth(SketchPen pen) const;
};

// The height a sketch wants for a given width, in the same units.
double sketchHeight(const CalculationSketch& sketch, double width);
// The size of the sketch's font for a given width, in the same units.
double sketchFontPixels(double width);

struct SketchArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

SketchLayout calculationSketchLayout(const CalculationSketch& sketch, const SketchArea& area,
                                     double lineHeight);

} // namespace settlement
