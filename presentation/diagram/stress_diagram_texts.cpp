// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/diagram/stress_diagram_texts.h"

#include "presentation/texts/number_patterns.h"

#include <algorithm>
#include <cmath>

namespace settlement::diagram {

namespace {

using patterns::decimals;

// A depth in m: "3.80".
std::string metres(double depth) {
    return decimals(depth, 2);
}

// A stress ratio as it is written: "0.2".
std::string ratioText(double ratio) {
    return patterns::significant(ratio, 3);
}

// AboveBase writes the negated depth, so the distance above the base reads as a positive number.
std::string whereTheWaterStands(const StressDiagramModel& model) {
    switch (model.waterTable) {
    case WaterTableMark::NotConsidered:
        return "不考虑地下水";
    case WaterTableMark::AboveBase:
        return "地下水位在基底以上 " + metres(-model.waterTableDepth) + " m（图中不标出）";
    case WaterTableMark::InDiagram:
        // Only an exact 0 gets the wording for water at the base itself.
        return model.waterTableDepth == 0
                   ? "地下水位在基底处"
                   : "地下水位在基底以下 " + metres(model.waterTableDepth) + " m";
    case WaterTableMark::BelowDiagram:
        break;
    }
    // BelowDiagram breaks out of the switch and ends here, as does any value outside the
    // enumerators.
    return "地下水位在基底以下 " + metres(model.waterTableDepth) + " m，低于计算深度（图中不标出）";
}

} // namespace

std::string caption(const StressDiagramModel& model) {
    using patterns::shortest;
    // The typed values go through shortest. p0 goes through stressValue, so it reads as the table
    // shows it, and the total goes through totalText like the total box.
    return "F=" + shortest(model.load) + " kN　d=" + shortest(model.baseDepth) +
           " m　l×b=" + shortest(model.baseLength) + " m×" + shortest(model.baseWidth) +
           " m　p0=" + stressValue(model.netPressure) + " kPa　总沉降量 " +
           patterns::totalText(model.totalSettlement) + " cm";
}

std::string waterTableCaption(const StressDiagramModel& model) {
    std::string line = whereTheWaterStands(model);
    // One clause is added for each reference not reached, in the order of kReferenceStressRatios
    // (0.2, then 0.1), followed by a single note if any point value is not finite.
    for (const ReferenceDepth& reference : model.references)
        if (!reference.reached)
            line += "；σz=" + ratioText(reference.ratio) + "σc（参考）在计算深度内未达到";
    if (!allFinite(model))
        line += "；非有限的数值未绘出";
    return line;
}

bool allFinite(const StressDiagramModel& model) {
    // With no points, all_of gives true, so no note is added for an empty model.
    return std::all_of(model.points.begin(), model.points.end(), [](const DiagramPoint& point) {
        return std::isfinite(point.depth) && std::isfinite(point.selfWeightStress) &&
               std::isfinite(point.additionalStress) && std::isfinite(point.settlementBelow);
    });
}

std::string stressValue(double stress) {
    // The stress is narrowed to Stored before formatting, so the text matches the 32-bit value
    // kept in the table.
    return patterns::fixed2(static_cast<Stored>(stress));
}

std::string unitWeightLabel(const StressDiagramModel& model, const DiagramLayer& layer) {
    // A layer counts as submerged when its top is at or below the water depth. With the water
    // above the base, the depth is negative and every layer is submerged. Below the diagram, no
    // layer top reaches it. Example: water at 2.0 m and a layer top at 2.0 m gives γ'.
    const bool submerged =
        model.waterTable != WaterTableMark::NotConsidered && layer.top >= model.waterTableDepth;
    return (submerged ? "γ'=" : "γ=") + decimals(layer.unitWeight, 1);
}

std::string referenceLabel(const StressDiagramModel& model, std::size_t i) {
    // at() throws for i beyond the two references. The interpolated depth is written whether or
    // not it was reached, so callers use this only for a reached ratio.
    const ReferenceDepth& reference = model.references.at(i);
    std::string label = "σz=" + ratioText(reference.ratio) + "σc（参考） " +
                        std::string(kInterpolatedDepthName) + " z=" + metres(reference.depth) +
                        " m";
    const auto point = static_cast<std::size_t>(reference.point);
    // The boundary-point reading is added only when the stored point index names an existing
    // point.
    if (point < model.points.size())
        label += "，" + std::string(kBoundaryPointName) +
                 " z=" + metres(model.points[point].depth) + " m";
    return label;
}

std::vector<LegendEntry> legendEntries(const StressDiagramModel& model) {
    std::vector<LegendEntry> entries;
    // Keeps kLegend's order. The water table is kept only when InDiagram, a reference mark only
    // when its depth is reached and finite, and the layer boundary only when there are layers.
    // Every other entry is always kept.
    for (const LegendEntry& entry : kLegend) {
        if (entry.mark == Mark::WaterTable && model.waterTable != WaterTableMark::InDiagram)
            continue;
        bool drawn = true;
        for (std::size_t i = 0; i < kReferenceMarks.size(); ++i) {
            const ReferenceDepth& reference = model.references[i];
            if (entry.mark == kReferenceMarks[i])
                drawn = reference.reached && std::isfinite(reference.depth);
        }
        if (entry.mark == Mark::LayerBoundary && model.layers.empty())
            drawn = false;
        if (drawn)
            entries.push_back(entry);
    }
    return entries;
}

std::string settlementTitle(const StressDiagramModel& model) {
    std::string title = "累计沉降 s (cm)";
    if (!model.points.empty())
        title += "　基底 " + patterns::totalText(model.totalSettlement);
    return title;
}

// Returns 0 for a range that is not positive, NaN or infinite, and for fewer than one tick.
// Example: range 37 and maxTicks 5 give raw 7.4 and magnitude 1. Factors 1, 2 and 5 fall short, so
// the step is 10.
double tickStep(double range, double maxTicks) {
    if (!(range > 0) || !std::isfinite(range) || maxTicks < 1)
        return 0;
    // maxTicks is floored first, so 4.6 divides the range into 4 steps.
    const double raw = range / std::floor(maxTicks);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * magnitude >= raw)
            return factor * magnitude;
    return 10 * magnitude;
}

std::vector<double> ticks(double limit, double step) {
    std::vector<double> values;
    if (!(step > 0) || !std::isfinite(limit))
        return values;
    // The relative tolerance keeps a last tick that rounding pushes just past the limit. Example:
    // limit 0.3 and step 0.1 give 3 × 0.1 = 0.30000000000000004, which still passes. A negative
    // limit gives no ticks, a limit of 0 gives only 0, and i stops at 1000.
    for (int i = 0; i * step <= limit * (1 + 1e-9) && i <= 1000; ++i)
        values.push_back(i * step);
    return values;
}

std::string tickText(double value, double step) {
    // Places are the decimal digits the step needs. Step 0.5 gives ceil(0.301) = 1, step 0.01
    // gives ceil(2 - 1e-9) = 2, and the epsilon keeps an exact power of ten from gaining a place.
    // Any step of 1 or more gives 0.
    const int places = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return decimals(value, std::clamp(places, 0, 6));
}

} // namespace settlement::diagram
