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

QFont sketchFont(double pixels) {
    QFont font(kSongFamily);
    font.setFamilies({QStringLiteral("DejaVu Serif"), kSongFamily});
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

} // namespace

double sketchHeight(const CalculationSketch& sketch, double width) {
    // One line of text for each layer at least, and a ground strip above.
    const double lines = static_cast<double>(sketch.layers.size()) * 2.2 + 6;
    return std::clamp(width * 0.5, lines * width * 0.027, width * 0.8);
}

void drawCalculationSketch(QPainter& painter, const QRectF& area, const CalculationSketch& sketch) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = area.width() / 100; // a hundredth of the width
    const QFont font = sketchFont(unit * 2.1);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double lineHeight = metrics.height();

    // The soil column on the left 45 %, the texts to its right.
    const double left = area.left() + unit * 2;
    const double columnRight = area.left() + area.width() * 0.45;
    const double textLeft = columnRight + unit * 2;
    const double groundY = area.top() + lineHeight * 2.5;
    const double bottomY = area.bottom() - lineHeight * 0.5;
    const double depth = std::isfinite(sketch.bottom) && sketch.bottom > 0 ? sketch.bottom : 1.0;
    const double scale = (bottomY - groundY) / depth;
    const auto y = [&](double metres) { return groundY + std::clamp(metres, 0.0, depth) * scale; };
    const QPen thin(Qt::black, std::max(0.5, unit * 0.12));
    const QPen thick(Qt::black, std::max(1.0, unit * 0.3));

    // The texts right of the soil column, from the top down, none over
    // another: the footing and the water table first, then each layer's
    // name and soil beside its middle, or as near below it as there is room.
    painter.setPen(thin);
    const double textWidth = area.right() - textLeft;
    double cursor = groundY - lineHeight * 1.5;
    const auto line = [&](const std::string& text, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(QRectF(textLeft, cursor, textWidth, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, toQString(text));
        cursor += lineHeight;
    };
    line("基础：" + sketch.depth + "，" + sketch.size, Qt::black);
    if (sketch.waterTable)
        line("▽ " + sketch.waterText, kWater);
    cursor += lineHeight * 0.3;
    for (const SketchLayer& layer : sketch.layers) {
        const double middle = (y(layer.top) + y(layer.bottom)) / 2;
        const double top = std::max(middle - lineHeight, cursor);
        painter.setPen(thin);
        painter.drawLine(QPointF(left, y(layer.bottom)), QPointF(columnRight, y(layer.bottom)));
        // A leader from the middle of the layer to its texts.
        painter.drawPolyline(QPolygonF({QPointF(columnRight - unit * 5, middle),
                                        QPointF(columnRight + unit * 0.5, middle),
                                        QPointF(textLeft - unit * 0.5, top + lineHeight)}));
        cursor = top;
        line(layer.label, Qt::black);
        line(layer.soil, Qt::black);
        cursor += lineHeight * 0.2;
    }
    painter.drawLine(QPointF(left, groundY), QPointF(left, bottomY));
    painter.drawLine(QPointF(columnRight, groundY), QPointF(columnRight, bottomY));

    // The footing: a slab b wide at depth d under a column, to scale in
    // width where that fits the soil column.
    const double columnWidth = columnRight - left;
    const double baseY = y(sketch.baseDepth);
    const double slab = std::clamp(sketch.width * scale, columnWidth * 0.2, columnWidth * 0.6);
    const double centre = left + columnWidth * 0.45;
    const double slabThickness = std::max(lineHeight * 0.6, (baseY - groundY) * 0.3);
    const QRectF slabRect(centre - slab / 2, baseY - slabThickness, slab, slabThickness);
    const QRectF stem(centre - slab / 8, groundY - lineHeight * 0.8, slab / 4,
                      slabRect.top() - groundY + lineHeight * 0.8);
    painter.setPen(thick);
    painter.setBrush(kFooting);
    if (stem.height() > 0)
        painter.drawRect(stem);
    painter.drawRect(slabRect);
    painter.setBrush(Qt::NoBrush);

    // The ground line with its hatching, broken by the footing.
    painter.drawLine(QPointF(left, groundY), QPointF(stem.left(), groundY));
    painter.drawLine(QPointF(stem.right(), groundY), QPointF(columnRight, groundY));
    painter.setPen(thin);
    for (double x = left; x < columnRight - unit; x += unit * 2.5) {
        if (x + unit > stem.left() && x < stem.right())
            continue;
        painter.drawLine(QPointF(x, groundY), QPointF(x + unit * 1.2, groundY - unit * 1.2));
    }

    // The load arrow and F.
    const double arrowTop = area.top() + lineHeight * 0.3;
    const double arrowTip = stem.top();
    painter.setPen(thick);
    painter.drawLine(QPointF(centre, arrowTop), QPointF(centre, arrowTip));
    QPainterPath head;
    head.moveTo(centre, arrowTip);
    head.lineTo(centre - unit * 0.8, arrowTip - unit * 2);
    head.lineTo(centre + unit * 0.8, arrowTip - unit * 2);
    head.closeSubpath();
    painter.fillPath(head, Qt::black);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(centre + unit, arrowTop, columnRight - centre, lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, toQString(sketch.load));

    // d: a dimension line left of the footing, from the ground to the base.
    const double dimX = centre - slab / 2 - unit * 3;
    painter.setPen(thin);
    painter.drawLine(QPointF(dimX, groundY), QPointF(dimX, baseY));
    painter.drawLine(QPointF(dimX - unit, groundY), QPointF(dimX + unit, groundY));
    painter.drawLine(QPointF(dimX - unit, baseY), QPointF(dimX + unit, baseY));
    painter.drawLine(QPointF(dimX, baseY), QPointF(centre - slab / 2, baseY));
    painter.drawText(
        QRectF(dimX - unit * 4, groundY, unit * 3.5, std::max(lineHeight, baseY - groundY)),
        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("d"));
    // b across the base, under it.
    painter.drawText(QRectF(centre - slab / 2, baseY + unit * 0.3, slab, lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("b"));

    // The water table: a dashed line with its mark and depth.
    if (sketch.waterTable) {
        const double waterY = y(*sketch.waterTable);
        QPen dashed(kWater, std::max(0.5, unit * 0.2), Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(QPointF(left, waterY), QPointF(columnRight, waterY));
        const double markX = left + columnWidth * 0.85;
        QPainterPath mark;
        mark.moveTo(markX, waterY);
        mark.lineTo(markX - unit, waterY - unit * 1.6);
        mark.lineTo(markX + unit, waterY - unit * 1.6);
        mark.closeSubpath();
        painter.setPen(QPen(kWater, std::max(0.5, unit * 0.15)));
        painter.drawPath(mark);
    }
    painter.restore();
}

} // namespace settlement::ui
