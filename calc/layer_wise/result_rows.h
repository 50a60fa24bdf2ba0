// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the results table as numbers: the base, then one row for each
// boundary point below it, each joined with the sublayer just above it.
#pragma once

#include "calc/number.h"
#include "calc/records.h"

namespace settlement {

// The row of point 0, the foundation base.
struct BaseRow {
    Stored selfWeightStress = 0; // sigma_c(0) = p - p0
    Stored netPressure = 0;      // p0
};

// The row of point j >= 1: the values at point j joined with those of
// sublayer j, the sublayer just above it.
struct PointRow {
    int index = 0;
    Stored boundaryDepth = 0;
    Stored sublayerThickness = 0;
    Stored selfWeightStress = 0;
    Stored additionalStress = 0;
    Stored stressCoefficient = 0;
    Stored meanSelfWeightStress = 0;
    Stored meanAdditionalStress = 0;
    Stored meanStressSum = 0;
    Stored e1 = 0;
    Stored e2 = 0;
    Stored sublayerSettlement = 0;
    // e1 or e2 was read at a pressure outside the curve and counts as 0.
    bool e1OutOfRange = false;
    bool e2OutOfRange = false;
};

// The row of point j: the values at point j joined with those of sublayer j.
// Point 0 closes no sublayer: its row has the point's values only.
PointRow pointRow(const CalcRecords& records, int j);

} // namespace settlement
