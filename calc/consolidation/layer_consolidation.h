// SPDX-License-Identifier: GPL-3.0-or-later
// How one consolidating layer consolidates in one method: its drainage path,
// the initial excess pore pressure at its faces and its shape, its
// compressibility and cv.
#pragma once

#include "calc/consolidation/consolidation_input.h"
#include "calc/consolidation/consolidation_layers.h"
#include "calc/consolidation/consolidation_result.h"
#include "calc/consolidation/degree_of_consolidation.h"

namespace settlement {

// The layer's consolidation from its checked inputs and its share: Hdr = H/2
// for both faces draining, H for one; u0 the method's σz at the faces or the
// user's; α = u_d/u_u for single drainage; mv = s∞′/A, Es = 1/mv; cv given,
// or k·1000/(mv·γw); for the layer-wise method e1 and a = mv(1 + e1).
LayerConsolidation layerConsolidation(const ConsolidationLayerInput& input,
                                      const LayerShare& share);

// w_d and w_u of the layer's initial excess pore pressure (1/2, 1/2 for
// double drainage).
PorePressureShape porePressureShape(const LayerConsolidation& layer);

// Tv = cv·t/Hdr².
double timeFactor(const LayerConsolidation& layer, double t);

} // namespace settlement
