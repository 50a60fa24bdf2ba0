// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/diagram/plan_drawing_model.h"

#include "presentation/texts/plan_window_texts.h"

namespace settlement {

PlanDrawingModel planDrawingModel(const PlanCalculation& plan) {
    PlanDrawingModel model;
    // A refused plan yields an empty model: no footings, no pairs.
    if (plan.refused())
        return model;
    for (const PlanFooting& f : plan.result.footings)
        model.footings.push_back({f.name, wide(f.x), wide(f.y), wide(f.l), wide(f.b)});
    const auto& pairs = plan.result.check.codeMethod.pairs;
    // Pair numbers i and j count footings from 1; subtracting one turns them into indexes into
    // footings. The label and limit mark are looked up by the pair's position k.
    for (std::size_t k = 0; k < pairs.size(); ++k)
        model.pairs.push_back({static_cast<std::size_t>(pairs[k].i - 1),
                               static_cast<std::size_t>(pairs[k].j - 1), planPairLabel(plan, k),
                               planPairWithinLimit(plan, k)});
    return model;
}

} // namespace settlement
