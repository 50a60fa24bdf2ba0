// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plan/plan_painter.h"

#include "presentation/texts/plan_window_texts.h"
#include "ui/common/form_controls.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace settlement::ui {

namespace {

const QColor kWithinColour(0, 140, 0);
const QColor kBeyondColour(200, 0, 0);
const QColor kNotJudgedColour(90, 90, 90);
const QColor kFootingColour(220, 220, 235);
constexpr double kMargin = 40;

} // namespace

void drawPlan(QPainter& painter, const QRectF& area, const PlanDrawingModel& model) {
    // Nothing is drawn for a plan without footings, so the bounds below always start from a real
    // footing.
    if (model.footings.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& first = model.footings.front();
    // The bounds use the absolute length and width, so a footing given a negative size still
    // counts with its full extent.
    double x0 = first.x - std::fabs(first.l) / 2, x1 = first.x + std::fabs(first.l) / 2;
    double y0 = first.y - std::fabs(first.b) / 2, y1 = first.y + std::fabs(first.b) / 2;
    for (const PlanDrawingFooting& f : model.footings) {
        x0 = std::min(x0, f.x - std::fabs(f.l) / 2);
        x1 = std::max(x1, f.x + std::fabs(f.l) / 2);
        y0 = std::min(y0, f.y - std::fabs(f.b) / 2);
        y1 = std::max(y1, f.y + std::fabs(f.b) / 2);
    }
    // A floor of 1 keeps the scale finite when every footing sits on one line or point.
    const double spanX = std::max(x1 - x0, 1.0);
    const double spanY = std::max(y1 - y0, 1.0);
    // One scale for both axes: the plan to scale, y pointing up.
    const double scale = std::max(
        0.0, std::min((area.width() - 2 * kMargin) / spanX, (area.height() - 2 * kMargin) / spanY));
    const double left = area.left() + (area.width() - spanX * scale) / 2;
    // The drawing is centred both ways; bottom is the screen y of y0, and at() subtracts, so
    // larger plan y goes up the screen.
    const double bottom = area.top() + (area.height() + spanY * scale) / 2;
    const auto at = [&](double x, double y) {
        return QPointF(left + (x - x0) * scale, bottom - (y - y0) * scale);
    };
    const auto colourOf = [](const std::optional<bool>& ok) {
        // No judgement at all gives grey, within the limit green, beyond it red.
        return !ok ? kNotJudgedColour : *ok ? kWithinColour : kBeyondColour;
    };
    // The pair lines go first so the footings drawn next cover their ends; at() on footings throws
    // for an index outside them.
    for (const PlanDrawingPair& pair : model.pairs) {
        const PlanDrawingFooting& a = model.footings.at(pair.from);
        const PlanDrawingFooting& b = model.footings.at(pair.to);
        painter.setPen(QPen(colourOf(pair.withinLimit), 2));
        painter.drawLine(at(a.x, a.y), at(b.x, b.y));
    }
    painter.setPen(QPen(Qt::black, 1));
    for (const PlanDrawingFooting& f : model.footings) {
        // The corner at f.y + b/2 maps to the top of the screen, so the rectangle runs from
        // top-left to bottom-right.
        const QRectF rect(at(f.x - f.l / 2, f.y + f.b / 2), at(f.x + f.l / 2, f.y - f.b / 2));
        painter.fillRect(rect, kFootingColour);
        painter.drawRect(rect);
        painter.drawText(rect, Qt::AlignCenter, toQString(f.name));
    }
    const QFontMetricsF metrics(painter.font());
    for (const PlanDrawingPair& pair : model.pairs) {
        const PlanDrawingFooting& a = model.footings.at(pair.from);
        const PlanDrawingFooting& b = model.footings.at(pair.to);
        // Δs over the tilt: two short lines fit between footings a bay apart.
        const QString text = toQString(stackedPairLabel(pair.label));
        // The label's box is padded 3 px sideways and 1 px up and down, then centred on the
        // midpoint of the pair's line.
        QRectF rect = metrics.boundingRect(QRectF(), Qt::AlignCenter, text).adjusted(-3, -1, 3, 1);
        rect.moveCenter((at(a.x, a.y) + at(b.x, b.y)) / 2);
        // A nearly opaque white patch keeps the line underneath from running through the text.
        painter.fillRect(rect, QColor(255, 255, 255, 230));
        painter.setPen(colourOf(pair.withinLimit));
        painter.drawText(rect, Qt::AlignCenter, text);
    }
    // Restores the pen and render hints the caller had.
    painter.restore();
}

} // namespace settlement::ui
