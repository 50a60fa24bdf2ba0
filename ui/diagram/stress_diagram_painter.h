// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the stress diagram with QPainter, the classic figure of the
// layer-wise summation: the depth axis below the base pointing down, the
// self-weight stress sigma_c to its left and the additional stress sigma_z to
// its right on one stress scale, the calculation layers, the sublayer
// boundaries and the water table across it, the reference depths of
// sigma_z = 0.2 sigma_c and 0.1 sigma_c, and beside it, on its own scale, the
// settlement accumulated from the bottom up.
#pragma once

#include "presentation/diagram/stress_diagram_model.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

namespace settlement::ui {

// Colours of the diagram.
inline const QColor kSelfWeightLine{139, 90, 43};         // brown
inline const QColor kSelfWeightFill{234, 217, 198};       // light brown
inline const QColor kAdditionalLine{192, 57, 43};         // red
inline const QColor kAdditionalFill{245, 213, 208};       // light red
inline const QColor kSettlementLine{30, 132, 73};         // green
inline const QColor kWaterTableLine{46, 134, 193};        // blue
inline const QColor kLayerBoundaryLine{85, 85, 85};       // dark grey
inline const QColor kSublayerBoundaryLine{190, 190, 190}; // light grey
inline const QColor kReference02Line{230, 126, 34};       // orange
inline const QColor kReference01Line{142, 68, 173};       // purple

// Where things stand in a diagram drawn into a given rectangle. Depths map
// to y (down), stresses and settlements to x.
struct StressDiagramGeometry {
    QRectF stressPanel;         // sigma_c | axis | sigma_z
    QRectF settlementPanel;     // accumulated settlement, 0 at its left edge
    double axisX = 0;           // the depth axis: zero stress
    double stressScale = 1;     // px per kPa, the same on both sides
    double settlementScale = 1; // px per cm
    double topDepth = 0;        // depth at the top of the panels (the base)
    double depthScale = 1;      // px per m

    double y(double depth) const { return stressPanel.top() + (depth - topDepth) * depthScale; }
    double selfWeightX(double stress) const { return axisX - stress * stressScale; }
    double additionalX(double stress) const { return axisX + stress * stressScale; }
    double settlementX(double settlement) const {
        return settlementPanel.left() + settlement * settlementScale;
    }
};

// The font the diagram writes with.
QFont stressDiagramFont();

StressDiagramGeometry stressDiagramGeometry(const QRectF& area, const StressDiagramModel& model);

// Draws the whole diagram into area, on a white ground.
void drawStressDiagram(QPainter& painter, const QRectF& area, const StressDiagramModel& model);

} // namespace settlement::ui
