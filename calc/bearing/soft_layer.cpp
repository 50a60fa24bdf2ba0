// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/bearing/soft_layer.h"

#include "calc/bearing/soil_class_factors.h"
#include "calc/bearing/spread_angle.h"
#include "calc/bearing_constants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace settlement {

namespace {

// Layers are numbered from 1. at() throws std::out_of_range for 0 or a number past the count.
const BearingProfile::Span& spanOf(const BearingProfile& profile, int layer) {
    return profile.layers.at(static_cast<std::size_t>(layer - 1));
}

// A refused check carries only the layer and the kind of refusal; every other field keeps its
// default.
SoftLayerCheck refusedCheck(int layer, SoftLayerRefusalKind kind) {
    SoftLayerCheck check;
    check.layer = layer;
    check.refused = kind;
    return check;
}

// pz of 5.2.7-3: the base pressure above σc spread at θ down to depth z.
double spreadPressure(const BearingResult& r, double pc, double z, double theta) {
    // The angle is converted from degrees to radians. For z = 2, θ = 23°, l = b = 2 and pk − pc =
    // 100: spread ≈ 1.70, so pz = 400/(3.70·3.70) ≈ 29.2 kPa.
    const double spread = 2 * z * std::tan(theta * std::numbers::pi / 180);
    return r.l * r.b * (r.pk - pc) / ((r.b + spread) * (r.l + spread));
}

} // namespace

std::vector<int> softerLayersBelow(const BearingProfile& profile, int bearingLayer,
                                   const ModulusOf& modulusOf, int incompressibleFrom) {
    std::vector<int> layers;
    const int count = static_cast<int>(profile.layers.size());
    // With incompressibleFrom = 5 and 7 layers, the last layer checked is 4. With 0, all 7 are
    // candidates.
    const int last = incompressibleFrom > 0 ? std::min(count, incompressibleFrom - 1) : count;
    const std::optional<double> es1 = modulusOf(bearingLayer).es;
    for (int j = bearingLayer + 1; j <= last; ++j) {
        if (!spanOf(profile, j).present())
            continue;
        const std::optional<double> es2 = modulusOf(j).es;
        // If either Es cannot be obtained, the layer is still listed, so its check later comes
        // back refused for Modulus. An equal Es does not count as softer.
        if (!es1 || !es2 || *es2 < *es1)
            layers.push_back(j);
    }
    return layers;
}

SoftLayerCheck softLayerCheck(const BearingInput& input, const BearingProfile& profile,
                              const BearingResult& r, int layer, const ModulusOf& modulusOf) {
    const BearingLayer& soil = input.layers.at(static_cast<std::size_t>(layer - 1));
    // The negated comparison also refuses a NaN fak.
    if (!soil.fak || !(*soil.fak > 0))
        return refusedCheck(layer, SoftLayerRefusalKind::Fak);
    const std::optional<double> etaD = correctionFactors(soil).etaD;
    if (!etaD)
        return refusedCheck(layer, SoftLayerRefusalKind::Class);
    const SoilModulus es1 = modulusOf(r.bearingLayer);
    const SoilModulus es2 = modulusOf(layer);
    if (!es1.es || !es2.es)
        return refusedCheck(layer, SoftLayerRefusalKind::Modulus);

    SoftLayerCheck c;
    c.layer = layer;
    const double top = spanOf(profile, layer).top;
    // z runs from the base down to the soft layer's top and is divided by the result's width for
    // the table lookup.
    c.z = top - r.d;
    c.zOverB = c.z / r.width;
    c.es1 = *es1.es;
    c.es2 = *es2.es;
    c.esFromCurve = es1.fromCurve || es2.fromCurve;
    c.esRatio = c.es1 / c.es2;
    const SpreadAngle angle = spreadAngle(c.esRatio, c.zOverB);
    c.ratioClamped = angle.clamp;
    c.theta = angle.theta;
    // pc is the self-weight stress at the base, pcz the one at the soft layer's top. γm is
    // therefore the weighted unit weight of everything above that top.
    c.pc = profile.selfWeightStress(r.d);
    c.pz = spreadPressure(r, c.pc, c.z, c.theta);
    c.pcz = profile.selfWeightStress(top);
    c.gammaM = c.pcz / top;
    c.etaD = *etaD;
    c.fak = *soil.fak;
    // Only the depth correction, with the soft layer's own ηd.
    c.faz = top > kDepthCorrectionFrom ? c.fak + c.etaD * c.gammaM * (top - kDepthCorrectionFrom)
                                       : c.fak;
    c.sum = c.pz + c.pcz;
    c.ok = c.sum <= c.faz;
    return c;
}

} // namespace settlement
