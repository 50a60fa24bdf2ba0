// SPDX-License-Identifier: GPL-3.0-or-later
// The 计算简图 drawn with QPainter into a rectangle, as its layout places it
// (presentation/report/calculation_sketch_layout.h, whose sketchHeight gives
// the height it wants): vector lines and texts only, so that a PDF or an SVG
// keeps them sharp.
#pragma once

#include "presentation/report/bearing_picture.h"
#include "presentation/report/calculation_sketch_layout.h"

#include <QRectF>

class QPainter;

namespace settlement::ui {

void drawCalculationSketch(QPainter& painter, const QRectF& area, const CalculationSketch& sketch);
// The bearing check's picture (presentation/report/bearing_picture.h), with
// the same pens, inks and font.
void drawBearingPicture(QPainter& painter, const QRectF& area, const BearingPicture& picture);

} // namespace settlement::ui
