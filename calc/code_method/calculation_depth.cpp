// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/calculation_depth.h"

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

bool sameDepth(double a, double b) {
    return std::abs(a - b) < kSameDepth;
}

std::optional<double> givenEsOf(const CodeSetting& s, const CodeLayer& layer) {
    return s.givenEs.at(static_cast<std::size_t>(layer.layer - 1));
}

double checkSlice(const CodeSetting& s, const std::vector<CodeMethodRow>& rows, double top) {
    double settlement = 0;
    for (const CodeMethodRow& row : rows) {
        if (row.bottom <= top || row.es <= 0)
            continue;
        settlement += s.footing.area(std::max(row.top, top), row.bottom) / row.es;
    }
    return settlement;
}

// The shallowest layer wholly below zn that is softer than esHolding, or
// none. A layer whose Es cannot be read is left out.
const CodeLayer* softerBelow(const CodeSetting& s, double zn, double esHolding) {
    for (const CodeLayer& layer : s.profile.layers) {
        if (layer.top < zn)
            continue;
        const LayerModulus whole =
            layerModulus(s.profile, layer, layer.top, layer.bottom, s.footing, givenEsOf(s, layer));
        if (whole.es && *whole.es < esHolding)
            return &layer;
    }
    return nullptr;
}

// The candidate after `last`: the next k·Δz short of the bottom of the
// profile by more than 1 mm, the bottom of the softer layer the calculation is
// carried into, or the bottom of the profile, whichever comes first.
struct Candidates {
    const CodeSetting& s;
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

double atBoundary(const CodeProfile& profile, double z) {
    for (const CodeLayer& layer : profile.layers) {
        if (sameDepth(z, layer.top) && layer.top > 0)
            return layer.top;
        if (sameDepth(z, layer.bottom))
            return layer.bottom;
    }
    return z;
}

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

DepthFigures figuresAt(const CodeSetting& s, double zn) {
    DepthFigures f;
    for (const CodeLayer& layer : s.profile.layers) {
        if (!(layer.top < zn))
            break;
        const double bottom = std::min(layer.bottom, zn);
        const LayerModulus m =
            layerModulus(s.profile, layer, layer.top, bottom, s.footing, givenEsOf(s, layer));
        CodeMethodRow row;
        row.layer = layer.layer;
        row.top = layer.top;
        row.bottom = bottom;
        row.alphaBarTop = s.footing.alphaBar(layer.top);
        row.alphaBarBottom = s.footing.alphaBar(bottom);
        row.area = m.area;
        row.p1 = m.p1;
        row.p2 = m.p2;
        row.e1 = m.e1;
        row.e2 = m.e2;
        row.esGiven = m.esGiven;
        if (m.es) {
            row.es = *m.es;
            row.deltaS = m.area / row.es;
        } else if (f.unreadableLayer == 0) {
            f.unreadableLayer = layer.layer;
        }
        f.areaSum += m.area;
        f.sPrime += row.deltaS;
        row.sumS = f.sPrime;
        f.rows.push_back(row);
    }
    const double sliceTop = atBoundary(s.profile, std::max(0.0, zn - s.deltaZ));
    f.check.top = sliceTop;
    f.check.bottom = zn;
    f.check.deltaS = checkSlice(s, f.rows, sliceTop);
    f.check.ratio = f.sPrime > 0 ? f.check.deltaS / f.sPrime : 0;
    f.check.met = f.check.deltaS <= kCheckSliceFraction * f.sPrime;
    return f;
}

bool tooManyCandidates(const CodeSetting& s) {
    return !(s.profile.bottom() / s.deltaZ <= kMostCandidates);
}

DepthChoice scanCalculationDepth(const CodeSetting& s) {
    const double bottom = s.profile.bottom();
    const CodeLayer* target = nullptr; // the softer layer the calculation is carried into
    Candidates candidates{s};
    for (;;) {
        const double zn = candidates.next(target ? std::optional(target->bottom) : std::nullopt);
        const DepthFigures f = figuresAt(s, zn);
        if (f.unreadableLayer == 0 && !f.rows.empty()) {
            const CodeLayer* softer = softerBelow(s, zn, f.rows.back().es);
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

DepthChoice givenCalculationDepth(const CodeSetting& s, double zn) {
    const double bottom = s.profile.bottom();
    if (zn > bottom + kSameDepth)
        return {bottom, ZnRule::ProfileBottom, {{CodeMethodNoteKind::GivenZnBelowProfile, 0}}};
    return {std::min(atBoundary(s.profile, zn), bottom), ZnRule::Given, {}};
}

} // namespace settlement
