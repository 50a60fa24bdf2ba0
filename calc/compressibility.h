// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a site investigation report gives for a soil's e-p curve
// (GB 50007-2011 §4.2.6): the coefficient of compressibility a1-2 between
// p1 = 100 kPa and p2 = 200 kPa, and the compression modulus Es1-2 over the
// same step. They let the engineer check a typed curve against the report;
// the settlement calculations do not use them.
#pragma once

#include "calc/input_texts.h"

#include <optional>

namespace settlement {

// §4.2.6: the pressure step of a1-2, from 100 kPa to 200 kPa, in MPa.
inline constexpr double kCompressibilityStepMPa = 0.1;
// The places of e at 100 kPa and at 200 kPa on a curve (0, 50, 100, 200,
// 300, 400 kPa).
inline constexpr int kVoidRatioAt100 = 2;
inline constexpr int kVoidRatioAt200 = 3;

struct Compressibility {
    double a12 = 0;  // a1-2 = (e100 − e200)/0.1, MPa⁻¹
    double es12 = 0; // Es1-2 = (1 + e100)/a1-2, MPa
};

// From e100 and e200 as typed, each read as a box is and kept in 32 bits.
// None when either is blank or a1-2 is not a positive finite number (a curve
// that does not fall from 100 to 200 kPa has no modulus).
std::optional<Compressibility> compressibilityOf(const LayerTexts& layer);

} // namespace settlement
