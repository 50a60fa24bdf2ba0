// SPDX-License-Identifier: GPL-3.0-or-later
// Constants of the code method (规范法, GB 50007-2011 §5.3.5–5.3.8), each
// named once; the texts that quote them are made from them.
#pragma once

namespace settlement {

// The check slice just above zn settles no more than this fraction of s'(zn)
// (§5.3.7: Δs'n ≤ 0.025ΣΔs'i).
inline constexpr double kCheckSliceFraction = 0.025;
// p0/fak at and below which the lower row of Table 5.3.5 holds (p0 ≤ 0.75fak).
inline constexpr double kLowerPressureRatio = 0.75;
// Two depths less than this apart are the same depth, m: a cut within 1 mm of
// a layer boundary is that boundary.
inline constexpr double kSameDepth = 0.001;

} // namespace settlement
