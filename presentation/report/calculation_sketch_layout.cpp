// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/calculation_sketch_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace settlement {

namespace {

// The font is this many hundredths of the width.
constexpr double kFontUnits = 2.1;

SketchShape shapeOf(SketchShape::Kind kind, std::vector<SketchPoint> points, SketchPen pen) {
    SketchShape shape;
    shape.kind = kind;
    shape.points = std::move(points);
    shape.pen = pen;
    return shape;
}

class Sketcher {
public:
    explicit Sketcher(SketchLayout& layout) : layout_(layout) {}

    void line(SketchPoint a, SketchPoint b, SketchPen pen) {
        add(shapeOf(SketchShape::Kind::Line, {a, b}, pen));
    }
    void polyline(std::vector<SketchPoint> points, SketchPen pen) {
        add(shapeOf(SketchShape::Kind::Polyline, std::move(points), pen));
    }
    void rectangle(double left, double top, double width, double height, SketchPen pen,
                   SketchFill fill) {
        SketchShape shape =
            shapeOf(SketchShape::Kind::Rectangle, {{left, top}, {left + width, top + height}}, pen);
        shape.fill = fill;
        add(std::move(shape));
    }
    void triangle(SketchPoint a, SketchPoint b, SketchPoint c, SketchPen pen, SketchFill fill) {
        SketchShape shape = shapeOf(SketchShape::Kind::Triangle, {a, b, c}, pen);
        shape.fill = fill;
        add(std::move(shape));
    }
    void text(double left, double top, double width, double height, std::string words,
              SketchInk ink, SketchAlign align = SketchAlign::Left, bool atTop = false) {
        SketchShape shape = shapeOf(SketchShape::Kind::Text,
                                    {{left, top}, {left + width, top + height}}, SketchPen::Plain);
        shape.ink = ink;
        shape.text = std::move(words);
        shape.align = align;
        shape.top = atTop;
        add(std::move(shape));
    }

private:
    void add(SketchShape shape) { layout_.shapes.push_back(std::move(shape)); }

    SketchLayout& layout_;
};

} // namespace

double SketchLayout::penWidth(SketchPen pen) const {
    switch (pen) {
    case SketchPen::Thin:
        return std::max(0.5, unit * 0.12);
    case SketchPen::Thick:
        return std::max(1.0, unit * 0.3);
    case SketchPen::Plain:
        return 1;
    case SketchPen::WaterDashed:
        return std::max(0.5, unit * 0.2);
    case SketchPen::WaterOutline:
        return std::max(0.5, unit * 0.15);
    }
    return 1;
}

double sketchHeight(const CalculationSketch& sketch, double width) {
    // One line of text for each layer at least, and a ground strip above.
    const double lines = static_cast<double>(sketch.layers.size()) * 2.2 + 6;
    return std::clamp(width * 0.5, lines * width * 0.027, width * 0.8);
}

double sketchFontPixels(double width) {
    return width / 100 * kFontUnits;
}

