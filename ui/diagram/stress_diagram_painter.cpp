// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/diagram/stress_diagram_painter.h"

#include "presentation/diagram/stress_diagram_layout.h"
#include "presentation/diagram/stress_diagram_texts.h"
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

// Length of the depth ticks, of the scale ticks, and of the stretch by which layer boundaries
// reach left past the stress panel.
constexpr double kTickLength = 4;

// The colour and stroke of each kind of line the legend names.
QColor markColour(diagram::Mark mark) {
    using diagram::Mark;
    // Reference01 leaves the switch and meets the return after it; that return also covers any
    // value outside the listed marks.
    switch (mark) {
    case Mark::SelfWeight:
        return kSelfWeightLine;
    case Mark::Additional:
        return kAdditionalLine;
    case Mark::Settlement:
        return kSettlementLine;
    case Mark::LayerBoundary:
        return kLayerBoundaryLine;
    case Mark::SublayerBoundary:
        return kSublayerBoundaryLine;
    case Mark::WaterTable:
        return kWaterTableLine;
    case Mark::Reference02:
        return kReference02Line;
    case Mark::Reference01:
        break;
    }
    return kReference01Line;
}

// Sublayer boundaries are dotted and both reference depths dashed; all other marks are solid, as
// the legend's strokes draw them.
Qt::PenStyle markStroke(diagram::Mark mark) {
    using diagram::Mark;
    if (mark == Mark::SublayerBoundary)
        return Qt::DotLine;
    if (mark == Mark::Reference02 || mark == Mark::Reference01)
        return Qt::DashLine;
    return Qt::SolidLine;
}

// What the diagram's font makes of a text, for the layout.
diagram::TextMeasure fontMeasure(const QFontMetricsF& metrics) {
    // The lambda captures metrics by reference, so the measure may be used only while the
    // QFontMetricsF passed in lives.
    return diagram::TextMeasure{
        [&metrics](std::string_view text) { return metrics.horizontalAdvance(toQString(text)); },
        metrics.height()};
}

QRectF rectOf(const diagram::Box& box) {
    return QRectF(box.left, box.top, box.width, box.height);
}

QPointF pointOf(const diagram::Point& point) {
    return QPointF(point.x, point.y);
}

// Ink::Reference01 and any value outside the cases fall to the last return.
QColor inkColour(diagram::Ink ink) {
    using diagram::Ink;
    switch (ink) {
    case Ink::Black:
        return Qt::black;
    case Ink::Grey:
        return QColor(80, 80, 80);
    case Ink::SelfWeight:
        return kSelfWeightLine;
    case Ink::Additional:
        return kAdditionalLine;
    case Ink::Settlement:
        return kSettlementLine;
    case Ink::WaterTable:
        return kWaterTableLine;
    case Ink::Reference02:
        return kReference02Line;
    case Ink::Reference01:
        break;
    }
    return kReference01Line;
}

// Measures with the diagram font, the same font draw() sets, so each text fits the box the layout
// gives it; metrics lives until the layout is returned.
diagram::StressDiagramLayout layoutOf(const QRectF& area, const StressDiagramModel& model) {
    const QFontMetricsF metrics(stressDiagramFont());
    return diagram::stressDiagramLayout(
        model, diagram::Box{area.left(), area.top(), area.width(), area.height()},
        fontMeasure(metrics));
}

} // namespace

QFont stressDiagramFont() {
    // A sans-serif face (幼圆 stands for WenQuanYi Zen Hei): Greek letters and
    // figures read better in a drawing than in the Song face of the windows.
    return formFont(kYouYuanFamily, 9);
}

// Built from the same layout the drawing uses, so for the same area and model these panels and
// scales match what drawStressDiagram paints.
StressDiagramGeometry stressDiagramGeometry(const QRectF& area, const StressDiagramModel& model) {
    const diagram::StressDiagramLayout l = layoutOf(area, model);
    StressDiagramGeometry g;
    g.stressPanel = rectOf(l.stressPanel);
    g.settlementPanel = rectOf(l.settlementPanel);
    g.axisX = l.axisX;
    g.stressScale = l.stressScale;
    g.settlementScale = l.settlementScale;
    g.topDepth = l.topDepth;
    g.depthScale = l.depthScale;
    return g;
}

namespace {

// Draws the lines and curves where the layout puts them, then every text in
// the rectangle the layout chose for it.
class Drawing {
public:
    // The layout is computed once here and used by every step of draw(); model_ is held by
    // reference, so the model must outlive the Drawing.
    Drawing(QPainter& painter, const QRectF& area, const StressDiagramModel& model)
        : p_(painter), area_(area), model_(model), l_(layoutOf(area, model)) {}

