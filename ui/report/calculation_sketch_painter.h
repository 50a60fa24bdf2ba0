// SPDX-License-Identifier: GPL-3.0-or-later
// The 计算简图 drawn with QPainter into a rectangle: depth to scale from the
// ground line down, the footing at d with the load arrow, the water table,
// the layer boundaries and, right of the soil column, each layer's number,
// name, thickness and unit weight. Vector lines and texts only, so that a PDF
// or an SVG keeps them sharp.
#pragma once

#include "presentation/report/calculation_sketch.h"

#include <QRectF>

class QPainter;

namespace settlement::ui {

// The height a sketch wants for a given width, in the same units.
double sketchHeight(const CalculationSketch& sketch, double width);

void drawCalculationSketch(QPainter& painter, const QRectF& area, const CalculationSketch& sketch);

} // namespace settlement::ui
