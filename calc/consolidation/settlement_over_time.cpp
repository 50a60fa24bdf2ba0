// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/consolidation/settlement_over_time.h"

#include "calc/consolidation/layer_consolidation.h"
#include "calc/consolidation_constants.h"

namespace settlement {
namespace {

// No bracket is doubled beyond this many times (2^2000 a is not a time).
constexpr int kMostDoublings = 2000;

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
    if (settlementAt(layers, 0) >= target)
        return 0;
    double lo = 0;
    double hi = kFirstTimeBracket;
    for (int n = 0; n < kMostDoublings && settlementAt(layers, hi) < target; ++n) {
        lo = hi;
        hi *= 2;
    }
    while (hi - lo > kTimeBracketTolerance * hi) {
        const double mid = (lo + hi) / 2;
        if (mid <= lo || mid >= hi)
            break;
        if (settlementAt(layers, mid) < target)
            lo = mid;
        else
            hi = mid;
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
