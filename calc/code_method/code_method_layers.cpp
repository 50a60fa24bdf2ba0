// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/code_method_layers.h"

#include "calc/code_method_constants.h"

#include <algorithm>
#include <cmath>

namespace settlement {
namespace {

// σc at the base: the calculation slots from the ground surface down to the
// base depth, with their effective unit weights.
double stressAtBase(const CalcRecords& r) {
    // Stops once a slot's top reaches the base depth, and the min cuts the slot that holds the
    // base at the base. Example: slots 1.0 m at 18 kN/m3 and 2.0 m at 19 kN/m3 with the base at
    // 1.5 m give 18·1.0 + 19·0.5 = 27.5 kPa.
    const double baseDepth = r.input.baseDepth;
    double top = 0;
    double stress = 0;
    for (int k = 1, slots = r.input.slotCount(); k <= slots && top < baseDepth; ++k) {
        const CalcLayer& slot = r.profile.slots[k];
        const double bottom = top + slot.thickness;
        stress += wide(slot.unitWeight) * (std::min(bottom, baseDepth) - top);
        top = bottom;
    }
    return stress;
}

} // namespace

// Strictly less than, so two depths exactly 1 mm apart count as different.
bool sameDepth(double a, double b) {
    return std::abs(a - b) < kSameDepth;
}

std::vector<TypedLayerSpan> typedLayerSpans(const CodeMethodProfile& profile) {
    std::vector<TypedLayerSpan> spans;
    for (const CodeMethodLayer& layer : profile.layers) {
        // Only neighbouring entries merge, so the two slots the water table makes of one typed
        // layer become one span.
        if (!spans.empty() && spans.back().layer == layer.layer)
            spans.back().bottom = layer.bottom;
        else
            spans.push_back({layer.layer, layer.top, layer.bottom});
    }
    return spans;
}

double atBoundary(const CodeMethodProfile& profile, double z) {
    for (const CodeMethodLayer& layer : profile.layers) {
        // The base itself (top 0) is never a snap target, so a depth within 1 mm of the base is
        // returned as it is.
        if (sameDepth(z, layer.top) && layer.top > 0)
            return layer.top;
        if (sameDepth(z, layer.bottom))
            return layer.bottom;
    }
    return z;
}

// Adds, on top of σc at the base, each layer's unit weight times its thickness above z, and stops
// at the first layer whose top is at or below z. Past the profile bottom the sum no longer grows.
// Example: baseStress 27.5 kPa, first layer 0 to 2 m at 9 kN/m3, z = 1.5 m: 27.5 + 13.5 = 41 kPa.
double CodeMethodProfile::selfWeightStress(double z) const {
    double stress = baseStress;
    for (const CodeMethodLayer& layer : layers) {
        if (z <= layer.top)
            break;
        stress += layer.unitWeight * (std::min(z, layer.bottom) - layer.top);
    }
    return stress;
}

CodeMethodProfile codeMethodProfile(const CalcRecords& records, int incompressibleFrom) {
    CodeMethodProfile profile;
    profile.baseStress = stressAtBase(records);
    profile.incompressibleFrom = incompressibleFrom;
    double top = 0;
    for (int m = 1, slots = records.input.slotCount(); m <= slots; ++m) {
        const BelowBaseLayer& slot = records.belowBase.slots[m];
        // The negated test also skips a NaN thickness, so no layer of zero thickness enters the
        // profile.
        if (!(slot.thickness > 0))
            continue;
        // With incompressibleFrom 0 this never stops; otherwise the first slot of the marked typed
        // layer, or of a deeper one, ends the profile.
        if (incompressibleFrom != 0 && slot.sourceLayer >= incompressibleFrom)
            break; // nothing from the rock's top down is compressible
        // Depths run from 0 at the base and add up only the kept slots, so the layers join end to
        // end.
        const double bottom = top + slot.thickness;
        profile.layers.push_back({slot.sourceLayer, top, bottom, slot.unitWeight, slot.curve});
        top = bottom;
    }
    return profile;
}

} // namespace settlement
