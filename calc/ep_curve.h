// SPDX-License-Identifier: GPL-3.0-or-later
// Void ratio read off an e-p compression curve.
#pragma once

#include "calc/number.h"
#include "calc/records.h"

#include <optional>

namespace settlement {

// The void ratio at pressure q (kPa), by straight lines between the six test
// pressures 0, 50, 100, 200, 300 and 400 kPa. The curve is never extended: a
// pressure outside 0 to 400 kPa, or one that is not a number, gives no value.
std::optional<Stored> voidRatioAt(const EpCurve& curve, Stored q);

} // namespace settlement
