// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/diagram/stress_diagram_painter.h"

#include "presentation/stress_diagram_texts.h"
#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>

namespace settlement::ui {

namespace {

constexpr double kPad = 8;         // around the whole diagram
constexpr double kPanelGap = 18;   // between the stress and the settlement panel
constexpr double kInnerMargin = 6; // inside a panel, beside the curves
constexpr double kTickLength = 4;

// The colour and stroke of each kind of line the legend names.
QColor markColour(diagram::Mark mark) {
    using diagram::Mark;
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

Qt::PenStyle markStroke(diagram::Mark mark) {
    using diagram::Mark;
    if (mark == Mark::SublayerBoundary)
        return Qt::DotLine;
    if (mark == Mark::Reference02 || mark == Mark::Reference01)
        return Qt::DashLine;
    return Qt::SolidLine;
}

struct Extents {
    double left = 0;  // kPa drawn to the left of the axis
    double right = 0; // kPa drawn to the right of it
    double minDepth = 0;
    double maxDepth = 0;
    double maxSettlement = 0;
};

Extents extentsOf(const StressDiagramModel& model) {
    Extents e;
    for (const DiagramPoint& point : model.points) {
        if (std::isfinite(point.depth)) {
            e.minDepth = std::min(e.minDepth, point.depth);
            e.maxDepth = std::max(e.maxDepth, point.depth);
        }
        // A negative stress is drawn on the other side of the axis.
        if (std::isfinite(point.selfWeightStress)) {
            e.left = std::max(e.left, point.selfWeightStress);
            e.right = std::max(e.right, -point.selfWeightStress);
        }
        if (std::isfinite(point.additionalStress)) {
            e.right = std::max(e.right, point.additionalStress);
            e.left = std::max(e.left, -point.additionalStress);
        }
        if (std::isfinite(point.settlementBelow))
            e.maxSettlement = std::max(e.maxSettlement, std::abs(point.settlementBelow));
    }
    if (e.maxDepth - e.minDepth < 1e-9)
        e.maxDepth = e.minDepth + 1; // no sublayer: one metre below the base
    return e;
}

struct Header {
    double lineHeight = 0;
    double depthColumn = 0;
    double layerColumn = 0;
    double top = 0;    // of the panels
    double bottom = 0; // of the panels
};

Header headerOf(const QRectF& area) {
    const QFontMetricsF metrics(stressDiagramFont());
    Header h;
    h.lineHeight = metrics.height();
    h.depthColumn = std::max(metrics.horizontalAdvance(toQString(diagram::kDepthTitle)),
                             metrics.horizontalAdvance(toQString(diagram::kDepthSample))) +
                    2 * kTickLength + 6;
    // The unit weights, and the sign of the water table with its name.
    h.layerColumn =
        std::max({metrics.horizontalAdvance(toQString(diagram::kUnitWeightTitle)),
                  metrics.horizontalAdvance(toQString(diagram::kUnitWeightSample)),
                  metrics.horizontalAdvance(toQString(diagram::kWaterTableName)) + 20}) +
        10;
    // Two caption lines, the axis titles, the tick labels and the ticks above
    // the panels; the arrow of the depth axis and two legend lines below.
    h.top = area.top() + kPad + 4 * h.lineHeight + kTickLength + 8;
    h.bottom = area.bottom() - kPad - 3 * h.lineHeight - 14;
    return h;
}

} // namespace

QFont stressDiagramFont() {
    // A sans-serif face (幼圆 stands for WenQuanYi Zen Hei): Greek letters and
    // figures read better in a drawing than in the Song face of the windows.
    return formFont(kYouYuanFamily, 9);
}

StressDiagramGeometry stressDiagramGeometry(const QRectF& area, const StressDiagramModel& model) {
    const Header h = headerOf(area);
    const Extents e = extentsOf(model);
    StressDiagramGeometry g;

    const double left = area.left() + kPad + h.depthColumn;
    const double right = area.right() - kPad - h.layerColumn;
    const double width = std::max(right - left - kPanelGap, 40.0);
    const double height = std::max(h.bottom - h.top, 20.0);
    g.stressPanel = QRectF(left, h.top, width * 0.72, height);
    g.settlementPanel =
        QRectF(g.stressPanel.right() + kPanelGap, h.top, width - g.stressPanel.width(), height);

    // One stress scale for both sides; each side keeps at least three tenths
    // of the panel for its labels.
    const double inner = std::max(g.stressPanel.width() - 2 * kInnerMargin, 10.0);
    // Without any stress (no load, no soil weight) the scale still spans 1 kPa.
    const bool noStress = !(e.left > 0) && !(e.right > 0);
    const double leftSpan = noStress ? 1 : std::max(e.left, 0.0);
    const double rightSpan = noStress ? 1 : std::max(e.right, 0.0);
    const double total = leftSpan + rightSpan;
    const double leftShare = total > 0 ? std::clamp(leftSpan / total, 0.3, 0.7) : 0.5;
    const double leftWidth = inner * leftShare;
    g.axisX = g.stressPanel.left() + kInnerMargin + leftWidth;
    double scale = std::numeric_limits<double>::infinity();
    if (leftSpan > 0)
        scale = std::min(scale, leftWidth / leftSpan);
    if (rightSpan > 0)
        scale = std::min(scale, (inner - leftWidth) / rightSpan);
    g.stressScale = std::isfinite(scale) && scale > 0 ? scale : 1;

    const double settlementInner =
        std::max(g.settlementPanel.width() - 2 * kInnerMargin - 10, 10.0);
    g.settlementScale = settlementInner / (e.maxSettlement > 0 ? e.maxSettlement : 1.0);

    g.topDepth = e.minDepth;
    g.depthScale = height / (e.maxDepth - e.minDepth);
    return g;
}

namespace {

class Drawing {
public:
    Drawing(QPainter& painter, const QRectF& area, const StressDiagramModel& model)
        : p_(painter), area_(area), model_(model), g_(stressDiagramGeometry(area, model)),
          h_(headerOf(area)), e_(extentsOf(model)), metrics_(stressDiagramFont()) {}

