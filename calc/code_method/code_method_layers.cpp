// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/code_method_layers.h"

#include "calc/layer_wise/split_at_water_table.h"
#include "calc/layer_wise/trim_at_base.h"

#include <algorithm>

namespace settlement {
namespace {

// The split and the trimming copy curves untouched and never look at them, so
// running them again on curves that carry their layer's number tells, slot by
// slot, which typed layer the soil below the base came from.
Numbered<int, 1, kSlots> originOfSlots(const SettlementInput& input) {
    CalcRecords tagged;
    tagged.input = input;
    for (int k = 1; k <= kInputLayers; ++k) {
        EpCurve tag{};
        tag[0] = store(k);
        tagged.input.layers[k].curve = tag;
    }
    splitAtWaterTable(tagged.input, tagged.profile);
    trimAtBase(tagged);
    Numbered<int, 1, kSlots> origin;
    for (int m = 1; m <= kSlots; ++m)
        origin[m] = static_cast<int>(tagged.belowBase.slots[m].curve[0]);
    return origin;
}

// σc at the base: the calculation slots from the ground surface down to the
// base depth, with their effective unit weights.
double stressAtBase(const CalcRecords& r) {
    const double baseDepth = r.input.baseDepth;
    double top = 0;
    double stress = 0;
    for (int k = 1; k <= kSlots && top < baseDepth; ++k) {
        const CalcLayer& slot = r.profile.slots[k];
        const double bottom = top + slot.thickness;
        stress += wide(slot.unitWeight) * (std::min(bottom, baseDepth) - top);
        top = bottom;
    }
    return stress;
}

} // namespace

double CodeProfile::selfWeightStress(double z) const {
    double stress = baseStress;
    for (const CodeLayer& layer : layers) {
        if (z <= layer.top)
            break;
        stress += layer.unitWeight * (std::min(z, layer.bottom) - layer.top);
    }
    return stress;
}

CodeProfile codeProfile(const CalcRecords& records) {
    CodeProfile profile;
    profile.baseStress = stressAtBase(records);
    const Numbered<int, 1, kSlots> origin = originOfSlots(records.input);
    double top = 0;
    for (int m = 1; m <= kSlots; ++m) {
        const BelowBaseLayer& slot = records.belowBase.slots[m];
        if (!(slot.thickness > 0))
            continue;
        const double bottom = top + slot.thickness;
        profile.layers.push_back({origin[m], top, bottom, slot.unitWeight, slot.curve});
        top = bottom;
    }
    return profile;
}

} // namespace settlement
