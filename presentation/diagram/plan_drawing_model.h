// SPDX-License-Identifier: GPL-3.0-or-later
// The plan drawing of a footing plan, without a toolkit: the footings as
// labelled rectangles in plan coordinates (m) and the checked pairs as lines
// between their centres, labelled with Δs and the tilt and marked within the
// limit, beyond it or not judged. The 基础平面 window and the report's
// section 九 draw it to scale.
#pragma once

#include "presentation/calculation/plan_calculation.h"

#include <optional>
#include <string>
#include <vector>

namespace settlement {

struct PlanDrawingFooting {
    std::string name;
    double x = 0;
    double y = 0;
    double l = 0;
    double b = 0;
};

struct PlanDrawingPair {
    std::size_t from = 0; // index into footings
    std::size_t to = 0;
    std::string label;
    std::optional<bool> withinLimit;
};

struct PlanDrawingModel {
    std::vector<PlanDrawingFooting> footings;
    std::vector<PlanDrawingPair> pairs;
};

inline constexpr std::string_view kPlanDrawingCaption = "基础平面图";

// The footings and pairs of a computed plan (none when it was refused).
PlanDrawingModel planDrawingModel(const PlanCalculation& plan);

} // namespace settlement