    void draw() {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setFont(stressDiagramFont());
        p_.fillRect(area_, Qt::white);
        caption();
        if (model_.points.size() < 2) {
            // No sublayer below the base: nothing to draw but the caption.
            text(area_, Qt::AlignCenter, toQString(diagram::kNothingToDraw));
            p_.restore();
            return;
        }
        layerBands();
        sublayerBoundaries();
        stressCurves();
        layerBoundaries();
        references();
        depthAxis();
        stressAxis();
        waterTable();
        stressValues();
        settlementPanel();
        legend();
        p_.restore();
    }

private:
    double fullLeft() const { return g_.stressPanel.left() - h_.depthColumn; }
    double fullRight() const { return g_.settlementPanel.right() + h_.layerColumn; }
    double y(double depth) const { return g_.y(depth); }

    void text(const QRectF& box, int flags, const QString& s, const QColor& colour = Qt::black) {
        p_.setPen(colour);
        p_.drawText(box, flags, s);
    }

    // Text over the curves: on a veil of white, so that it stays legible.
    void veiledText(const QRectF& box, int flags, const QString& s, const QColor& colour) {
        const QRectF used = p_.boundingRect(box, flags, s).adjusted(-2, 0, 2, 0);
        p_.fillRect(used, QColor(255, 255, 255, 210));
        text(box, flags, s, colour);
    }

    // Calls f for every run of consecutive points whose values are finite.
    void finiteRuns(const std::function<double(const DiagramPoint&)>& value,
                    const std::function<void(std::size_t, std::size_t)>& f) const {
        std::size_t start = 0;
        const std::size_t n = model_.points.size();
        for (std::size_t j = 0; j <= n; ++j) {
            const bool ok = j < n && std::isfinite(model_.points[j].depth) &&
                            std::isfinite(value(model_.points[j]));
            if (ok)
                continue;
            if (j > start)
                f(start, j);
            start = j + 1;
        }
    }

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
        if (!std::isfinite(depth))
            return;
        p_.setPen(pen);
        p_.drawLine(QPointF(from, y(depth)), QPointF(to, y(depth)));
    }

