// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/diagram/stress_diagram_model.h"

#include <cmath>

namespace settlement {

namespace {

// Point j of the result comes from records.table.points[j] for j = 0 to sublayerTotal, so the
// table must hold sublayerTotal + 1 points; each kept 32-bit value is widened to double before
// anything is added up.
std::vector<DiagramPoint> diagramPoints(const CalcRecords& records) {
    const int n = records.sublayerTotal;
    std::vector<DiagramPoint> points(static_cast<std::size_t>(n) + 1);
    for (int j = 0; j <= n; ++j) {
        const BoundaryPoint& point = records.table.points[j];
        DiagramPoint& drawn = points[static_cast<std::size_t>(j)];
        drawn.depth = wide(point.boundaryDepth);
        drawn.selfWeightStress = wide(point.selfWeightStress);
        drawn.additionalStress = wide(point.additionalStress);
    }
    // Point j settles by the compression of sublayers j + 1 to N.
    for (int j = n; j >= 1; --j) {
        const auto below = static_cast<std::size_t>(j);
        // Sublayer j lies between points j - 1 and j, and sublayers are indexed from 1 here.
        // Example with two sublayers settling 1.0 and 0.5 cm: point 2 keeps 0, point 1 gets 0.5
        // and point 0 gets 1.5.
        points[below - 1].settlementBelow =
            points[below].settlementBelow + wide(records.table.sublayers[j].sublayerSettlement);
    }
    return points;
}

// Walks the below-base slots from 1 down and skips any slot cut into no sublayers. bottomPoint
// counts the sublayers so far, so a layer's bottom is the boundary point after its last sublayer,
// and the next layer's top is that same depth. Example with counts 3, 0, 2: slot 1 runs from 0 to
// point 3, and slot 3 runs from point 3 to point 5.
std::vector<DiagramLayer> diagramLayers(const CalcRecords& records) {
    std::vector<DiagramLayer> layers;
    int bottomPoint = 0;
    double top = 0;
    for (int slot = 1, slots = records.input.slotCount(); slot <= slots; ++slot) {
        const int count = records.sublayerCount[slot];
        if (count <= 0)
            continue;
        bottomPoint += count;
        const double bottom = wide(records.table.points[bottomPoint].boundaryDepth);
        layers.push_back({slot, top, bottom, wide(records.belowBase.slots[slot].unitWeight)});
        top = bottom;
    }
    return layers;
}

} // namespace

// Scans from the base down and stops at the first point whose difference is 0 or less. A NaN point
// clears aboveUsable, so the interpolation never reaches back across it. A hit at point 0, or one
// just below a NaN, keeps the depth of the point itself.
ReferenceDepth referenceDepth(const std::vector<DiagramPoint>& points, double ratio) {
    ReferenceDepth reference;
    reference.ratio = ratio;
    double above = 0; // the difference at the point above, once there is one
    bool aboveUsable = false;
    for (std::size_t j = 0; j < points.size(); ++j) {
        const double difference = points[j].additionalStress - ratio * points[j].selfWeightStress;
        if (std::isnan(difference)) {
            aboveUsable = false;
            continue;
        }
        if (difference <= 0) {
            reference.reached = true;
            reference.point = static_cast<int>(j);
            reference.depth = points[j].depth;
            if (aboveUsable && std::isfinite(above) && std::isfinite(difference)) {
                const double upper = points[j - 1].depth;
                // Linear root between the two points. Example: difference 4 above at 4.0 m and -1
                // here at 5.0 m gives 4.0 + 1.0 × 4 / 5 = 4.8 m.
                reference.depth =
                    upper + (points[j].depth - upper) * (above / (above - difference));
            }
            return reference;
        }
        above = difference;
        aboveUsable = true;
    }
    // When no point reaches the ratio, reached stays false and depth and point stay 0.
    return reference;
}

double bottomDepth(const StressDiagramModel& model) {
    return model.points.empty() ? 0 : model.points.back().depth;
}

StressDiagramModel stressDiagramModel(const CalcRecords& records) {
    StressDiagramModel model;
    model.points = diagramPoints(records);
    model.layers = diagramLayers(records);
    for (std::size_t i = 0; i < kReferenceStressRatios.size(); ++i)
        model.references[i] = referenceDepth(model.points, kReferenceStressRatios[i]);
    model.load = records.input.load;
    model.baseDepth = records.input.baseDepth;
    model.baseLength = records.input.baseLength;
    model.baseWidth = records.input.baseWidth;
    model.netPressure = wide(records.netPressure);
    model.totalSettlement = records.totalSettlement;

    // A negative typed groundwater depth is checked first, before the depth below the base is
    // looked at. Water exactly at the base (0) or exactly at the bottom depth counts as InDiagram.
    const Stored water = records.input.waterTableDepth;
    model.waterTableDepth = wide(water) - wide(records.input.baseDepth);
    if (water < 0)
        model.waterTable = WaterTableMark::NotConsidered;
    else if (model.waterTableDepth < 0)
        model.waterTable = WaterTableMark::AboveBase;
    else if (model.waterTableDepth > bottomDepth(model))
        model.waterTable = WaterTableMark::BelowDiagram;
    else
        model.waterTable = WaterTableMark::InDiagram;
    return model;
}

} // namespace settlement
