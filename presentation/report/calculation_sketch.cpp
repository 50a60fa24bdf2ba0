// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/calculation_sketch.h"

#include "calc/constants.h"
#include "calc/input_boxes.h"
#include "presentation/calculation/calculation.h"
#include "presentation/texts/float_text.h"
#include "presentation/texts/number_patterns.h"

#include <algorithm>
#include <cmath>

namespace settlement {

namespace {

// A value that is NaN or infinite prints as a dash, so no sketch text shows a non-finite number.
std::string figure(Stored value) {
    return std::isfinite(value) ? float_text::shortest(value) : "—";
}

} // namespace

CalculationSketch calculationSketch(const Calculation& run) {
    const SettlementInput& in = run.records.input;
    CalculationSketch sketch;
    // A non-finite or negative depth or width becomes 0, so the footing is never drawn above the
    // ground line.
    sketch.baseDepth = std::isfinite(in.baseDepth) ? std::max(0.0, wide(in.baseDepth)) : 0.0;
    sketch.width = std::isfinite(in.baseWidth) ? std::max(0.0, wide(in.baseWidth)) : 0.0;
    sketch.load = "F = " + figure(in.load) + " kN";
    sketch.depth = "d = " + figure(in.baseDepth) + " m";
    sketch.size = "l × b = " + figure(in.baseLength) + " m × " + figure(in.baseWidth) + " m";
    // A negative depth of the water table: groundwater not considered.
    const bool water = std::isfinite(in.waterTableDepth) && in.waterTableDepth >= 0;
    // waterTable stays empty when groundwater is not considered; the layout draws the dashed line
    // and its ▽ text only when it is set.
    if (water) {
        sketch.waterTable = wide(in.waterTableDepth);
        sketch.waterText = "地下水位 " + figure(in.waterTableDepth) + " m";
    }
    double top = 0;
    // Layers are read from index 1 through layerCount; the title takes the zero-based number − 1.
    // A layer with a non-finite or non-positive thickness is skipped, and the next kept layer
    // starts where the last kept one ended.
    for (int number = 1; number <= in.layerCount; ++number) {
        const SoilLayerInput& layer = in.layers[number];
        if (!std::isfinite(layer.thickness) || layer.thickness <= 0)
            continue;
        const double bottom = top + wide(layer.thickness);
        std::string soil =
            "h = " + figure(layer.thickness) + " m，γ = " + figure(layer.unitWeight) + " kN/m³";
        // Below the water table the calculation takes γ' = γ − γw, a 32-bit
        // value whose shortest text may carry the binary's last digit
        // (19.2 − 10 reads 9.200001): written to six significant digits.
        if (water && bottom > *sketch.waterTable) {
            const Stored buoyant = store(wide(layer.unitWeight) - kWaterUnitWeight);
            soil += "，γ' = " +
                    (std::isfinite(buoyant) ? patterns::significant(wide(buoyant), 6)
                                            : std::string("—")) +
                    " kN/m³";
        }
        sketch.layers.push_back({top, bottom,
                                 layerTitle(run.project, static_cast<std::size_t>(number - 1)),
                                 std::move(soil)});
        top = bottom;
    }
    // The deepest point drawn covers the layers, the base and the water table. For example, 8 m of
    // layers, d = 1.5 and a water table at 10 m give a bottom of 10, so the water line stays
    // inside the drawing.
    sketch.bottom = std::max({top, sketch.baseDepth, sketch.waterTable.value_or(0.0)});
    return sketch;
}

} // namespace settlement
