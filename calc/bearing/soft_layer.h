// SPDX-License-Identifier: GPL-3.0-or-later
// The soft underlying layer (软弱下卧层, GB 50007-2011 §5.2.7): which layers
// are checked and the check of one, pz + pcz ≤ faz with θ of Table 5.2.7.
#pragma once

#include "calc/bearing/bearing_input.h"
#include "calc/bearing/bearing_profile.h"
#include "calc/bearing/bearing_result.h"

#include <functional>
#include <optional>
#include <vector>

namespace settlement {

// Es of a layer, MPa, and whether it was read off its e-p curve; none: it
// cannot be obtained.
struct SoilModulus {
    std::optional<double> es;
    bool fromCurve = false;
};
// Es of layer 1, 2, … from the ground surface.
using ModulusOf = std::function<SoilModulus(int layer)>;

// The layers below the bearing layer, in order, with thickness > 0, above the
// layer marked incompressible (0: none), that are softer than the bearing
// layer (Es2 < Es1) or whose Es or the bearing layer's cannot be obtained.
std::vector<int> softerLayersBelow(const BearingProfile& profile, int bearingLayer,
                                   const ModulusOf& modulusOf, int incompressibleFrom);

// The check of layer j under the footing of the result (its l, b, width, d,
// pk and bearing layer set), refused for a missing fak, an undetermined ηd or
// a modulus that cannot be obtained.
SoftLayerCheck softLayerCheck(const BearingInput& input, const BearingProfile& profile,
                              const BearingResult& r, int layer, const ModulusOf& modulusOf);

} // namespace settlement
