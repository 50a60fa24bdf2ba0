// SPDX-License-Identifier: GPL-3.0-or-later
// The 计算简图 of the calculation report, drawn from the inputs as used: the
// ground line, the footing at depth d with its size l × b and the load F, the
// water table when it is considered, and the soil layers from the surface
// down with their numbers, names, thicknesses and unit weights (γ' below the
// water table). The numbers and words only; a painter draws them to scale in
// depth. No toolkit.
#pragma once

#include "calc/number.h"

#include <optional>
#include <string>
#include <vector>

namespace settlement {

struct SketchLayer {
    double top = 0;    // m below the ground
    double bottom = 0; // m below the ground
    std::string label; // "第一层 粉质黏土"
    std::string soil;  // "h = 3.2 m，γ = 18 kN/m³" (γ' below the water table)
};

struct CalculationSketch {
    double baseDepth = 0;             // d, m
    std::string load;                 // "F = 640 kN"
    std::string depth;                // "d = 1.5 m"
    std::string size;                 // "l × b = 3 m × 2 m"
    double width = 0;                 // b, m (drawn to scale where it fits)
    std::optional<double> waterTable; // m below the ground, when considered
    std::string waterText;            // "地下水位 2.5 m"
    std::vector<SketchLayer> layers;  // layers of some thickness, from the top
    double bottom = 0;                // the deepest depth drawn, m
};

inline constexpr std::string_view kSketchCaption = "计算简图";

struct Calculation;
CalculationSketch calculationSketch(const Calculation& run);

} // namespace settlement
