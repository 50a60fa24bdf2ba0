// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the bearing-capacity check (地基承载力验算): a section across
// the footing's width b with the ground line, the footing at depth d, the
// bearing layer and each soft underlying layer checked, and the base
// pressure spreading at θ down to the soft layer's top, where its width
// b + 2z·tanθ is marked. Its numbers and words, and where each line,
// rectangle and text of it stands in drawing order (the shapes of the
// 计算简图, which the report's painter draws), the texts right of the section,
// none over another. Depth and width to one scale. No toolkit.
#pragma once

#include "presentation/report/calculation_sketch_layout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

struct Calculation;

inline constexpr std::string_view kBearingPictureCaption = "地基承载力验算简图";

struct BearingBand {
    double top = 0;    // m below the ground
    double bottom = 0; // m below the ground
    std::string label; // "持力层：第2层 黏性土"
    bool soft = false;
};

struct BearingSpread {
    double top = 0;     // the soft layer's top, m below the ground
    double halfTop = 0; // half of b + 2z·tanθ, m
    std::string text;   // "b + 2z·tanθ = 4.26 m"
    std::string detail; // "（z = 1.60 m，θ = 24.47°）", a line of its own below: the
                        // two would not fit beside the section on one line
};

struct BearingPicture {
    double d = 0;     // m
    double b = 0;     // m, the side drawn across
    std::string load; // "Fk = 1350.00 kN，pk = 165.76 kPa"
    std::string base; // "b = 2.80 m，d = 1.40 m"
    std::optional<double> waterTable;
    std::vector<BearingBand> bands; // the bearing layer, then the soft layers
    std::vector<BearingSpread> spreads;
    double bottom = 0; // the deepest depth drawn, m
};

// None without a bearing check, or when it was refused.
std::optional<BearingPicture> bearingPicture(const Calculation& run);

// The height the picture wants for a width, in the same units.
double bearingPictureHeight(double width);

SketchLayout bearingPictureLayout(const BearingPicture& picture, const SketchArea& area,
                                  double lineHeight);

} // namespace settlement
