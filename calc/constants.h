// SPDX-License-Identifier: GPL-3.0-or-later
// Constants of the layer-wise summation method, each named once.
#pragma once

#include "calc/long_standing.h"

namespace settlement {

// Unit weight of water, kN/m3: below the water table soil weighs this much less.
inline constexpr double kWaterUnitWeight = 10.0;
// Mean unit weight of the foundation together with the backfill on it, kN/m3.
inline constexpr double kFoundationUnitWeight = 20.0;
// Nominal sublayer thickness as a fraction of the base width.
inline constexpr double kSublayerWidthRatio = 0.4;
// The same nominal thickness in centimetres per metre of width (0.4 x 100).
inline constexpr double kSublayerCentimetresPerWidth = 40.0;
inline constexpr double kCentimetresPerMetre = 100.0;
// pi as the stress coefficient takes it: a long-standing fact (calc/long_standing.h).
inline constexpr double kPi = long_standing::kPi;
// Test pressures of the e-p curve, kPa.
inline constexpr double kTestPressures[] = {0.0, 50.0, 100.0, 200.0, 300.0, 400.0};
// The narrowest base the whole-centimetre division can handle: 40 b must round
// to at least one centimetre.
inline constexpr float kMinimumBaseWidth = 0.0125f;

} // namespace settlement
