// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/consolidation/settlement_time_painter.h"

#include "presentation/diagram/settlement_time_layout.h"
#include "ui/common/form_controls.h"
#include "ui/diagram/stress_diagram_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace settlement::ui {
namespace {

// The curves' colours, in the order of the layout's curves.
QColor curveColour(int curve) {
    // Index 0 is blue and 1 is red; any further curve index is black, as is a text tied to such an
    // index.
    return curve == 0 ? QColor(0, 70, 170) : curve == 1 ? QColor(190, 30, 30) : QColor(Qt::black);
}

QPointF at(const diagram::Point& p) {
    return {p.x, p.y};
}

QRectF rectOf(const diagram::Box& b) {
    return {b.left, b.top, b.width, b.height};
}

// Each curve gets its final settlement as a thin dashed line, the curve itself as a polyline at
// 1.6, and filled dots at the asked-for times, all in its colour.
void drawCurves(QPainter& painter, const diagram::SettlementTimeLayout& layout) {
    for (std::size_t i = 0; i < layout.curves.size(); ++i) {
        const diagram::TimeCurve& curve = layout.curves[i];
        const QColor colour = curveColour(static_cast<int>(i));
        painter.setPen(QPen(colour, 1, Qt::DashLine));
        painter.drawLine(at(curve.asymptote.a), at(curve.asymptote.b));
        QPainterPath path;
        // The first point starts the path and each later one extends it; a curve without points
        // gives an empty path that draws nothing.
        for (std::size_t p = 0; p < curve.points.size(); ++p) {
            if (p == 0)
                path.moveTo(at(curve.points[p]));
            else
                path.lineTo(at(curve.points[p]));
        }
        painter.setPen(QPen(colour, 1.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(colour);
        for (const diagram::Point& mark : curve.timeMarks)
            painter.drawEllipse(at(mark), diagram::kTimeMarkRadius, diagram::kTimeMarkRadius);
        // The brush is reset so that the next curve's path and the later texts are not filled.
        painter.setBrush(Qt::NoBrush);
    }
}

void drawLegendAndTexts(QPainter& painter, const diagram::SettlementTimeLayout& layout) {
    for (std::size_t i = 0; i < layout.legendStrokes.size(); ++i) {
        // The last legend stroke is a thin black dashed line, standing for the asymptotes; the
        // strokes before it follow the curves' colours and pen width by index.
        const bool dashed = i + 1 == layout.legendStrokes.size();
        painter.setPen(QPen(dashed ? QColor(Qt::black) : curveColour(static_cast<int>(i)),
                            dashed ? 1 : 1.6, dashed ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(at(layout.legendStrokes[i].a), at(layout.legendStrokes[i].b));
    }
    for (const diagram::TimeText& text : layout.texts) {
        painter.setPen(curveColour(text.curve));
        // The layout's alignment is mapped to Qt's and always combined with vertical centring
        // within the box the layout chose.
        const Qt::Alignment align = text.align == diagram::Align::Right    ? Qt::AlignRight
                                    : text.align == diagram::Align::Centre ? Qt::AlignHCenter
                                                                           : Qt::AlignLeft;
        painter.drawText(rectOf(text.box), static_cast<int>(align | Qt::AlignVCenter),
                         QString::fromStdString(text.text));
    }
}

} // namespace

QFont settlementTimeFont() {
    return stressDiagramFont();
}

void drawSettlementTimeCurve(QPainter& painter, const QRectF& area,
                             const ConsolidationResult& result, bool logAxis, const QFont& font) {
    // save and restore leave the caller's painter as it was, which matters when the report draws
    // other things with the same painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.fillRect(area, Qt::white);
    // The metrics are taken for the painter's device, so the widths the layout fits texts to match
    // the screen or the PDF being drawn on.
    const QFontMetricsF metrics(font, painter.device());
    // The measure holds a reference to metrics, so it is usable only while this function runs; the
    // layout is made within that time.
    const diagram::TextMeasure measure{
        [&metrics](std::string_view text) { return metrics.horizontalAdvance(toQString(text)); },
        metrics.height()};
    // A 6-pixel margin on every side; a 360×240 area leaves the layout 348×228.
    const double margin = 6;
    const diagram::SettlementTimeLayout layout =
        diagram::settlementTimeLayout(result,
                                      {area.left() + margin, area.top() + margin,
                                       area.width() - 2 * margin, area.height() - 2 * margin},
                                      measure, logAxis);
    // Axes and ticks go first in black, curves over them, and texts last so they stay readable
    // over the lines.
    painter.setPen(QPen(Qt::black, 1));
    for (const diagram::Segment& s : layout.axes)
        painter.drawLine(at(s.a), at(s.b));
    for (const diagram::Segment& s : layout.tickMarks)
        painter.drawLine(at(s.a), at(s.b));
    drawCurves(painter, layout);
    drawLegendAndTexts(painter, layout);
    painter.restore();
}

} // namespace settlement::ui
