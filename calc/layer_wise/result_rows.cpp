// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/result_rows.h"

namespace settlement {

PointRow pointRow(const CalcRecords& records, int j) {
    const BoundaryPoint& p = records.table.points[j];
    PointRow row;
    row.index = j;
    row.boundaryDepth = p.boundaryDepth;
    row.selfWeightStress = p.selfWeightStress;
    row.additionalStress = p.additionalStress;
    row.stressCoefficient = p.stressCoefficient;
    // Here the sublayer fields keep their zero defaults and both out-of-range flags stay false.
    if (j == 0) // the base closes no sublayer
        return row;
    // Sublayer j lies between points j - 1 and j, so its values go in the row of its bottom point.
    const Sublayer& s = records.table.sublayers[j];
    row.sublayerThickness = s.sublayerThickness;
    row.meanSelfWeightStress = s.meanSelfWeightStress;
    row.meanAdditionalStress = s.meanAdditionalStress;
    row.meanStressSum = s.meanStressSum;
    row.e1 = s.e1;
    row.e2 = s.e2;
    row.sublayerSettlement = s.sublayerSettlement;
    // These flags let a front end mark an e1 or e2 shown as 0 because it was read off the curve.
    row.e1OutOfRange = s.e1OutOfRange;
    row.e2OutOfRange = s.e2OutOfRange;
    return row;
}

} // namespace settlement
