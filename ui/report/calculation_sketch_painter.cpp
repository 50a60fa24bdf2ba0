// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/calculation_sketch_painter.h"

#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace settlement::ui {

namespace {

const QColor kWater(0x1F, 0x5F, 0xBF);
const QColor kFooting(0xD8, 0xD8, 0xD8);

// Builds the sketch font with DejaVu Serif first and the Song family as fallback. The size is
// rounded to whole pixels and kept at least 1, so a width-derived size of 0.4 rounds to 0 and
// becomes 1.
QFont sketchFont(double pixels) {
    QFont font(kSongFamily);
    font.setFamilies({QStringLiteral("DejaVu Serif"), kSongFamily});
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

// Converts a layout point to Qt's floating-point point, with no scaling, since the layout already
// works in the painter's coordinates.
QPointF at(const SketchPoint& point) {
    return {point.x, point.y};
}

// Uses the first two points as opposite corners; at() throws if the shape has fewer than two.
QRectF rectOf(const SketchShape& shape) {
    return {at(shape.points.at(0)), at(shape.points.at(1))};
}

// Thin and Thick fall through to a solid black pen of the layout's width for that pen. Plain
// ignores the layout's width and uses Qt's default black pen.
QPen penOf(const SketchLayout& layout, SketchPen pen) {
    const double width = layout.penWidth(pen);
    switch (pen) {
    case SketchPen::WaterDashed:
        return {kWater, width, Qt::DashLine};
    case SketchPen::WaterOutline:
        return {kWater, width};
    case SketchPen::Plain:
        return QPen(Qt::black);
    case SketchPen::Thin:
    case SketchPen::Thick:
        break;
    }
    return {Qt::black, width};
}

// Left and Centre map to their Qt flags and any other value to the right. A top text hangs from
// the rectangle's top edge, and any other text is centred vertically.
Qt::Alignment alignmentOf(const SketchShape& shape) {
    const Qt::Alignment horizontal = shape.align == SketchAlign::Left     ? Qt::AlignLeft
                                     : shape.align == SketchAlign::Centre ? Qt::AlignHCenter
                                                                          : Qt::AlignRight;
    return horizontal | (shape.top ? Qt::AlignTop : Qt::AlignVCenter);
}

// Each case sets its own pen because the previous shape's pen is still on the painter.
void draw(QPainter& painter, const SketchLayout& layout, const SketchShape& shape) {
    switch (shape.kind) {
    case SketchShape::Kind::Line:
        painter.setPen(penOf(layout, shape.pen));
        painter.drawLine(at(shape.points.at(0)), at(shape.points.at(1)));
        return;
    case SketchShape::Kind::Polyline: {
        QPolygonF polyline;
        for (const SketchPoint& point : shape.points)
            polyline << at(point);
        painter.setPen(penOf(layout, shape.pen));
        painter.drawPolyline(polyline);
        return;
    }
    case SketchShape::Kind::Rectangle:
        painter.setPen(penOf(layout, shape.pen));
        painter.setBrush(shape.fill == SketchFill::Footing ? QBrush(kFooting)
                         : shape.fill == SketchFill::Ink   ? QBrush(Qt::black)
                                                           : QBrush(Qt::NoBrush));
        painter.drawRect(rectOf(shape));
        // The brush is reset so that later outlines drawn with drawPath, such as unfilled
        // triangles, are not filled with this rectangle's fill.
        painter.setBrush(Qt::NoBrush);
        return;
    case SketchShape::Kind::Triangle: {
        QPainterPath path;
        path.moveTo(at(shape.points.at(0)));
        path.lineTo(at(shape.points.at(1)));
        path.lineTo(at(shape.points.at(2)));
        path.closeSubpath();
        if (shape.fill == SketchFill::None) {
            painter.setPen(penOf(layout, shape.pen));
            painter.drawPath(path);
        } else {
            // fillPath ignores the pen, so a filled triangle has no outline.
            painter.fillPath(path, shape.fill == SketchFill::Ink ? Qt::black : kFooting);
        }
        return;
    }
    case SketchShape::Kind::Text:
        // Only the colour is set here; the font was set once by the caller of draw.
        painter.setPen(shape.ink == SketchInk::Water ? kWater : QColor(Qt::black));
        painter.drawText(rectOf(shape), alignmentOf(shape), toQString(shape.text));
        return;
    }
}

} // namespace

// save() and restore() leave the caller's pen, brush, font and render hints as they were.
void drawCalculationSketch(QPainter& painter, const QRectF& area, const CalculationSketch& sketch) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = sketchFont(sketchFontPixels(area.width()));
    painter.setFont(font);
    // The metrics are taken on the painter's device so that the line height passed to the layout
    // matches the resolution the text is drawn at.
    const QFontMetricsF metrics(font, painter.device());
    const SketchLayout layout = calculationSketchLayout(
        sketch, {area.left(), area.top(), area.width(), area.height()}, metrics.height());
    // Shapes are drawn in layout order, so later shapes paint over earlier ones.
    for (const SketchShape& shape : layout.shapes)
        draw(painter, layout, shape);
    painter.restore();
}

// Follows the same steps as drawCalculationSketch, with the bearing picture's layout in place of
// the sketch's.
void drawBearingPicture(QPainter& painter, const QRectF& area, const BearingPicture& picture) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = sketchFont(sketchFontPixels(area.width()));
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const SketchLayout layout = bearingPictureLayout(
        picture, {area.left(), area.top(), area.width(), area.height()}, metrics.height());
    for (const SketchShape& shape : layout.shapes)
        draw(painter, layout, shape);
    painter.restore();
}

} // namespace settlement::ui
