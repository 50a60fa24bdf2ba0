// SPDX-License-Identifier: GPL-3.0-or-later
// Compression of one sublayer from its mean stresses and the e-p curve.
#pragma once

#include "calc/layer_wise/run_events.h"
#include "calc/records.h"

#include <vector>

namespace settlement {

// Writes the mean stresses, e1, e2 and the settlement (cm) of sublayer j,
// whose boundary stresses at points j - 1 and j are already known, reading
// the void ratios off `curve`. A pressure off the curve (for e1, then e2) is
// told as an out-of-range event. An e1 of -1 leaves no room for 1 + e1 as a
// divisor: the user is told and the sublayer settles 0.
void settleSublayer(SublayerTable& table, int j, const EpCurve& curve,
                    std::vector<RunEvent>& events);

} // namespace settlement
