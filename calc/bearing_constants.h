// SPDX-License-Identifier: GPL-3.0-or-later
// Constants of the bearing-capacity check (地基承载力验算, GB 50007-2011 §5.2),
// each named once with its clause. γw and γG are those of calc/constants.h.
#pragma once

namespace settlement {

// §5.2.1-2: pkmax ≤ 1.2fa under an eccentric load.
inline constexpr double kEdgePressureFactor = 1.2;
// §5.2.2: the kern of the base, e ≤ b/6 (W = l·b²/6).
inline constexpr double kKernDivisor = 6.0;

// §5.2.4: the width b taken between 3 m and 6 m, the depth correction from 0.5 m.
inline constexpr double kCorrectionWidthLeast = 3.0;
inline constexpr double kCorrectionWidthMost = 6.0;
inline constexpr double kDepthCorrectionFrom = 0.5;

// Table 5.2.4: the limits that split a class into two rows.
inline constexpr double kClayStateLimit = 0.85;   // e or IL of 黏性土
inline constexpr double kRedClayWaterRatio = 0.8; // αw of 红黏土
inline constexpr double kSiltClayContent = 10.0;  // ρc of 粉土, %

// §5.2.5: b above 6 m taken as 6 m, b of a sand below 3 m as 3 m; the
// formula holds for e ≤ 0.033b; Table 5.2.5 runs from φk = 0° to 40° in steps of 2°.
inline constexpr double kStrengthWidthMost = 6.0;
inline constexpr double kSandWidthLeast = 3.0;
inline constexpr double kStrengthEccentricityRatio = 0.033;
inline constexpr double kFrictionAngleMost = 40.0;
inline constexpr double kFrictionAngleStep = 2.0;

// Table 5.2.7: the rows Es1/Es2 = 3, 5, 10 and the columns z/b = 0.25, 0.50.
inline constexpr double kModulusRatioLeast = 3.0;
inline constexpr double kModulusRatioMiddle = 5.0;
inline constexpr double kModulusRatioMost = 10.0;
inline constexpr double kSpreadDepthNone = 0.25;
inline constexpr double kSpreadDepthFull = 0.50;

} // namespace settlement
