// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/consolidation/check_consolidation_input.h"

#include "calc/consolidation_constants.h"

#include <algorithm>
#include <cmath>

namespace settlement {
namespace {

using Kind = ConsolidationRefusalKind;

// Checked before drainageOf, so "none" gets its own refusal rather than the general drainage one.
constexpr std::string_view kNoDrainage = "none";

// Dereferences without a check, so it is called only after the optional is known to hold a value.
bool positive(const std::optional<Stored>& value) {
    return std::isfinite(*value) && *value > 0;
}

bool timeUsable(Stored t) {
    return std::isfinite(t) && t >= 0;
}

// An open interval: 0 and 1 are refused, and a NaN fails both comparisons and is refused too.
bool degreeUsable(Stored u) {
    return u > 0 && u < 1;
}

// u0 at both faces or neither; when given, finite, ≥ 0 and not both 0.
bool porePressureUsable(const ConsolidationLayerInput& layer) {
    // Both faces blank is accepted; exactly one given is refused.
    if (!layer.u0Top && !layer.u0Bottom)
        return true;
    if (!layer.u0Top || !layer.u0Bottom)
        return false;
    const Stored top = *layer.u0Top;
    const Stored bottom = *layer.u0Bottom;
    const bool each = std::isfinite(top) && std::isfinite(bottom) && top >= 0 && bottom >= 0;
    return each && !(top == 0 && bottom == 0);
}

std::optional<Kind> layerProblem(const ConsolidationLayerInput& layer) {
    // The order of these checks decides which refusal is named: cv and k given together is
    // reported before either value is looked at.
    if (layer.cv && layer.k)
        return Kind::CvAndK;
    if (layer.cv && !positive(layer.cv))
        return Kind::Cv;
    if (layer.k && !positive(layer.k))
        return Kind::K;
    if (layer.drainage == kNoDrainage)
        return Kind::NoDrainage;
    if (!drainageOf(layer.drainage))
        return Kind::Drainage;
    if (!porePressureUsable(layer))
        return Kind::U0;
    return std::nullopt;
}

} // namespace

// Exact, case-sensitive matches only; any other text gives none.
std::optional<Drainage> drainageOf(const std::string& text) {
    if (text == "both")
        return Drainage::Both;
    if (text == "top")
        return Drainage::Top;
    if (text == "bottom")
        return Drainage::Bottom;
    return std::nullopt;
}

std::optional<ConsolidationRefusal> checkConsolidationInput(const ConsolidationInput& input) {
    // Time and degree refusals name no layer, so they carry 0.
    if (input.times.size() > static_cast<std::size_t>(kMostTimes) ||
        !std::all_of(input.times.begin(), input.times.end(), timeUsable))
        return ConsolidationRefusal{Kind::Time, 0};
    if (input.degrees.size() > static_cast<std::size_t>(kMostDegrees) ||
        !std::all_of(input.degrees.begin(), input.degrees.end(), degreeUsable))
        return ConsolidationRefusal{Kind::Degree, 0};
    bool anyConsolidating = false;
    // Only consolidating layers are checked, and the first problem is reported with its layer
    // number counted from 1; a layer that is not consolidating is never refused, whatever it
    // holds.
    for (std::size_t i = 0; i < input.layers.size(); ++i) {
        const ConsolidationLayerInput& layer = input.layers[i];
        if (!layer.consolidating())
            continue;
        anyConsolidating = true;
        if (const std::optional<Kind> problem = layerProblem(layer))
            return ConsolidationRefusal{*problem, static_cast<int>(i) + 1};
    }
    // Refused when no layer consolidates, including when there are no layers at all.
    if (!anyConsolidating)
        return ConsolidationRefusal{Kind::NoLayer, 0};
    return std::nullopt;
}

} // namespace settlement
