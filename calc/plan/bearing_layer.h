// SPDX-License-Identifier: GPL-3.0-or-later
// The bearing layer (持力层) of a footing: the typed layer its first sublayer
// below the base is cut from, its coefficient of compressibility a1-2 and the
// soil class it gives (GB 50007-2011 §4.2.6), which Table 5.3.4 takes when
// the user gives none.
#pragma once

#include "calc/plan/deformation_limits.h"
#include "calc/records.h"

#include <optional>

namespace settlement {

// §4.2.6: a1-2 < 0.1 MPa⁻¹ low, 0.1 ≤ a1-2 < 0.5 medium, a1-2 ≥ 0.5 high
// compressibility.
inline constexpr double kHighCompressibilityFrom = 0.5; // MPa⁻¹
// a1-2 is taken between the curve's 100 and 200 kPa, 0.1 MPa apart.
inline constexpr double kA12PressureStep = 0.1; // MPa

struct BearingLayerClass {
    int layer = 0;  // the typed layer, 1 to M
    double a12 = 0; // MPa⁻¹, (e100 − e200)/0.1 in double
};

// The first slot below the base with a positive thickness, from the records
// of a run placed at its base; none when no soil lies below the base.
std::optional<BearingLayerClass> bearingLayer(const CalcRecords& records);

// a1-2 of a curve: (e100 − e200)/0.1 MPa⁻¹.
double compressibilityCoefficient(const EpCurve& curve);

Compressibility compressibilityOf(double a12);

} // namespace settlement
