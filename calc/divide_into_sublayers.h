// Sublayer division: each below-base slot is cut into sublayers of 0.4 times
// the base width, counted in whole centimetres.
#pragma once

#include "calc/records.h"

namespace settlement {

enum class DivisionResult {
    Divided,
    TooManySublayers, // more than the table holds; nothing was written
};

// Writes sublayerCount, sublayerTotal, the boundary depths of points 0 to N
// and the sublayer thicknesses of sublayers 1 to N. The base width must
// exceed 0.0125 m (the driver refuses narrower bases).
DivisionResult divideIntoSublayers(CalcRecords& records);

} // namespace settlement
