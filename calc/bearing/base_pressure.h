// SPDX-License-Identifier: GPL-3.0-or-later
// The pressures under the base (GB 50007-2011 §5.2.2): Gk, the mean pk and,
// with a moment, pkmax and pkmin by 5.2.2-2, -3 or, beyond the kern, 5.2.2-4.
#pragma once

#include "calc/bearing/bearing_input.h"
#include "calc/bearing/bearing_result.h"

#include <optional>

namespace settlement {

// Fills hw, Gk, N, pk, the eccentricity and pkmax, pkmin of the result from
// its l, b, d, weightDepth, Fk, Mkx and Mky; the refusal (Load, Overturn or
// Biaxial) when the base cannot carry the load so.
std::optional<BearingRefusalKind> basePressure(BearingResult& r, double waterTableDepth);

} // namespace settlement
