// SPDX-License-Identifier: GPL-3.0-or-later
// The constants of settlement over time by Terzaghi's one-dimensional
// consolidation theory (太沙基一维固结理论), each named once.
#pragma once

namespace settlement {

// γw, the unit weight of water, kN/m³: cv = k(1 + e1)/(a·γw).
inline constexpr double kWaterUnitWeight = 10.0;
// mv in MPa⁻¹ against A in kPa·m: cv = k·kPerMegapascal/(mv·γw), m²/a.
inline constexpr double kKilopascalsPerMegapascal = 1000.0;
// Below this time factor the average degree takes its short-time form, in
// which the undrained face is not yet felt (terms of order exp(−1/(4Tv))).
inline constexpr double kShortTimeFactor = 0.001;
// The Fourier series stops at the first term with M²·Tv above this: each
// term left out is below exp(−100) ≈ 4e-44 of its coefficient, and all of them
// together far below the last bit of 1 − U (U ≥ 0.002 where the series is
// used), so the sum is that of the whole series.
inline constexpr double kLargestExponent = 100.0;
// The time for a degree is bracketed from [0, 1] a, doubled upward, then
// narrowed until the bracket is this small against its upper end.
inline constexpr double kFirstTimeBracket = 1.0;
inline constexpr double kTimeBracketTolerance = 1e-15;
// The degree the s–t curve runs to, and its number of steps (51 points).
inline constexpr double kCurveDegree = 0.99;
inline constexpr int kCurveSteps = 50;
// The most times and degrees asked for in one calculation.
inline constexpr int kMostTimes = 50;
inline constexpr int kMostDegrees = 20;
// Settlements of the layer-wise method are kept in cm, shown here in mm.
inline constexpr double kMillimetresPerCentimetre = 10.0;

} // namespace settlement
