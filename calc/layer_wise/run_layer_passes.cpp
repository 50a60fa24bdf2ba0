// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/run_layer_passes.h"

#include "calc/layer_wise/corner_stress_coefficient.h"
#include "calc/layer_wise/settle_sublayer.h"
#include "calc/long_standing.h"

namespace settlement {
namespace {

// Stresses at point j, the bottom of sublayer j in below-base slot k.
void boundaryStep(CalcRecords& r, int k, int j, const AddedStress& added) {
    BoundaryPoint& point = r.table.points[j];
    const Stored above = r.table.points[j - 1].selfWeightStress;
    const Stored unitWeight = r.belowBase.slots[k].unitWeight;
    const Stored thickness = r.table.sublayers[j].sublayerThickness;

    // Only the lowest slot keeps the weight of its sublayer before adding it
    // (long_standing::kSlotKeepingSublayerWeight, calc/number.h).
    const double weight = k == long_standing::slotKeepingSublayerWeight(r.input)
                              ? wide(store(wide(unitWeight) * thickness))
                              : wide(unitWeight) * thickness;
    point.selfWeightStress = store(above + weight);

    point.stressCoefficient =
        store(cornerStressCoefficient(r.halfLength, r.halfWidth, point.boundaryDepth));
    point.additionalStress = store(wide(point.stressCoefficient) * r.netPressure);
    if (added)
        point.additionalStress = store(wide(point.additionalStress) + added(point.boundaryDepth));
}

} // namespace

void runLayerPasses(CalcRecords& records, std::vector<RunEvent>& events, const AddedStress& added) {
    int last = 0; // S(k-1): the last sublayer of the slots above
    for (int k = 1, slots = records.input.slotCount(); k <= slots; ++k) {
        const int first = last + 1;
        last += records.sublayerCount[k];
        for (int j = first; j <= last; ++j) {
            boundaryStep(records, k, j, added);
            settleSublayer(records.table, j, records.belowBase.slots[k].curve, events);
        }
    }
}

} // namespace settlement
