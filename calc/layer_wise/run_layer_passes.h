// SPDX-License-Identifier: GPL-3.0-or-later
// The per-slot passes: boundary stresses of every point, each followed by the
// settlement of the sublayer above it.
#pragma once

#include "calc/layer_wise/run_events.h"
#include "calc/records.h"

#include <vector>

namespace settlement {

// For slot 1 to 6, and within it sublayer by sublayer from the top: the
// self-weight stress, the stress coefficient and the additional stress at the
// sublayer's bottom point, then settleSublayer. Needs the division, point 0,
// netPressure and the half dimensions. What the user is told on the way goes
// onto events.
void runLayerPasses(CalcRecords& records, std::vector<RunEvent>& events);

} // namespace settlement
