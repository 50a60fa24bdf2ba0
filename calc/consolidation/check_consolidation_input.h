// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the inputs of settlement over time as a whole, before either
// method is timed.
#pragma once

#include "calc/consolidation/consolidation_input.h"
#include "calc/consolidation/consolidation_result.h"

#include <optional>

namespace settlement {

// The drainage of a layer's text, none when it is not both, top or bottom.
std::optional<Drainage> drainageOf(const std::string& text);

// The first failing check, in this order: the times, the degrees, each
// layer with cv or k from layer 1 down (cv and k both, cv, k, no drainage,
// drainage, u0), and no layer with cv or k.
std::optional<ConsolidationRefusal> checkConsolidationInput(const ConsolidationInput& input);

} // namespace settlement