    void draw() {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setFont(stressDiagramFont());
        p_.fillRect(area_, Qt::white);
        // With fewer than two points there are no curves, boundaries or axes to draw, only the
        // labels.
        if (model_.points.size() >= 2) {
            layerBands();
            sublayerBoundaries();
            stressCurves();
            layerBoundaries();
            references();
            depthAxis();
            scales();
            waterTable();
            settlementCurve();
        }
        labels();
        p_.restore();
    }

private:
    // The full width runs from the depth column left of the stress panel to the layer column right
    // of the settlement panel.
    double fullLeft() const { return l_.stressPanel.left - l_.depthColumn; }
    double fullRight() const { return l_.settlementPanel.right() + l_.layerColumn; }
    double y(double depth) const { return l_.y(depth); }

    void layerBands() {
        // Every other calculation layer shaded, so the layers read at a glance.
        for (std::size_t i = 1; i < model_.layers.size(); i += 2) {
            const DiagramLayer& layer = model_.layers[i];
            p_.fillRect(
                QRectF(QPointF(fullLeft(), y(layer.top)), QPointF(fullRight(), y(layer.bottom))),
                QColor(246, 246, 246));
        }
    }

    void horizontal(double depth, double from, double to, const QPen& pen) {
        // A non-finite depth, such as an unset one, draws no line.
        if (!std::isfinite(depth))
            return;
        p_.setPen(pen);
        p_.drawLine(QPointF(from, y(depth)), QPointF(to, y(depth)));
    }

    void sublayerBoundaries() {
        QPen pen(kSublayerBoundaryLine, 1, Qt::DotLine);
        // Starts at the second point, so the top of the first sublayer gets no dotted line.
        for (std::size_t j = 1; j < model_.points.size(); ++j) {
            horizontal(model_.points[j].depth, l_.stressPanel.left, l_.stressPanel.right(), pen);
            horizontal(model_.points[j].depth, l_.settlementPanel.left, l_.settlementPanel.right(),
                       pen);
        }
    }

    static QPolygonF polygonOf(const std::vector<diagram::Point>& run) {
        QPolygonF polygon;
        for (const diagram::Point& point : run)
            polygon << pointOf(point);
        return polygon;
    }

    void stressCurve(const std::vector<std::vector<diagram::Point>>& runs, const QColor& line,
                     const QColor& fill) {
        for (const std::vector<diagram::Point>& run : runs) {
            const QPolygonF curve = polygonOf(run);
            QPolygonF area = curve;
            // The run plus two points on the depth axis closes the shaded area between curve and
            // axis.
            area << QPointF(l_.axisX, curve.back().y()) << QPointF(l_.axisX, curve.front().y());
            p_.setPen(Qt::NoPen);
            p_.setBrush(fill);
            p_.drawPolygon(area);
            p_.setBrush(Qt::NoBrush);
            p_.setPen(QPen(line, 2));
            // A run of one point has no polyline, so a line from the axis to the point shows its
            // value.
            if (curve.size() == 1)
                p_.drawLine(QPointF(l_.axisX, curve.front().y()), curve.front());
            else
                p_.drawPolyline(curve);
        }
    }

    void stressCurves() {
        p_.save();
        // The clip is one pixel larger than the panel on each side, so 2-pixel strokes along its
        // edges are not cut in half.
        p_.setClipRect(rectOf(l_.stressPanel).adjusted(-1, -1, 1, 1));
        stressCurve(l_.selfWeightCurves, kSelfWeightLine, kSelfWeightFill);
        stressCurve(l_.additionalCurves, kAdditionalLine, kAdditionalFill);
        p_.restore();
    }

    void layerBoundaries() {
        const QPen pen(kLayerBoundaryLine, 1.2);
        // Each layer's bottom line starts a tick's length left of the stress panel, reaching the
        // depth column's edge, and runs across both panels.
        for (const DiagramLayer& layer : model_.layers)
            horizontal(layer.bottom, l_.stressPanel.left - kTickLength, l_.settlementPanel.right(),
                       pen);
    }

    void references() {
        // Reference i takes its colour from kReferenceMarks[i], so the two lists must stay in the
        // same order; depths not reached are not drawn.
        for (std::size_t i = 0; i < model_.references.size(); ++i) {
            const ReferenceDepth& reference = model_.references[i];
            if (!reference.reached)
                continue;
            const QPen pen(markColour(diagram::kReferenceMarks[i]), 1.5, Qt::DashLine);
            horizontal(reference.depth, l_.stressPanel.left, l_.stressPanel.right(), pen);
        }
    }

    void depthAxis() {
        const double top = l_.stressPanel.top;
        const double bottom = l_.axisEnd;
        p_.setPen(QPen(Qt::black, 1.2));
        p_.drawLine(QPointF(l_.axisX, top), QPointF(l_.axisX, bottom));
        QPolygonF arrow;
        // An 8-pixel-wide, 7-pixel-high filled triangle whose tip is the end of the axis.
        arrow << QPointF(l_.axisX - 4, bottom - 7) << QPointF(l_.axisX + 4, bottom - 7)
              << QPointF(l_.axisX, bottom);
        p_.setBrush(Qt::black);
        p_.drawPolygon(arrow);
        p_.setBrush(Qt::NoBrush);
        // Ticks on the axis and on the edge of the depth column.
        const double columnRight = l_.stressPanel.left;
        p_.setPen(Qt::black);
        for (double depth : l_.depthTicks) {
            const double at = y(depth);
            p_.drawLine(QPointF(columnRight - kTickLength, at), QPointF(columnRight, at));
            p_.drawLine(QPointF(l_.axisX - kTickLength, at), QPointF(l_.axisX + kTickLength, at));
        }
        p_.setPen(QPen(Qt::black, 1));
        p_.drawLine(QPointF(columnRight, top), QPointF(columnRight, l_.stressPanel.bottom()));
    }

