// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a footing plan to scale into a rectangle: the footings as labelled
// rectangles, the checked pairs as lines (green within the limit, red beyond
// it, grey not judged) with their labels over everything. The 基础平面
// window and the report use it.
#pragma once

#include "presentation/diagram/plan_drawing_model.h"

#include <QRectF>

class QPainter;

namespace settlement::ui {

void drawPlan(QPainter& painter, const QRectF& area, const PlanDrawingModel& model);

} // namespace settlement::ui
