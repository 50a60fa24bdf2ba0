// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/consolidation/settlement_over_time.h"

#include "calc/consolidation/layer_consolidation.h"
#include "calc/consolidation_constants.h"

namespace settlement {
namespace {

// No bracket is doubled beyond this many times (2^2000 a is not a time).
constexpr int kMostDoublings = 2000;
// Nor narrowed more often: bisection alone needs about 50 narrowings.
constexpr int kMostNarrowings = 1000;

double settlementAt(const std::vector<ConsolidationLayer>& layers, double t) {
    double s = 0;
    for (const ConsolidationLayer& layer : layers)
        s += layerAt(layer, t).settlement;
    return s;
}

} // namespace

LayerAtTime layerAt(const ConsolidationLayer& layer, double t) {
    LayerAtTime at;
    at.t = t;
    if (!layer.consolidation) {
        at.degree = 1;
        at.settlement = layer.sFinal;
        return at;
    }
    const LayerConsolidation& c = *layer.consolidation;
    at.timeFactor = timeFactor(c, t);
    at.degree = averageDegree(*at.timeFactor, porePressureShape(c));
    at.settlement = at.degree * layer.sFinal;
    return at;
}

MethodAtTime methodAt(const std::vector<ConsolidationLayer>& layers, double sFinal, double t) {
    MethodAtTime at;
    at.t = t;
    at.settlement = settlementAt(layers, t);
    at.degree = at.settlement / sFinal;
    return at;
}

double timeForDegree(const std::vector<ConsolidationLayer>& layers, double sFinal, double degree) {
    const double target = degree * sFinal;
    const auto excess = [&](double t) { return settlementAt(layers, t) - target; };
    if (excess(0) >= 0)
        return 0;
    // s(lo) < target ≤ s(hi) throughout.
    double lo = 0;
    double hi = kFirstTimeBracket;
    double atHi = excess(hi);
    for (int n = 0; n < kMostDoublings && atHi < 0; ++n) {
        lo = hi;
        hi *= 2;
        atHi = excess(hi);
    }
    double atLo = excess(lo);
    // False position with the Illinois halving (an end kept twice running
    // counts half); the bracket is halved instead when the step would leave
    // it, or after a step that did not halve it.
    int keptSide = 0;
    bool halveNext = false;
    for (int n = 0; n < kMostNarrowings && hi - lo > kTimeBracketTolerance * hi; ++n) {
        const double width = hi - lo;
        double t = halveNext ? (lo + hi) / 2 : (lo * atHi - hi * atLo) / (atHi - atLo);
        if (!(t > lo && t < hi))
            t = (lo + hi) / 2;
        if (!(t > lo && t < hi))
            break;
        const double at = excess(t);
        if (at < 0) {
            lo = t;
            atLo = at;
            atHi /= keptSide == 1 ? 2 : 1;
            keptSide = 1;
        } else {
            hi = t;
            atHi = at;
            atLo /= keptSide == -1 ? 2 : 1;
            keptSide = -1;
        }
        halveNext = hi - lo > width / 2;
    }
    return (lo + hi) / 2;
}

std::vector<MethodAtTime> settlementCurve(const std::vector<ConsolidationLayer>& layers,
                                          double sFinal, double t99) {
    if (t99 == 0)
        return {methodAt(layers, sFinal, 0)};
    std::vector<MethodAtTime> curve;
    for (int i = 0; i <= kCurveSteps; ++i)
        curve.push_back(methodAt(layers, sFinal, t99 * i / kCurveSteps));
    return curve;
}

} // namespace settlement
