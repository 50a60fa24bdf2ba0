// SPDX-License-Identifier: GPL-3.0-or-later
// The 计算简图 drawn with QPainter into a rectangle, as its layout places it
// (presentation/report/calculation_sketch_layout.h, whose sketchHeight gives
// the height it wants): vector lines and texts only, so that a PDF or an SVG
// keeps them sharp.
#pragma once

#include "presentation/report/calculation_sketch_layout.h"

#include <QRectF>

class QPainter;

namespace settlement::ui {

void drawCalculationSketch(QPainter& painter, const QRectF& area, const CalculationSketch& sketch);

} // namespace settlement::ui
