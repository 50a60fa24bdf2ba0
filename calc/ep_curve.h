// SPDX-License-Identifier: GPL-3.0-or-later
// Void ratio read off an e-p compression curve: straight lines between the
// six test pressures 0, 50, 100, 200, 300 and 400 kPa, a test pressure
// belonging to the segment below it (0 kPa to the first). The curve is never
// extended. One segment rule, read at two widths: the layer-wise method keeps
// the void ratio as a 32-bit value and tells the user of a pressure off the
// curve; the code method's compression modulus reads it in double precision.
#pragma once

#include "calc/number.h"
#include "calc/records.h"

#include <optional>

namespace settlement {

// The void ratio at pressure q (kPa) in double precision; none outside 0 to
// 400 kPa (or for a q that is not a number).
std::optional<double> voidRatioInDouble(const EpCurve& curve, double q);

// The same void ratio kept as a 32-bit value; none outside 0 to 400 kPa (or
// for a q that is not a number): the caller tells the user.
std::optional<Stored> voidRatioAt(const EpCurve& curve, Stored q);

} // namespace settlement
