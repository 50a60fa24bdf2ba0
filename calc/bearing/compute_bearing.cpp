// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/bearing/compute_bearing.h"

#include "calc/bearing/base_pressure.h"
#include "calc/bearing/bearing_profile.h"
#include "calc/bearing/corrected_capacity.h"
#include "calc/bearing/soil_class_factors.h"
#include "calc/bearing/soil_unit_weights.h"
#include "calc/bearing_constants.h"

#include <algorithm>
#include <cmath>

namespace settlement {

namespace {

constexpr std::string_view kMethod524 = "5.2.4";
constexpr std::string_view kMethod525 = "5.2.5";

// A refused result holds only the refusal; every other field keeps its default.
BearingResult refusedWith(BearingRefusal refusal) {
    BearingResult r;
    r.refused = refusal;
    return r;
}

// Only a Value refusal uses value and valueLayer, so other kinds fill them with placeholders.
BearingResult refusedWith(BearingRefusalKind kind, std::optional<std::int64_t> layer = {}) {
    return refusedWith(BearingRefusal{kind, layer, BearingValue::Length, 0});
}

// The first value that is not finite, or thickness that is negative.
std::optional<BearingRefusal> unusableValue(const BearingInput& in) {
    // The order of this list fixes which value is reported when several are unusable.
    const std::pair<double, BearingValue> values[] = {
        {in.l, BearingValue::Length}, {in.b, BearingValue::Width},
        {in.d, BearingValue::Depth},  {in.waterTableDepth, BearingValue::WaterTable},
        {in.fk, BearingValue::Fk},    {in.mkx, BearingValue::Mkx},
        {in.mky, BearingValue::Mky},  {in.weightDepth, BearingValue::WeightDepth},
    };
    for (const auto& [value, which] : values) {
        if (!std::isfinite(value))
            return BearingRefusal{BearingRefusalKind::Value, std::nullopt, which, 0};
    }
    // Layers are looked at only after all footing values pass; a negative thickness is refused
    // with a non-finite one.
    for (std::size_t i = 0; i < in.layers.size(); ++i) {
        const BearingLayer& layer = in.layers[i];
        const int number = static_cast<int>(i) + 1;
        if (!std::isfinite(layer.thickness) || layer.thickness < 0)
            return BearingRefusal{BearingRefusalKind::Value, std::nullopt, BearingValue::Thickness,
                                  number};
        if (!std::isfinite(layer.unitWeight))
            return BearingRefusal{BearingRefusalKind::Value, std::nullopt, BearingValue::UnitWeight,
                                  number};
    }
    return std::nullopt;
}

// The first entry of the named soft layers that is no layer below the
// bearing layer with soil, or that repeats an earlier one.
std::optional<std::int64_t> misnamedSoftLayer(const std::vector<std::int64_t>& named,
                                              const BearingProfile& profile, int bearingLayer) {
    const auto count = static_cast<std::int64_t>(profile.layers.size());
    for (auto entry = named.begin(); entry != named.end(); ++entry) {
        const std::int64_t j = *entry;
        // j ≤ bearingLayer rejects the bearing layer and those above it. The search from begin to
        // entry catches repeats: with {3, 5, 3}, the third entry returns 3.
        if (j <= bearingLayer || j > count ||
            !profile.layers[static_cast<std::size_t>(j - 1)].present() ||
            std::find(named.begin(), entry, j) != entry)
            return j;
    }
    return std::nullopt;
}

// Which method gives fa: the one named, else 5.2.4 with fak, 5.2.5 with φk.
std::optional<BearingMethod> methodOf(const BearingInput& in, const BearingLayer& layer) {
    if (in.method)
        return *in.method == kMethod524 ? BearingMethod::Table524 : BearingMethod::Strength525;
    // Without a name, fak wins when both fak and φk are given.
    if (layer.fak)
        return BearingMethod::Table524;
    if (layer.phik)
        return BearingMethod::Strength525;
    return std::nullopt;
}

// The refusal of the method's own inputs (fak, class, strength), if any.
std::optional<BearingRefusalKind> methodInputsMissing(BearingMethod method,
                                                      const BearingLayer& layer) {
    if (method == BearingMethod::Table524) {
        // The negated form !(fak > 0) also refuses a NaN fak.
        if (!layer.fak || !(*layer.fak > 0))
            return BearingRefusalKind::Fak;
        const CorrectionFactors f = correctionFactors(layer);
        if (!f.etaB || !f.etaD)
            return BearingRefusalKind::Class;
        return std::nullopt;
    }
    // Under 5.2.5 a soil class is optional, but one that is given must be a known code.
    if (layer.soilClass && !isSoilClassCode(*layer.soilClass))
        return BearingRefusalKind::Class;
    // The negated range test also refuses a NaN φk; a missing ck is allowed and later reads as 0.
    if (!layer.phik || !(*layer.phik >= 0 && *layer.phik <= kFrictionAngleMost) ||
        (layer.ck && *layer.ck < 0))
        return BearingRefusalKind::Strength;
    return std::nullopt;
}

// §5.2.5 holds for an eccentricity of at most 0.033 of the side.
bool tooEccentricForStrength(const BearingResult& r) {
    // ey lies along b and ex along l, so each is compared with its own side.
    return r.ey > kStrengthEccentricityRatio * r.b || r.ex > kStrengthEccentricityRatio * r.l;
}

void checkPressures(BearingResult& r) {
    // The edge check exists only with a moment: pkmax against kEdgePressureFactor·fa.
    r.checkAverage = {r.pk, r.fa, r.pk <= r.fa};
    if (r.eccentricity != Eccentricity::None) {
        const double limit = kEdgePressureFactor * r.fa;
        r.checkEdge = PressureCheck{r.pkmax, limit, r.pkmax <= limit};
    }
}

// Any failed check gives false even if a soft layer was refused. Otherwise a refused soft layer
// leaves the verdict open (none), and true needs every check made and passed.
std::optional<bool> verdictOf(const BearingResult& r) {
    bool anyRefused = false;
    bool allOk = r.checkAverage.ok && (!r.checkEdge || r.checkEdge->ok);
    for (const SoftLayerCheck& c : r.softLayers) {
        anyRefused = anyRefused || c.refused.has_value();
        allOk = allOk && (c.refused || c.ok);
    }
    if (!allOk)
        return false;
    if (anyRefused)
        return std::nullopt;
    return true;
}

void copyFooting(BearingResult& r, const BearingInput& in) {
    r.fk = in.fk;
    r.fkFromLoad = in.fkFromLoad;
    r.mkx = in.mkx;
    r.mky = in.mky;
    r.l = in.l;
    r.b = in.b;
    // width is the shorter side, used by the corrections and the unit weight below the base.
    r.width = std::min(in.l, in.b);
    r.d = in.d;
    r.weightDepth = in.weightDepth;
}

} // namespace

BearingResult computeBearing(const BearingInput& in, const ModulusOf& modulusOf,
                             int incompressibleFrom) {
    // The refusals are tried in the order of BearingRefusalKind, so the first one that applies is
    // the one reported.
    if (const std::optional<BearingRefusal> value = unusableValue(in))
        return refusedWith(*value);
    if (in.l <= 0 || in.b <= 0)
        return refusedWith(BearingRefusalKind::Size);
    if (in.d < 0 || in.weightDepth < 0)
        return refusedWith(BearingRefusalKind::Depth);
    const BearingProfile profile = bearingProfile(in);
    const int n = profile.bearingLayer(in.d);
    if (n == 0)
        return refusedWith(BearingRefusalKind::Profile);
    if (in.softLayers) {
        if (const auto entry = misnamedSoftLayer(*in.softLayers, profile, n))
            return refusedWith(BearingRefusalKind::SoftLayers, entry);
    }
    // The method name is checked only after the soft layers, so a misnamed soft layer is reported
    // first.
    if (in.method && *in.method != kMethod524 && *in.method != kMethod525)
        return refusedWith(BearingRefusalKind::Method);
    // n ≥ 1 here, and in.layers has one entry per profile layer, so n − 1 is in range.
    const BearingLayer& layer = in.layers[static_cast<std::size_t>(n - 1)];
    const std::optional<BearingMethod> method = methodOf(in, layer);
    // No method named and neither fak nor φk given reads as a missing fak.
    if (!method)
        return refusedWith(BearingRefusalKind::Fak);
    if (const auto missing = methodInputsMissing(*method, layer))
        return refusedWith(*missing);

    BearingResult r;
    copyFooting(r, in);
    // Even with valid inputs, basePressure can refuse (Load, Overturn, Biaxial); the partly filled
    // r is then dropped.
    if (const auto refusal = basePressure(r, in.waterTableDepth))
        return refusedWith(*refusal);
    // This needs ex and ey from basePressure, so it cannot come earlier.
    if (*method == BearingMethod::Strength525 && tooEccentricForStrength(r))
        return refusedWith(BearingRefusalKind::EccentricStrength);

    r.bearingLayer = n;
    r.method = *method;
    r.soilClass = layer.soilClass;
    // gamma and gammaM must be set before the capacity functions, which read them from r.
    r.gamma = unitWeightBelowBase(profile, r.d, r.width);
    r.gammaM = unitWeightAboveBase(profile, r.d);
    if (*method == BearingMethod::Table524) {
        const CorrectionFactors f = correctionFactors(layer);
        capacityFromFak(r, *layer.fak, *f.etaB, *f.etaD);
    } else {
        capacityFromStrength(r, layer);
    }
    // The checks come after fa, which they compare against.
    checkPressures(r);

    r.softLayersGiven = in.softLayers.has_value();
    std::vector<int> soft;
    if (in.softLayers) {
        for (const std::int64_t j : *in.softLayers)
            soft.push_back(static_cast<int>(j));
    } else {
        // Without names, softerLayersBelow chooses by Es below the bearing layer, stopping at
        // incompressibleFrom.
        soft = softerLayersBelow(profile, n, modulusOf, incompressibleFrom);
    }
    for (const int j : soft)
        r.softLayers.push_back(softLayerCheck(in, profile, r, j, modulusOf));
    r.verdict = verdictOf(r);
    return r;
}

} // namespace settlement
