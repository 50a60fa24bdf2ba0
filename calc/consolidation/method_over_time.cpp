// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/consolidation/method_over_time.h"

#include "calc/consolidation/layer_consolidation.h"
#include "calc/consolidation/settlement_over_time.h"
#include "calc/consolidation_constants.h"

#include <algorithm>
#include <cmath>

namespace settlement {
namespace {

using Kind = ConsolidationRefusalKind;

// Layers are numbered from 1, and at() throws for a number past the input's layers.
const ConsolidationLayerInput& inputOf(const ConsolidationInput& input, int layer) {
    return input.layers.at(static_cast<std::size_t>(layer - 1));
}

bool hasShare(const std::vector<LayerShare>& shares, int layer) {
    return std::any_of(shares.begin(), shares.end(),
                       [layer](const LayerShare& s) { return s.faces.layer == layer; });
}

// Each consolidating layer without a share, by number.
std::vector<ConsolidationNote> outsideNotes(const ConsolidationInput& input,
                                            const std::vector<LayerShare>& shares) {
    std::vector<ConsolidationNote> notes;
    // Notes follow layer number, not depth.
    for (std::size_t i = 0; i < input.layers.size(); ++i) {
        const int layer = static_cast<int>(i) + 1;
        if (input.layers[i].consolidating() && !hasShare(shares, layer))
            notes.push_back({ConsolidationNoteKind::Outside, layer});
    }
    return notes;
}

// The checks run in this order: Stress, Settlement, then Modulus. Modulus applies only when cv is
// derived from k. The caller must pass a layer whose consolidation is set.
std::optional<Kind> layerProblem(const ConsolidationLayerInput& input,
                                 const ConsolidationLayer& layer) {
    const LayerConsolidation& c = *layer.consolidation;
    const bool bothAtLeastZero = c.u0Top >= 0 && c.u0Bottom >= 0;
    if (!bothAtLeastZero || (c.u0Top == 0 && c.u0Bottom == 0))
        return Kind::Stress;
    if (!(layer.sFinal > 0))
        return Kind::Settlement;
    if (input.k && !(std::isfinite(c.mv) && c.mv > 0))
        return Kind::Modulus;
    return std::nullopt;
}

// A layer without cv or k keeps no consolidation and counts as immediate.
ConsolidationLayer layerOf(const ConsolidationInput& input, const LayerShare& share) {
    ConsolidationLayer layer;
    layer.layer = share.faces.layer;
    layer.top = share.faces.top;
    layer.bottom = share.faces.bottom;
    layer.thickness = share.faces.thickness;
    layer.sFinal = share.sFinal;
    const ConsolidationLayerInput& in = inputOf(input, layer.layer);
    if (in.consolidating())
        layer.consolidation = layerConsolidation(in, share);
    return layer;
}

// Refuses as Outside when no share is consolidating, then with the first failing consolidating
// layer in depth order, and last when the method's total s∞ is not > 0.
std::optional<ConsolidationRefusal> methodProblem(const ConsolidationInput& input,
                                                  const MethodConsolidation& m) {
    const bool anyConsolidating =
        std::any_of(m.layers.begin(), m.layers.end(),
                    [](const ConsolidationLayer& l) { return l.consolidation.has_value(); });
    if (!anyConsolidating)
        return ConsolidationRefusal{Kind::Outside, 0};
    for (const ConsolidationLayer& layer : m.layers) {
        if (!layer.consolidation)
            continue;
        if (const std::optional<Kind> problem = layerProblem(inputOf(input, layer.layer), layer))
            return ConsolidationRefusal{*problem, layer.layer};
    }
    if (!(m.sFinal > 0))
        return ConsolidationRefusal{Kind::Settlement, 0};
    return std::nullopt;
}

// sFinal takes every layer, and each layer's s∞ also goes to exactly one of sConsolidating or
// sImmediate.
void sumFinalSettlements(MethodConsolidation& m) {
    for (const ConsolidationLayer& layer : m.layers) {
        m.sFinal += layer.sFinal;
        (layer.consolidation ? m.sConsolidating : m.sImmediate) += layer.sFinal;
    }
}

// Needs sFinal summed first. Each layer gets one LayerAtTime per time in the order read, and
// immediate layers get a note in depth order. The curve runs up to t99, the time of kCurveDegree.
void timeMethod(const ConsolidationInput& input, MethodConsolidation& m) {
    for (ConsolidationLayer& layer : m.layers) {
        if (!layer.consolidation)
            m.notes.push_back({ConsolidationNoteKind::Immediate, layer.layer});
        for (const Stored t : input.times)
            layer.atTimes.push_back(layerAt(layer, wide(t)));
    }
    for (const Stored t : input.times)
        m.atTimes.push_back(methodAt(m.layers, m.sFinal, wide(t)));
    for (const Stored degree : input.degrees)
        m.degreeTimes.push_back({wide(degree), timeForDegree(m.layers, m.sFinal, wide(degree))});
    m.t99 = timeForDegree(m.layers, m.sFinal, kCurveDegree);
    m.curve = settlementCurve(m.layers, m.sFinal, m.t99);
}

// Every other field keeps its default.
MethodConsolidation refused(ConsolidationRefusal refusal, std::vector<ConsolidationNote> notes) {
    MethodConsolidation m;
    m.refused = refusal;
    m.notes = std::move(notes);
    return m;
}

} // namespace

// Without a final settlement the refusal carries no notes.
MethodConsolidation methodOverTime(const ConsolidationInput& input,
                                   const std::vector<LayerShare>& shares, bool hasFinal) {
    if (!hasFinal)
        return refused({Kind::Method, 0}, {});
    MethodConsolidation m;
    // Outside notes come first, so they survive a refusal found later.
    m.notes = outsideNotes(input, shares);
    for (const LayerShare& share : shares)
        m.layers.push_back(layerOf(input, share));
    sumFinalSettlements(m);
    // The notes gathered so far move into the refusal, and the layers are dropped.
    if (const std::optional<ConsolidationRefusal> problem = methodProblem(input, m))
        return refused(*problem, std::move(m.notes));
    timeMethod(input, m);
    return m;
}

} // namespace settlement