    void sublayerBoundaries() {
        QPen pen(kSublayerBoundaryLine, 1, Qt::DotLine);
        for (std::size_t j = 1; j < model_.points.size(); ++j) {
            horizontal(model_.points[j].depth, g_.stressPanel.left(), g_.stressPanel.right(), pen);
            horizontal(model_.points[j].depth, g_.settlementPanel.left(),
                       g_.settlementPanel.right(), pen);
        }
    }

    void stressCurve(const std::function<double(const DiagramPoint&)>& value,
                     const std::function<double(double)>& x, const QColor& line,
                     const QColor& fill) {
        finiteRuns(value, [&](std::size_t from, std::size_t to) {
            QPolygonF curve;
            for (std::size_t j = from; j < to; ++j)
                curve << QPointF(x(value(model_.points[j])), y(model_.points[j].depth));
            QPolygonF area = curve;
            area << QPointF(g_.axisX, y(model_.points[to - 1].depth))
                 << QPointF(g_.axisX, y(model_.points[from].depth));
            p_.setPen(Qt::NoPen);
            p_.setBrush(fill);
            p_.drawPolygon(area);
            p_.setBrush(Qt::NoBrush);
            p_.setPen(QPen(line, 2));
            if (curve.size() == 1)
                p_.drawLine(QPointF(g_.axisX, curve.front().y()), curve.front());
            else
                p_.drawPolyline(curve);
        });
    }

    void stressCurves() {
        p_.save();
        p_.setClipRect(g_.stressPanel.adjusted(-1, -1, 1, 1));
        stressCurve([](const DiagramPoint& point) { return point.selfWeightStress; },
                    [this](double s) { return g_.selfWeightX(s); }, kSelfWeightLine,
                    kSelfWeightFill);
        stressCurve([](const DiagramPoint& point) { return point.additionalStress; },
                    [this](double s) { return g_.additionalX(s); }, kAdditionalLine,
                    kAdditionalFill);
        p_.restore();
    }

    void layerBoundaries() {
        const QPen pen(kLayerBoundaryLine, 1.2);
        for (const DiagramLayer& layer : model_.layers)
            horizontal(layer.bottom, fullLeft() + h_.depthColumn - kTickLength,
                       g_.settlementPanel.right(), pen);
        // The unit weight of each layer, in the column on the right.
        const double x = g_.settlementPanel.right() + 6;
        text(QRectF(x, g_.stressPanel.top() - h_.lineHeight - kTickLength - 4, h_.layerColumn,
                    h_.lineHeight),
             Qt::AlignLeft | Qt::AlignVCenter, toQString(diagram::kUnitWeightTitle));
        for (const DiagramLayer& layer : model_.layers) {
            const double top = y(layer.top);
            const double bottom = y(layer.bottom);
            if (!(bottom - top >= h_.lineHeight * 0.8))
                continue; // too thin to label
            text(QRectF(x, top, h_.layerColumn - 6, bottom - top), Qt::AlignLeft | Qt::AlignVCenter,
                 toQString(diagram::unitWeightLabel(layer.unitWeight)));
        }
    }

