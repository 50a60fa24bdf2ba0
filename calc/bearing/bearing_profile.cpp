// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/bearing/bearing_profile.h"

#include "calc/constants.h"

#include <algorithm>
#include <limits>

namespace settlement {

BearingProfile bearingProfile(const BearingInput& input) {
    BearingProfile profile;
    // A negative depth means the groundwater is not considered.
    profile.waterTable = input.waterTableDepth >= 0 ? input.waterTableDepth
                                                    : std::numeric_limits<double>::infinity();
    double top = 0;
    for (const BearingLayer& layer : input.layers) {
        // Spans are stacked from depth 0. A zero-thickness layer is still stored, with top equal
        // to bottom, so indices keep matching layer numbers.
        profile.layers.push_back({top, top + layer.thickness, layer.unitWeight, layer.thickness});
        top += layer.thickness;
    }
    return profile;
}

double BearingProfile::selfWeightStress(double z) const {
    double stress = 0;
    for (const Span& layer : layers) {
        // Absent layers and layers whose top is at or below z add nothing.
        if (!layer.present() || !(layer.top < z))
            continue;
        const double bottomHere = std::min(layer.bottom, z);
        // Example: a layer from 0 to 4 m with γ = 18, water at 1.5 m and z = 3 gives dry = 1.5 and
        // wet = 1.5, so stress = 18·1.5 + (18 − γw)·1.5.
        const double dry = std::max(0.0, std::min(bottomHere, waterTable) - layer.top);
        const double wet = std::max(0.0, bottomHere - std::max(layer.top, waterTable));
        stress += layer.unitWeight * dry + (layer.unitWeight - kWaterUnitWeight) * wet;
    }
    return stress;
}

double BearingProfile::bottom() const {
    return layers.empty() ? 0.0 : layers.back().bottom;
}

int BearingProfile::bearingLayer(double d) const {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Span& layer = layers[i];
        // The range is half-open: a base exactly on a boundary belongs to the lower layer, and a
        // base at bottom() finds none.
        if (layer.present() && layer.top <= d && d < layer.bottom)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

} // namespace settlement
