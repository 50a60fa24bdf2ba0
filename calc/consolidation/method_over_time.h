// SPDX-License-Identifier: GPL-3.0-or-later
// One method over time: its refusals, its layers with their shares, the
// settlement at the times asked for, the times of the degrees asked for, the
// s–t curve and the notes.
#pragma once

#include "calc/consolidation/consolidation_input.h"
#include "calc/consolidation/consolidation_layers.h"
#include "calc/consolidation/consolidation_result.h"

#include <vector>

namespace settlement {

// The method from its layers' shares (depth order), on checked inputs.
// Without a final settlement (hasFinal false) the method is refused with no
// notes.
MethodConsolidation methodOverTime(const ConsolidationInput& input,
                                   const std::vector<LayerShare>& shares, bool hasFinal);

} // namespace settlement