    void waterTable() {
        if (model_.waterTable != WaterTableMark::InDiagram)
            return;
        const double depth = model_.waterTableDepth;
        horizontal(depth, g_.stressPanel.left(), g_.settlementPanel.right(),
                   QPen(kWaterTableLine, 1.5));
        // The usual sign, a small triangle standing on its point on the line,
        // in the column of the unit weights (the curves keep the panels busy);
        // at the base, where the scales stand above the line, under it.
        const double x = g_.settlementPanel.right() + 12;
        const double line = y(depth);
        horizontal(depth, g_.settlementPanel.right(), fullRight(), QPen(kWaterTableLine, 1.5));
        const bool below = line - g_.stressPanel.top() < h_.lineHeight + 4;
        const double tip = below ? line + 11 : line;
        QPolygonF sign;
        sign << QPointF(x - 6, tip - 9) << QPointF(x + 6, tip - 9) << QPointF(x, tip);
        p_.setPen(QPen(kWaterTableLine, 1.2));
        p_.setBrush(Qt::white);
        p_.drawPolygon(sign);
        p_.setBrush(Qt::NoBrush);
        const double top = below ? line + 1 : line - h_.lineHeight - 1;
        veiledText(QRectF(x + 8, top, fullRight() - x - 8, h_.lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, toQString(diagram::kWaterTableName),
                   kWaterTableLine);
    }

    void references() {
        // The values at the base stand in the first line under the base.
        double lastLabel = g_.stressPanel.top() + 1;
        for (std::size_t i = 0; i < model_.references.size(); ++i) {
            const ReferenceDepth& reference = model_.references[i];
            if (!reference.reached || !std::isfinite(reference.depth))
                continue;
            const QColor colour = markColour(diagram::kReferenceMarks[i]);
            QPen pen(colour, 1.5, Qt::DashLine);
            horizontal(reference.depth, g_.stressPanel.left(), g_.stressPanel.right(), pen);
            // Above the line, or below it at the top of the panel or when the
            // previous label is too close.
            double top = y(reference.depth) - h_.lineHeight - 1;
            if (top < g_.stressPanel.top() || top < lastLabel + h_.lineHeight)
                top = std::max(y(reference.depth) + 1, lastLabel + h_.lineHeight);
            lastLabel = top;
            veiledText(
                QRectF(g_.stressPanel.left(), top, g_.stressPanel.width() - 4, h_.lineHeight),
                Qt::AlignRight | Qt::AlignVCenter, toQString(diagram::referenceLabel(model_, i)),
                colour);
        }
    }

    void depthAxis() {
        const double top = g_.stressPanel.top();
        const double bottom = g_.stressPanel.bottom() + 10;
        p_.setPen(QPen(Qt::black, 1.2));
        p_.drawLine(QPointF(g_.axisX, top), QPointF(g_.axisX, bottom));
        QPolygonF arrow;
        arrow << QPointF(g_.axisX - 4, bottom - 7) << QPointF(g_.axisX + 4, bottom - 7)
              << QPointF(g_.axisX, bottom);
        p_.setBrush(Qt::black);
        p_.drawPolygon(arrow);
        p_.setBrush(Qt::NoBrush);
        text(QRectF(g_.axisX + 6, bottom - h_.lineHeight + 2, 120, h_.lineHeight),
             Qt::AlignLeft | Qt::AlignVCenter, toQString(diagram::kDepthTitle));

        // The depth scale: ticks on the axis and on the left edge, values in
        // the column on the left.
        const double range = e_.maxDepth - e_.minDepth;
        const double step =
            diagram::tickStep(range, g_.stressPanel.height() / (2.2 * h_.lineHeight));
        const double columnRight = g_.stressPanel.left();
        text(QRectF(fullLeft(), top - h_.lineHeight - kTickLength - 4, h_.depthColumn - 4,
                    h_.lineHeight),
             Qt::AlignRight | Qt::AlignVCenter, toQString(diagram::kDepthTitle));
        for (double depth : diagram::ticks(range, step)) {
            const double at = y(e_.minDepth + depth);
            p_.setPen(Qt::black);
            p_.drawLine(QPointF(columnRight - kTickLength, at), QPointF(columnRight, at));
            p_.drawLine(QPointF(g_.axisX - kTickLength, at), QPointF(g_.axisX + kTickLength, at));
            text(QRectF(fullLeft(), at - h_.lineHeight / 2, h_.depthColumn - kTickLength - 4,
                        h_.lineHeight),
                 Qt::AlignRight | Qt::AlignVCenter,
                 toQString(diagram::tickText(e_.minDepth + depth, step)));
        }
        p_.setPen(QPen(Qt::black, 1));
        p_.drawLine(QPointF(columnRight, top), QPointF(columnRight, g_.stressPanel.bottom()));
    }

    void stressAxis() {
        const double top = g_.stressPanel.top();
        p_.setPen(QPen(Qt::black, 2));
        p_.drawLine(QPointF(g_.stressPanel.left(), top), QPointF(g_.stressPanel.right(), top));
        const double leftRoom = g_.axisX - g_.stressPanel.left();
        const double rightRoom = g_.stressPanel.right() - g_.axisX;
        const double labelWidth =
            metrics_.horizontalAdvance(toQString(diagram::kStressTickSample)) + 14;
        const double step = diagram::tickStep(std::max(leftRoom, rightRoom) / g_.stressScale,
                                              std::max(leftRoom, rightRoom) / labelWidth);
        const double labelTop = top - kTickLength - h_.lineHeight - 1;
        auto tick = [&](double x, const QString& label) {
            p_.setPen(QPen(Qt::black, 1));
            p_.drawLine(QPointF(x, top - kTickLength), QPointF(x, top));
            text(QRectF(x - labelWidth / 2, labelTop, labelWidth, h_.lineHeight), Qt::AlignCenter,
                 label);
        };
        for (double s : diagram::ticks(leftRoom / g_.stressScale, step))
            if (s > 0)
                tick(g_.selfWeightX(s), toQString(diagram::tickText(s, step)));
        for (double s : diagram::ticks(rightRoom / g_.stressScale, step))
            tick(g_.additionalX(s), toQString(diagram::tickText(s, step)));

        const double titleTop = labelTop - h_.lineHeight - 2;
        text(QRectF(g_.stressPanel.left(), titleTop, leftRoom - 4, h_.lineHeight),
             Qt::AlignRight | Qt::AlignVCenter, toQString(diagram::kSelfWeightTitle),
             kSelfWeightLine);
        text(QRectF(g_.axisX + 4, titleTop, rightRoom - 4, h_.lineHeight),
             Qt::AlignLeft | Qt::AlignVCenter, toQString(diagram::kAdditionalTitle),
             kAdditionalLine);
    }

    // The values at the base, at every layer boundary and at the bottom,
    // where the labels do not run into one another.
    void stressValues() {
        std::vector<std::size_t> labelled;
        for (std::size_t j = 0; j < model_.points.size(); ++j) {
            const double depth = model_.points[j].depth;
            const bool layerBottom =
                std::any_of(model_.layers.begin(), model_.layers.end(),
                            [depth](const DiagramLayer& layer) { return layer.bottom == depth; });
            if (j == 0 || layerBottom)
                labelled.push_back(j);
        }
        // The base's values under the line (the stress scale stands above it),
        // the others just above their line.
        double lastTop = -1e9;
        for (std::size_t j : labelled) {
            const DiagramPoint& point = model_.points[j];
            const double at = y(point.depth);
            const double top = j == 0 ? at + 1 : at - h_.lineHeight - 1;
            if (!std::isfinite(top) || top - lastTop < h_.lineHeight)
                continue;
            lastTop = top;
            if (std::isfinite(point.selfWeightStress))
                valueLabel(g_.selfWeightX(point.selfWeightStress), top, false,
                           toQString(diagram::stressValue(point.selfWeightStress)),
                           kSelfWeightLine);
            if (std::isfinite(point.additionalStress))
                valueLabel(g_.additionalX(point.additionalStress), top, true,
                           toQString(diagram::stressValue(point.additionalStress)),
                           kAdditionalLine);
        }
    }

    // A value beside its point on the curve, on the outer side of the curve
    // (toRight for sigma_z), or on the inner side where the panel ends.
    void valueLabel(double x, double top, bool toRight, const QString& label,
                    const QColor& colour) {
        const double width = metrics_.horizontalAdvance(label) + 2;
        const QRectF& panel = g_.stressPanel;
        if (toRight && x + 3 + width > panel.right())
            toRight = false;
        else if (!toRight && x - 3 - width < panel.left())
            toRight = true;
        const double left = toRight ? x + 3 : x - 3 - width;
        veiledText(QRectF(left, top, width, h_.lineHeight), Qt::AlignCenter, label, colour);
    }

    void settlementPanel() {
        const QRectF& panel = g_.settlementPanel;
        const double top = panel.top();
        p_.setPen(QPen(Qt::black, 1.2));
        p_.drawLine(QPointF(panel.left(), top), QPointF(panel.right(), top));
        p_.drawLine(QPointF(panel.left(), top), QPointF(panel.left(), panel.bottom()));

        const double room = (panel.width() - 2 * kInnerMargin) / g_.settlementScale;
        const double labelWidth =
            metrics_.horizontalAdvance(toQString(diagram::kSettlementTickSample)) + 12;
        const double step =
            diagram::tickStep(room, (panel.width() - 2 * kInnerMargin) / labelWidth);
        const double labelTop = top - kTickLength - h_.lineHeight - 1;
        for (double s : diagram::ticks(room, step)) {
            const double x = g_.settlementX(s);
            p_.setPen(QPen(Qt::black, 1));
            p_.drawLine(QPointF(x, top - kTickLength), QPointF(x, top));
            text(QRectF(x - labelWidth / 2, labelTop, labelWidth, h_.lineHeight), Qt::AlignCenter,
                 toQString(diagram::tickText(s, step)));
        }
        text(QRectF(panel.left(), labelTop - h_.lineHeight - 2, panel.width() + h_.layerColumn,
                    h_.lineHeight),
             Qt::AlignLeft | Qt::AlignVCenter, toQString(diagram::settlementTitle(model_)),
             kSettlementLine);

        p_.save();
        p_.setClipRect(panel.adjusted(-4, -4, 4, 4));
        finiteRuns([](const DiagramPoint& point) { return point.settlementBelow; },
                   [&](std::size_t from, std::size_t to) {
                       QPolygonF curve;
                       for (std::size_t j = from; j < to; ++j)
                           curve << QPointF(g_.settlementX(model_.points[j].settlementBelow),
                                            y(model_.points[j].depth));
                       p_.setPen(QPen(kSettlementLine, 2));
                       p_.drawPolyline(curve);
                       p_.setBrush(kSettlementLine);
                       p_.setPen(Qt::NoPen);
                       for (const QPointF& point : curve)
                           p_.drawEllipse(point, 2.2, 2.2);
                       p_.setBrush(Qt::NoBrush);
                   });
        p_.restore();
    }

    void caption() {
        const QString first = toQString(diagram::caption(model_));
        const QString second = toQString(diagram::waterTableCaption(model_));
        const double width = area_.width() - 2 * kPad;
        text(QRectF(area_.left() + kPad, area_.top() + kPad, width, h_.lineHeight),
             Qt::AlignLeft | Qt::AlignVCenter, first);
        text(QRectF(area_.left() + kPad, area_.top() + kPad + h_.lineHeight, width, h_.lineHeight),
             Qt::AlignLeft | Qt::AlignVCenter, second, QColor(80, 80, 80));
    }

    void legend() {
        double x = area_.left() + kPad;
        double top = area_.bottom() - kPad - 2 * h_.lineHeight;
        for (const diagram::LegendEntry& entry : diagram::legendEntries(model_)) {
            const QString label = toQString(entry.label);
            const double width = 26 + metrics_.horizontalAdvance(label) + 16;
            if (x + width > area_.right() - kPad && x > area_.left() + kPad) {
                x = area_.left() + kPad;
                top += h_.lineHeight;
            }
            const double mid = top + h_.lineHeight / 2;
            p_.setPen(QPen(markColour(entry.mark), 2, markStroke(entry.mark)));
            p_.drawLine(QPointF(x, mid), QPointF(x + 20, mid));
            text(QRectF(x + 26, top, width - 26, h_.lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                 label);
            x += width;
        }
    }

    QPainter& p_;
    QRectF area_;
    const StressDiagramModel& model_;
    StressDiagramGeometry g_;
    Header h_;
    Extents e_;
    QFontMetricsF metrics_;
};

} // namespace

void drawStressDiagram(QPainter& painter, const QRectF& area, const StressDiagramModel& model) {
    Drawing(painter, area, model).draw();
}

} // namespace settlement::ui
