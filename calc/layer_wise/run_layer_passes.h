// SPDX-License-Identifier: GPL-3.0-or-later
// The per-slot passes: boundary stresses of every point, each followed by the
// settlement of the sublayer above it.
#pragma once

#include "calc/layer_wise/run_events.h"
#include "calc/records.h"

#include <functional>
#include <vector>

namespace settlement {

// For slot 1 to 6, and within it sublayer by sublayer from the top: the
// self-weight stress, the stress coefficient and the additional stress at the
// sublayer's bottom point, then settleSublayer. Needs the division, point 0,
// netPressure and the half dimensions. What the user is told on the way goes
// onto events.
//
// Loads beside the footing (its neighbours in a plan) add their stress at one
// place only: the stored additional stress of each point below the base is
// the footing's own stored stress plus added(depth), rounded once. Without
// them every figure is the footing's alone.
using AddedStress = std::function<double(Stored depth)>;
void runLayerPasses(CalcRecords& records, std::vector<RunEvent>& events,
                    const AddedStress& added = {});

} // namespace settlement
