// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the s–t curve (沉降–时间曲线) with QPainter: both methods'
// settlement over time as presentation/diagram/settlement_time_layout.h lays
// it out, each method in its colour, the times asked for marked on the
// curves and the final settlements as dashed asymptotes. The window and the
// report (PDF and the editable copies' pictures) draw it with this one
// function.
#pragma once

#include "calc/consolidation/consolidation_result.h"

#include <QFont>
#include <QRectF>

class QPainter;

namespace settlement::ui {

// The font the report's curve writes with (the stress diagram's).
QFont settlementTimeFont();

// Draws the curve into area, its texts in font, on a white ground.
void drawSettlementTimeCurve(QPainter& painter, const QRectF& area,
                             const ConsolidationResult& result, bool logAxis, const QFont& font);

} // namespace settlement::ui
