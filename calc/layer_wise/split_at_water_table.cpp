// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/split_at_water_table.h"

#include "calc/constants.h"

#include <array>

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
        for (int k = 1; k <= in.layerCount; ++k) {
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
        for (int i = k + 1; i <= in.layerCount; ++i)
            submerged(i + 1, i);
    }
};

} // namespace

void splitAtWaterTable(const SettlementInput& input, CalcProfile& profile) {
    const Splitter split{input, profile};
    const Stored dw = input.waterTableDepth;
    const int layers = input.layerCount;

    // Bottom depths D1..DM: 32-bit thicknesses added in double, rounded once.
    std::array<Stored, kMaxLayers + 1> bottom{};
    double sum = 0;
    for (int k = 1; k <= layers; ++k) {
        sum += input.layers[k].thickness;
        bottom[static_cast<std::size_t>(k)] = store(sum);
    }
    const auto bottomOf = [&bottom](int k) { return bottom[static_cast<std::size_t>(k)]; };

    // Every test is applied on its own, in this order; where several hold
    // (coinciding boundaries of empty layers) the later one overwrites.
    if (dw < 0 || dw >= bottomOf(layers))
        split.boundary(layers); // not considered, or below the profile
    if (dw == 0)
        split.boundary(0); // at the ground surface
    for (int k = 1; k <= layers; ++k) {
        // Inside layer k (from the surface down for k = 1), then on its
        // bottom; the bottom of the last layer is taken above.
        if (dw > bottomOf(k - 1) && dw < bottomOf(k))
            split.inside(k);
        if (k < layers && dw == bottomOf(k))
            split.boundary(k);
    }
}

} // namespace settlement
