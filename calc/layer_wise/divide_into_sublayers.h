// SPDX-License-Identifier: GPL-3.0-or-later
// Sublayer division: each below-base slot is cut into sublayers of 0.4 times
// the base width, counted in whole centimetres.
#pragma once

#include "calc/records.h"

namespace settlement {

// Nothing is written unless the result is Divided.
enum class DivisionResult {
    Divided,
    TooManySublayers,  // more than the table holds
    WidthTooLarge,     // 40 b does not fit the 32-bit whole-centimetre count
    ThicknessTooLarge, // 100 t does not, for a slot that would need at most 99 sublayers
};

// Writes sublayerCount, sublayerTotal, the boundary depths of points 0 to N
// and the sublayer thicknesses of sublayers 1 to N. The base width must
// exceed 0.0125 m (the driver refuses narrower bases).
DivisionResult divideIntoSublayers(CalcRecords& records);

} // namespace settlement
