// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/plan/bearing_layer.h"

namespace settlement {
namespace {

// The curve's void ratios at 100 and 200 kPa (kTestPressures).
constexpr std::size_t kAt100 = 2;
constexpr std::size_t kAt200 = 3;

} // namespace

double compressibilityCoefficient(const EpCurve& curve) {
    // Each void ratio is widened before subtracting, so the only rounding is the double division.
    // Example: e100 = 0.70 and e200 = 0.67 give about 0.03 / 0.1 = 0.3 MPa⁻¹.
    return (wide(curve[kAt100]) - wide(curve[kAt200])) / kA12PressureStep;
}

Compressibility compressibilityOf(double a12) {
    // Exactly 0.5 counts as high; everything below, low included, falls into the one MediumLow
    // class.
    return a12 >= kHighCompressibilityFrom ? Compressibility::High : Compressibility::MediumLow;
}

std::optional<BearingLayerClass> bearingLayer(const CalcRecords& records) {
    // Slots are taken in depth order, so the first one with soil is the bearing layer; the
    // source-layer bounds test keeps the typed-layer table from being indexed outside 1 to
    // layerCount.
    for (int k = 1, slots = records.input.slotCount(); k <= slots; ++k) {
        const BelowBaseLayer& slot = records.belowBase.slots[k];
        if (slot.thickness > 0 && slot.sourceLayer >= 1 &&
            slot.sourceLayer <= records.input.layerCount) {
            const SoilLayerInput& typed = records.input.layers[slot.sourceLayer];
            return BearingLayerClass{slot.sourceLayer, compressibilityCoefficient(typed.curve)};
        }
    }
    return std::nullopt;
}

} // namespace settlement
