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

// The shallowest layer wholly below zn that is softer than esHolding, or
// none. A layer whose Es cannot be read is left out.
const CodeMethodLayer* softerBelow(const CodeMethodSetting& s, double zn, double esHolding) {
    for (const CodeMethodLayer& layer : s.profile.layers) {
        if (layer.top < zn)
            continue;
        const LayerModulus whole = layerModulus(s.profile, layer, layer.top, layer.bottom,
                                                s.footing, s.givenEsOf(layer.layer));
        if (whole.es && *whole.es < esHolding)
            return &layer;
    }
    return nullptr;
}

// The candidate after `last`: the next k·Δz short of the bottom of the
// profile by more than 1 mm, the bottom of the softer layer the calculation is
// carried into, or the bottom of the profile, whichever comes first.
struct Candidates {
    const CodeMethodSetting& s;
    int k = 1;
    double last = 0;

    double next(std::optional<double> targetBottom) {
        const double bottom = s.profile.bottom();
        double z = bottom;
        const double step = atBoundary(s.profile, k * s.deltaZ);
        if (k * s.deltaZ < bottom - kSameDepth)
            z = step;
        if (targetBottom && *targetBottom > last && *targetBottom < z - kSameDepth)
            z = *targetBottom;
        if (sameDepth(z, step))
            ++k;
        last = z;
        return z;
    }
};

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
    const double bottom = s.profile.bottom();
    const CodeMethodLayer* target = nullptr; // the softer layer the calculation is carried into
    Candidates candidates{s};
    for (;;) {
        const double zn = candidates.next(target ? std::optional(target->bottom) : std::nullopt);
        const DepthFigures f = figuresAt(s, zn);
        if (f.unreadableLayer == 0 && !f.rows.empty()) {
            const CodeMethodLayer* softer = softerBelow(s, zn, f.rows.back().es);
            // Inside the layer the calculation is carried into, only a check
            // slice wholly within it counts.
            const bool withinTarget =
                !target || (zn > target->top && zn - s.deltaZ > target->top - kSameDepth);
            if (f.check.met && !softer && withinTarget) {
                DepthChoice choice{zn, ZnRule::Auto, {}};
                if (target)
                    choice.notes.push_back(
                        {CodeMethodNoteKind::CarriedIntoSofterLayer, target->layer});
                return choice;
            }
            if (target && zn >= target->bottom - kSameDepth)
                target = nullptr; // carried through it; the usual rules hold below
            if (f.check.met && softer)
                target = softer;
        }
        if (sameDepth(zn, bottom))
            return {bottom, ZnRule::ProfileBottom, {{CodeMethodNoteKind::NoCandidatePasses, 0}}};
    }
}

DepthChoice givenCalculationDepth(const CodeMethodSetting& s, double zn) {
    const double bottom = s.profile.bottom();
    if (zn > bottom + kSameDepth)
        return {bottom, ZnRule::ProfileBottom, {{CodeMethodNoteKind::GivenZnBelowProfile, 0}}};
    return {std::min(atBoundary(s.profile, zn), bottom), ZnRule::Given, {}};
}

} // namespace settlement
