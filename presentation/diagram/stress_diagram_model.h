// SPDX-License-Identifier: GPL-3.0-or-later
// What the stress diagram draws, taken from the records of one calculation:
// the self-weight and additional stress at every sublayer boundary, the
// calculation layers below the base, the water table, the depths at which the
// additional stress falls to 0.2 and 0.1 times the self-weight stress, and the
// settlement accumulated from the bottom up. No toolkit: the diagram window
// draws it, the tests check it.
//
// Depths are in m below the foundation base, stresses in kPa, settlements in
// cm. Kept values of the calculation are taken as they were kept (32-bit) and
// widened; what is derived here (sums, the reference depths) is double.
#pragma once

#include "calc/records.h"

#include <array>
#include <optional>
#include <vector>

namespace settlement {

// Boundary point j of the sublayer table (0 = the base).
struct DiagramPoint {
    double depth = 0;            // m below the base
    double selfWeightStress = 0; // sigma_c, kPa
    double additionalStress = 0; // sigma_z, kPa
    // The settlement of the point: the compression of every sublayer below
    // it, added from the bottom up (0 at the bottom, the total at the base).
    double settlementBelow = 0; // cm
};

// One calculation layer below the base that was cut into sublayers: a soil
// layer, or the part of one above or below the water table (the unit weight
// changes there, so the self-weight stress bends).
struct DiagramLayer {
    int slot = 0;          // below-base slot, 1 directly under the base
    double top = 0;        // m below the base
    double bottom = 0;     // m below the base: a sublayer boundary
    double unitWeight = 0; // kN/m3, submerged below the water table

    bool operator==(const DiagramLayer&) const = default;
};

enum class WaterTableMark {
    NotConsidered, // a negative groundwater depth was typed
    AboveBase,     // between the ground surface and the base: not in the diagram
    InDiagram,     // at the base or below it, down to the bottom of the last sublayer
    BelowDiagram,  // deeper than the last sublayer
};

// The first depth at which sigma_z = ratio x sigma_c, a reference for the depth
// of the compressed zone only: the calculation itself takes every layer.
// Between two boundary points both stresses are taken as straight lines, as
// the diagram draws them, so the depth is the root of
// sigma_z - ratio x sigma_c interpolated linearly between the last point
// where the difference is positive and the first where it is 0 or less.
struct ReferenceDepth {
    double ratio = 0;
    bool reached = false; // false: not within the depth calculated
    double depth = 0;     // m below the base, when reached
    int point = 0;        // first boundary point at or below that depth
};

struct StressDiagramModel {
    std::vector<DiagramPoint> points; // points 0 to N
    std::vector<DiagramLayer> layers; // from the base down
    WaterTableMark waterTable = WaterTableMark::NotConsidered;
    // Water depth less base depth: m below the base, negative above it.
    double waterTableDepth = 0;
    std::array<ReferenceDepth, 2> references; // 0.2 and 0.1
    // The calculation the diagram belongs to, for its caption.
    Stored load = 0;            // F, kN
    Stored baseDepth = 0;       // d, m
    Stored baseLength = 0;      // l, m
    Stored baseWidth = 0;       // b, m
    double netPressure = 0;     // p0, kPa
    Stored totalSettlement = 0; // cm, the run's 32-bit running sum (shown like the total box)
};

inline constexpr std::array<double, 2> kReferenceStressRatios = {0.2, 0.1};

StressDiagramModel stressDiagramModel(const CalcRecords& records);

// The reference depth of one ratio over the given points (see ReferenceDepth).
// A difference that is not a number is passed over; one that is infinite
// gives the depth of its own point.
ReferenceDepth referenceDepth(const std::vector<DiagramPoint>& points, double ratio);

// The lowest depth the diagram covers: the bottom of the last sublayer, 0
// when there is none.
double bottomDepth(const StressDiagramModel& model);

} // namespace settlement
