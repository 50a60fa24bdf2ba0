// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/consolidation/compute_consolidation.h"

#include "calc/consolidation/check_consolidation_input.h"
#include "calc/consolidation/consolidation_layers.h"
#include "calc/consolidation/method_over_time.h"

namespace settlement {

// Reads the texts for the run's layer count and copies the times and degrees read into the result
// before any check, so a refused result still shows them.
ConsolidationResult computeConsolidation(const ConsolidationTexts& texts,
                                         const CalcRecords& records, bool layerWiseCompleted,
                                         const CodeMethodResult& codeMethod) {
    const ConsolidationInput input = readConsolidationInput(texts, records.input.layerCount);
    ConsolidationResult result;
    result.times = input.times;
    result.degrees = input.degrees;
    // The first failing input check refuses the whole calculation, and neither method is then
    // timed.
    result.refused = checkConsolidationInput(input);
    if (result.refused)
        return result;
    // The faces come from the layer-wise slots and serve both methods, so a layer has the same
    // top, bottom and H in each.
    const std::vector<LayerFaces> faces = layerFaces(records.belowBase);
    // When the layer-wise run did not complete, methodOverTime gets no shares and hasFinal false,
    // and that method alone is refused as Method.
    result.layerWise = methodOverTime(
        input, layerWiseCompleted ? layerWiseShares(records, faces) : std::vector<LayerShare>{},
        layerWiseCompleted);
    // The code method is final only when it was not refused and gave s.
    const bool codeMethodFinal = !codeMethod.refused && codeMethod.s.has_value();
    result.codeMethod = methodOverTime(
        input, codeMethodFinal ? codeMethodShares(codeMethod, faces) : std::vector<LayerShare>{},
        codeMethodFinal);
    return result;
}

// No input check runs here; the refusal is Plan with layer 0 even when the times or degrees are
// bad.
ConsolidationResult planConsolidation(const ConsolidationTexts& texts) {
    const ConsolidationInput input = readConsolidationInput(texts);
    ConsolidationResult result;
    result.times = input.times;
    result.degrees = input.degrees;
    result.refused = ConsolidationRefusal{ConsolidationRefusalKind::Plan, 0};
    return result;
}

} // namespace settlement
