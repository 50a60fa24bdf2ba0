// SPDX-License-Identifier: GPL-3.0-or-later
// Additional-stress coefficient under the centre of a rectangular base.
#pragma once

#include "calc/number.h"

namespace settlement {

// Four times the corner coefficient of one quarter of the base (the corner-
// point method: the quarters meet under the centre), for half length l', half
// width b' and depth z > 0 below the base. With pi taken as 3.14 the value
// tends to 1.000507, not 1, as z goes to 0. Symmetric in l' and b'.
double cornerStressCoefficient(Stored halfLength, Stored halfWidth, Stored depth);

} // namespace settlement
