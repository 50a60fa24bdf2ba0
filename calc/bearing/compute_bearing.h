// SPDX-License-Identifier: GPL-3.0-or-later
// The bearing-capacity check of one rectangular footing (地基承载力验算,
// GB 50007-2011 §5.2): pk, pkmax and pkmin (§5.2.2), fa (§5.2.4 or §5.2.5),
// the conditions of §5.2.1, the soft underlying layers (§5.2.7) and the
// verdict; or the first refusal, in a fixed order.
#pragma once

#include "calc/bearing/bearing_input.h"
#include "calc/bearing/bearing_result.h"
#include "calc/bearing/soft_layer.h"

namespace settlement {

// modulusOf gives Es of the layers for the soft-layer check;
// incompressibleFrom is the layer marked rock or hard (0: none), below whose
// top no soft layer is looked for.
BearingResult computeBearing(const BearingInput& input, const ModulusOf& modulusOf,
                             int incompressibleFrom = 0);

} // namespace settlement
