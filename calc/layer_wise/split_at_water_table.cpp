// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/split_at_water_table.h"

#include "calc/constants.h"

namespace settlement {
namespace {

struct Splitter {
    const SettlementInput& in;
    CalcProfile& out;

    const SoilLayerInput& layer(int k) const { return in.layers[k]; }

    // Slot takes layer k whole, dry (above the water table).
    void dry(int slot, int k) const {
        out.slots[slot] = {layer(k).thickness, layer(k).unitWeight, layer(k).curve, k};
    }

    // Slot takes layer k whole, submerged: its weight less that of water.
    void submerged(int slot, int k) const {
        out.slots[slot] = {layer(k).thickness, submergedWeight(k), layer(k).curve, k};
    }

    Stored submergedWeight(int k) const {
        return store(wide(layer(k).unitWeight) - kWaterUnitWeight);
    }

    // Layer k holds the water table: the part above goes to `slot`, the part
    // below to `slot + 1`. The part above is the water depth less the layers
    // above, subtracted one at a time; the part below is taken from the
    // unrounded upper part, so the two kept parts need not add up to h_k.
    void cut(int slot, int k) const {
        double upper = in.waterTableDepth;
        for (int i = 1; i < k; ++i)
            upper -= layer(i).thickness;
        out.slots[slot] = {store(upper), layer(k).unitWeight, layer(k).curve, k};
        out.slots[slot + 1] = {store(wide(layer(k).thickness) - upper), submergedWeight(k),
                               layer(k).curve, k};
    }

    // Layers 1..lastDry in slots 1..lastDry, the rest submerged in the slots
    // after them (no cut).
    void boundary(int lastDry) const {
        for (int k = 1; k <= kInputLayers; ++k) {
            if (k <= lastDry)
                dry(k, k);
            else
                submerged(k, k);
        }
    }

    // Layer k cut: layers above dry, layers below submerged one slot down.
    void inside(int k) const {
        for (int i = 1; i < k; ++i)
            dry(i, i);
        cut(k, k);
        for (int i = k + 1; i <= kInputLayers; ++i)
            submerged(i + 1, i);
    }
};

} // namespace

void splitAtWaterTable(const SettlementInput& input, CalcProfile& profile) {
    const Splitter split{input, profile};
    const Stored dw = input.waterTableDepth;

    // Bottom depths D1..D5: 32-bit thicknesses added in double, rounded once.
    Stored bottom[kInputLayers + 1] = {};
    double sum = 0;
    for (int k = 1; k <= kInputLayers; ++k) {
        sum += input.layers[k].thickness;
        bottom[k] = store(sum);
    }
    const Stored h1 = input.layers[1].thickness;

    // Every test is applied on its own, in this order; where several hold
    // (coinciding boundaries of empty layers) the later one overwrites.
    if (dw < 0 || dw >= bottom[5])
        split.boundary(kInputLayers); // not considered, or below the profile
    if (dw == 0)
        split.boundary(0); // at the ground surface
    if (dw > 0 && dw < h1)
        split.inside(1);
    if (dw == h1)
        split.boundary(1);
    if (dw > h1 && dw < bottom[2])
        split.inside(2);
    if (dw == bottom[2])
        split.boundary(2);
    if (dw < bottom[3] && dw > bottom[2])
        split.inside(3);
    if (dw == bottom[3])
        split.boundary(3);
    if (dw < bottom[4] && dw > bottom[3])
        split.inside(4);
    if (dw == bottom[4])
        split.boundary(4);
    if (dw < bottom[5] && dw > bottom[4])
        split.inside(5);
}

} // namespace settlement
