// SPDX-License-Identifier: GPL-3.0-or-later
// The soil as the bearing-capacity check sees it: the typed layers from the
// ground surface down in double, the effective self-weight stress σc at any
// depth, and the bearing layer (持力层) under the base.
#pragma once

#include "calc/bearing/bearing_input.h"

#include <vector>

namespace settlement {

struct BearingProfile {
    struct Span {
        double top = 0;
        double bottom = 0;
        double unitWeight = 0;
        double thickness = 0;
        bool present() const { return thickness > 0; }
    };
    std::vector<Span> layers; // every typed layer, layer 1 first; thickness 0: absent
    double waterTable = 0;    // depth; +∞ without water

    // σc at depth z, kPa: γ above the water table, γ − γw below it.
    double selfWeightStress(double z) const;
    // The bottom of the deepest layer, m.
    double bottom() const;
    // The first layer with thickness > 0 and top ≤ d < bottom (1 from the top); 0: none.
    int bearingLayer(double d) const;
};

BearingProfile bearingProfile(const BearingInput& input);

} // namespace settlement