    void scales() {
        const QRectF stress = rectOf(l_.stressPanel);
        const QRectF settlement = rectOf(l_.settlementPanel);
        p_.setPen(QPen(Qt::black, 2));
        p_.drawLine(stress.topLeft(), stress.topRight());
        p_.setPen(QPen(Qt::black, 1.2));
        p_.drawLine(settlement.topLeft(), settlement.topRight());
        p_.drawLine(settlement.topLeft(), settlement.bottomLeft());
        p_.setPen(QPen(Qt::black, 1));
        // The ticks of both lists are drawn from kTickLength above the stress panel's top edge
        // down to that edge.
        for (const auto* marks : {&l_.stressTicks, &l_.settlementTicks})
            for (double x : *marks)
                p_.drawLine(QPointF(x, stress.top() - kTickLength), QPointF(x, stress.top()));
    }

    void waterTable() {
        // Only a water table marked as lying within the diagram is drawn.
        if (model_.waterTable != WaterTableMark::InDiagram)
            return;
        horizontal(model_.waterTableDepth, l_.stressPanel.left, fullRight(),
                   QPen(kWaterTableLine, 1.5));
        if (!l_.hasWaterSign)
            return;
        // The usual sign, a small triangle standing on its point.
        const QPointF tip = pointOf(l_.waterSign);
        QPolygonF sign;
        // A triangle 12 pixels wide and 9 high, filled white, whose point rests on the water
        // sign's position.
        sign << tip + QPointF(-6, -9) << tip + QPointF(6, -9) << tip;
        p_.setPen(QPen(kWaterTableLine, 1.2));
        p_.setBrush(Qt::white);
        p_.drawPolygon(sign);
        p_.setBrush(Qt::NoBrush);
    }

    void settlementCurve() {
        p_.save();
        // The clip leaves 4 pixels around the panel, so the 2.2-radius dots at its edges stay
        // whole.
        p_.setClipRect(rectOf(l_.settlementPanel).adjusted(-4, -4, 4, 4));
        for (const std::vector<diagram::Point>& run : l_.settlementCurves) {
            const QPolygonF curve = polygonOf(run);
            p_.setPen(QPen(kSettlementLine, 2));
            p_.drawPolyline(curve);
            p_.setBrush(kSettlementLine);
            p_.setPen(Qt::NoPen);
            for (const QPointF& point : curve)
                p_.drawEllipse(point, 2.2, 2.2);
            p_.setBrush(Qt::NoBrush);
        }
        p_.restore();
    }

    void labels() {
        for (const diagram::PlacedLabel& label : l_.labels) {
            QRectF box = rectOf(label.box);
            const QColor colour = inkColour(label.ink);
            // The leader is drawn before the veil and the text, so a veiled box covers the
            // leader's end under it.
            if (label.leader) {
                p_.setPen(QPen(colour, 0.8));
                p_.drawLine(pointOf(label.leader->a), pointOf(label.leader->b));
            }
            // A nearly opaque white ground keeps the text readable over the lines under it.
            if (label.veiled)
                p_.fillRect(box, QColor(255, 255, 255, 210));
            // A legend entry draws a 20-pixel sample of its line, then moves the text right by
            // kLegendStroke so it starts after the sample.
            if (label.stroke) {
                const double mid = box.center().y();
                p_.setPen(QPen(markColour(*label.stroke), 2, markStroke(*label.stroke)));
                p_.drawLine(QPointF(box.left(), mid), QPointF(box.left() + 20, mid));
                box.setLeft(box.left() + diagram::kLegendStroke);
            }
            int flags = Qt::AlignVCenter;
            if (label.align == diagram::Align::Left)
                flags |= Qt::AlignLeft;
            else if (label.align == diagram::Align::Right)
                flags |= Qt::AlignRight;
            else
                flags |= Qt::AlignHCenter;
            p_.setPen(colour);
            // TextDontClip lets a text wider than its box run past it instead of being cut off.
            p_.drawText(box, flags | Qt::TextDontClip, toQString(label.text));
        }
    }

    QPainter& p_;
    QRectF area_;
    const StressDiagramModel& model_;
    diagram::StressDiagramLayout l_;
};

} // namespace

void drawStressDiagram(QPainter& painter, const QRectF& area, const StressDiagramModel& model) {
    // The Drawing lives only for this call, so its reference to the model cannot outlast the
    // caller's model.
    Drawing(painter, area, model).draw();
}

} // namespace settlement::ui
