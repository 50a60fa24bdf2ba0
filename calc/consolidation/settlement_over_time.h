// SPDX-License-Identifier: GPL-3.0-or-later
// A method's settlement over time: each layer settles as U(t)·s∞ of its
// share (an immediate layer at once), the method as their sum in depth order.
#pragma once

#include "calc/consolidation/consolidation_result.h"

#include <vector>

namespace settlement {

// One layer at time t ≥ 0: Tv, U and U·s∞ (Tv none, U 1 for an immediate layer).
LayerAtTime layerAt(const ConsolidationLayer& layer, double t);

// The method at time t: s(t) = Σ U·s∞ in depth order, U(t) = s(t)/sFinal.
MethodAtTime methodAt(const std::vector<ConsolidationLayer>& layers, double sFinal, double t);

// The time t ≥ 0 at which s(t) reaches degree·sFinal: 0 when the immediate
// layers alone reach it, else the root bracketed from [0, 1] a upward and
// narrowed (false position, Illinois, with halvings) to 1e-15 of its upper end.
double timeForDegree(const std::vector<ConsolidationLayer>& layers, double sFinal, double degree);

// The s–t curve: kCurveSteps + 1 points t99·i/kCurveSteps, or the single point
// t = 0 when t99 is 0.
std::vector<MethodAtTime> settlementCurve(const std::vector<ConsolidationLayer>& layers,
                                          double sFinal, double t99);

} // namespace settlement