SketchLayout calculationSketchLayout(const CalculationSketch& sketch, const SketchArea& area,
                                     double lineHeight) {
    SketchLayout layout;
    Sketcher draw(layout);
    const double unit = area.width / 100;
    layout.unit = unit;
    const double areaRight = area.left + area.width;
    const double areaBottom = area.top + area.height;

    // The soil column on the left 45 %, the texts to its right.
    const double left = area.left + unit * 2;
    const double columnRight = area.left + area.width * 0.45;
    const double textLeft = columnRight + unit * 2;
    const double groundY = area.top + lineHeight * 2.5;
    const double bottomY = areaBottom - lineHeight * 0.5;
    const double depth = std::isfinite(sketch.bottom) && sketch.bottom > 0 ? sketch.bottom : 1.0;
    const double scale = (bottomY - groundY) / depth;
    const auto y = [&](double metres) { return groundY + std::clamp(metres, 0.0, depth) * scale; };

    // The texts right of the soil column, from the top down, none over
    // another: the footing and the water table first, then each layer's
    // name and soil beside its middle, or as near below it as there is room;
    // where thin layers near the bottom would push the last out of the
    // sketch, as near above it as there is room.
    const double textWidth = areaRight - textLeft;
    double cursor = groundY - lineHeight * 1.5;
    const auto line = [&](const std::string& text, SketchInk ink) {
        draw.text(textLeft, cursor, textWidth, lineHeight, text, ink);
        cursor += lineHeight;
    };
    line("基础：" + sketch.depth + "，" + sketch.size, SketchInk::Black);
    if (sketch.waterTable)
        line("▽ " + sketch.waterText, SketchInk::Water);
    cursor += lineHeight * 0.3;
    const double layerTexts = lineHeight * 2;
    const double layerGap = lineHeight * 0.2;
    std::vector<double> tops;
    for (double below = cursor; const SketchLayer& layer : sketch.layers) {
        const double middle = (y(layer.top) + y(layer.bottom)) / 2;
        tops.push_back(std::max(middle - lineHeight, below));
        below = tops.back() + layerTexts + layerGap;
    }
    double above = areaBottom;
    for (auto top = tops.rbegin(); top != tops.rend(); ++top) {
        *top = std::max(std::min(*top, above - layerTexts), cursor);
        above = *top - layerGap;
    }
    for (std::size_t i = 0; i < sketch.layers.size(); ++i) {
        const SketchLayer& layer = sketch.layers[i];
        const double middle = (y(layer.top) + y(layer.bottom)) / 2;
        draw.line({left, y(layer.bottom)}, {columnRight, y(layer.bottom)}, SketchPen::Thin);
        // A leader from the middle of the layer to its texts.
        draw.polyline({{columnRight - unit * 5, middle},
                       {columnRight + unit * 0.5, middle},
                       {textLeft - unit * 0.5, tops[i] + lineHeight}},
                      SketchPen::Thin);
        cursor = tops[i];
        line(layer.label, SketchInk::Black);
        line(layer.soil, SketchInk::Black);
    }
    draw.line({left, groundY}, {left, bottomY}, SketchPen::Plain);
    draw.line({columnRight, groundY}, {columnRight, bottomY}, SketchPen::Plain);

    // The footing: a slab b wide at depth d under a column, to scale in
    // width where that fits the soil column.
    const double columnWidth = columnRight - left;
    const double baseY = y(sketch.baseDepth);
    const double slab = std::clamp(sketch.width * scale, columnWidth * 0.2, columnWidth * 0.6);
    const double centre = left + columnWidth * 0.45;
    const double slabThickness = std::max(lineHeight * 0.6, (baseY - groundY) * 0.3);
    const double slabLeft = centre - slab / 2;
    const double slabTop = baseY - slabThickness;
    const double stemLeft = centre - slab / 8;
    const double stemRight = stemLeft + slab / 4;
    const double stemTop = groundY - lineHeight * 0.8;
    const double stemHeight = slabTop - groundY + lineHeight * 0.8;
    if (stemHeight > 0)
        draw.rectangle(stemLeft, stemTop, slab / 4, stemHeight, SketchPen::Thick,
                       SketchFill::Footing);
    draw.rectangle(slabLeft, slabTop, slab, slabThickness, SketchPen::Thick, SketchFill::Footing);

    // The ground line with its hatching, broken by the footing.
    draw.line({left, groundY}, {stemLeft, groundY}, SketchPen::Thick);
    draw.line({stemRight, groundY}, {columnRight, groundY}, SketchPen::Thick);
    for (double x = left; x < columnRight - unit; x += unit * 2.5) {
        if (x + unit > stemLeft && x < stemRight)
            continue;
        draw.line({x, groundY}, {x + unit * 1.2, groundY - unit * 1.2}, SketchPen::Thin);
    }

    // The load arrow and F.
    const double arrowTop = area.top + lineHeight * 0.3;
    const double arrowTip = stemTop;
    draw.line({centre, arrowTop}, {centre, arrowTip}, SketchPen::Thick);
    draw.triangle({centre, arrowTip}, {centre - unit * 0.8, arrowTip - unit * 2},
                  {centre + unit * 0.8, arrowTip - unit * 2}, SketchPen::Thick, SketchFill::Ink);
    draw.text(centre + unit, arrowTop, columnRight - centre, lineHeight, sketch.load,
              SketchInk::Black);

    // d: a dimension line left of the footing, from the ground to the base.
    const double dimX = slabLeft - unit * 3;
    draw.line({dimX, groundY}, {dimX, baseY}, SketchPen::Thin);
    draw.line({dimX - unit, groundY}, {dimX + unit, groundY}, SketchPen::Thin);
    draw.line({dimX - unit, baseY}, {dimX + unit, baseY}, SketchPen::Thin);
    draw.line({dimX, baseY}, {slabLeft, baseY}, SketchPen::Thin);
    draw.text(dimX - unit * 4, groundY, unit * 3.5, std::max(lineHeight, baseY - groundY), "d",
              SketchInk::Black, SketchAlign::Right);
    // b across the base, under it (within the sketch when the base is near
    // its bottom).
    draw.text(slabLeft, std::min(baseY + unit * 0.3, areaBottom - lineHeight), slab, lineHeight,
              "b", SketchInk::Black, SketchAlign::Centre, true);

    // The water table: a dashed line with its mark and depth.
    if (sketch.waterTable) {
        const double waterY = y(*sketch.waterTable);
        draw.line({left, waterY}, {columnRight, waterY}, SketchPen::WaterDashed);
        const double markX = left + columnWidth * 0.85;
        draw.triangle({markX, waterY}, {markX - unit, waterY - unit * 1.6},
                      {markX + unit, waterY - unit * 1.6}, SketchPen::WaterOutline,
                      SketchFill::None);
    }
    return layout;
}

} // namespace settlement
