// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/calculation_depth.h"

#include "calc/code_method_constants.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace settlement {
namespace {

// Δz by the shorter side b (§5.3.7): b up to the bound takes the step.
struct DepthStep {
    double upToWidth; // m
    double step;      // m
};
constexpr std::array<DepthStep, 3> kDepthSteps{{{2.0, 0.3}, {4.0, 0.6}, {8.0, 0.8}}};
constexpr double kWidestStep = 1.0;

// The simplified zn of §5.3.8 holds for these widths.
constexpr double kSimplifiedNarrowest = 1.0;
constexpr double kSimplifiedWidest = 30.0;

// The typed layers below the base, whole, with the Es that says which of
// them is softer (none where it cannot be read).
struct WholeLayer {
    TypedLayerSpan span;
    std::optional<double> es;
};

std::vector<WholeLayer> wholeLayers(const CodeMethodSetting& s) {
    std::vector<WholeLayer> layers;
    for (const TypedLayerSpan& span : typedLayerSpans(s.profile))
        layers.push_back(
            {span, wholeLayerModulus(s.profile, span, s.footing, s.givenEsOf(span.layer)).es});
    return layers;
}

// The shallowest layer lying wholly below zn that is softer than the layer
// holding zn, or none. A layer whose Es cannot be read is never softer, and
// nothing is softer than a holding layer whose Es cannot be read.
const WholeLayer* softerBelow(const std::vector<WholeLayer>& layers, int holding, double zn) {
    const auto held = std::find_if(layers.begin(), layers.end(), [holding](const WholeLayer& l) {
        return l.span.layer == holding;
    });
    if (held == layers.end() || !held->es)
        return nullptr;
    for (const WholeLayer& layer : layers) {
        if (layer.span.top > zn - kSameDepth && layer.es && *layer.es < *held->es)
            return &layer;
    }
    return nullptr;
}

// The candidates: origin + k·Δz (k = 1, 2, …, a cut within 1 mm of a layer
// boundary taken at it) short of the bottom of the profile by more than 1 mm,
// then the bottom of the profile. The scan starts at the base and starts
// again below a softer layer it is carried through.
struct Candidates {
    const CodeMethodSetting& s;
    double origin = 0;
    int k = 1;

    double next() {
        const double z = origin + k * s.deltaZ;
        if (!(z < s.profile.bottom() - kSameDepth))
            return s.profile.bottom();
        ++k;
        return atBoundary(s.profile, z);
    }
    void startBelow(double depth) {
        origin = depth;
        k = 1;
    }
};

// The scan has reached the bottom of the profile without a candidate above
// it passing, or the bottom itself has not passed.
DepthChoice atProfileBottom(const CodeMethodSetting& s, std::vector<CodeMethodNote> notes) {
    if (s.profile.incompressibleFrom != 0) {
        notes.push_back({CodeMethodNoteKind::IncompressibleLayer, s.profile.incompressibleFrom});
        return {s.profile.bottom(), ZnRule::IncompressibleLayer, std::move(notes)};
    }
    notes.push_back({CodeMethodNoteKind::NoCandidatePasses, 0});
    return {s.profile.bottom(), ZnRule::ProfileBottom, std::move(notes)};
}

} // namespace

double depthStep(double shortSide) {
    for (const DepthStep& s : kDepthSteps) {
        if (shortSide <= s.upToWidth)
            return s.step;
    }
    return kWidestStep;
}

std::optional<double> simplifiedDepth(double b) {
    if (b < kSimplifiedNarrowest || b > kSimplifiedWidest)
        return std::nullopt;
    return b * (2.5 - 0.4 * std::log(b));
}

bool tooManyCandidates(const CodeMethodSetting& s) {
    return !(s.profile.bottom() / s.deltaZ <= kMostCandidates);
}

DepthChoice scanCalculationDepth(const CodeMethodSetting& s) {
    const std::vector<WholeLayer> layers = wholeLayers(s);
    std::vector<CodeMethodNote> notes;
    Candidates candidates{s};
    for (;;) {
        const double zn = candidates.next();
        const bool atBottom = sameDepth(zn, s.profile.bottom());
        if (atBottom && s.profile.incompressibleFrom != 0)
            return atProfileBottom(s, std::move(notes));
        const DepthFigures f = figuresAt(s, zn);
        if (f.unreadableLayer == 0 && !f.rows.empty() && f.check.met) {
            const WholeLayer* softer = softerBelow(layers, f.rows.back().layer, zn);
            if (!softer)
                return {zn, ZnRule::Auto, std::move(notes)};
            // §5.3.7: a softer layer below the depth found: calculate on,
            // through it.
            notes.push_back(
                {CodeMethodNoteKind::CarriedThroughSofterLayer, softer->span.layer, *softer->es});
            candidates.startBelow(softer->span.bottom);
            continue;
        }
        if (atBottom)
            return atProfileBottom(s, std::move(notes));
    }
}

DepthChoice givenCalculationDepth(const CodeMethodSetting& s, double zn) {
    const double bottom = s.profile.bottom();
    if (zn > bottom + kSameDepth) {
        if (s.profile.incompressibleFrom != 0)
            return atProfileBottom(s, {});
        return {bottom, ZnRule::ProfileBottom, {{CodeMethodNoteKind::GivenZnBelowProfile, 0}}};
    }
    return {std::min(atBoundary(s.profile, zn), bottom), ZnRule::Given, {}};
}

} // namespace settlement
