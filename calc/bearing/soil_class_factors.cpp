// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/bearing/soil_class_factors.h"

#include "calc/bearing_constants.h"

#include <algorithm>
#include <array>

namespace settlement {

namespace {

// The rows of Table 5.2.4; a class of two rows picks one by the layer's figures.
enum class Split { None, ClayState, RedClayWater, SiltClay, Given };

struct ClassRow {
    std::string_view code;
    Split split;
    double etaB, etaD;           // the row (of a split class: its row for the lower figures)
    double otherEtaB, otherEtaD; // of a split class: its row for the higher figures
};

constexpr std::array<ClassRow, 12> kClassRows{{
    {"muck", Split::None, 0.0, 1.0, 0.0, 0.0},
    {"fill", Split::None, 0.0, 1.0, 0.0, 0.0},
    {"clay", Split::ClayState, 0.3, 1.6, 0.0, 1.0},
    {"red-clay", Split::RedClayWater, 0.15, 1.4, 0.0, 1.2},
    {"compacted-silt", Split::None, 0.0, 1.5, 0.0, 0.0},
    {"compacted-gravel", Split::None, 0.0, 2.0, 0.0, 0.0},
    {"silt", Split::SiltClay, 0.3, 1.5, 0.5, 2.0},
    {"fine-sand", Split::None, 2.0, 3.0, 0.0, 0.0},
    {"coarse-sand", Split::None, 3.0, 4.4, 0.0, 0.0},
    {"gravel", Split::None, 3.0, 4.4, 0.0, 0.0},
    {"rock", Split::None, 0.0, 0.0, 0.0, 0.0}, // note 1: not corrected
    {"other", Split::Given, 0.0, 0.0, 0.0, 0.0},
}};

const ClassRow* classRow(std::string_view code) {
    const auto row = std::find_if(kClassRows.begin(), kClassRows.end(),
                                  [code](const ClassRow& r) { return r.code == code; });
    return row == kClassRows.end() ? nullptr : &*row;
}

// Whether the layer takes the split class's other row; none when a figure it
// needs is missing.
std::optional<bool> otherRow(const ClassRow& row, const BearingLayer& layer) {
    switch (row.split) {
    case Split::ClayState:
        if (!layer.e || !layer.il)
            return std::nullopt;
        return *layer.e >= kClayStateLimit || *layer.il >= kClayStateLimit;
    case Split::RedClayWater:
        if (!layer.alphaW)
            return std::nullopt;
        return *layer.alphaW > kRedClayWaterRatio;
    case Split::SiltClay:
        // Below 10 % the higher factors (0.5, 2.0).
        if (!layer.rhoC)
            return std::nullopt;
        return !(*layer.rhoC >= kSiltClayContent);
    case Split::Given:
        return std::nullopt;
    case Split::None:
        break;
    }
    return false;
}

} // namespace

bool isSoilClassCode(std::string_view text) {
    return classRow(text) != nullptr;
}

bool isSandClass(std::string_view code) {
    return code == "fine-sand" || code == "coarse-sand";
}

CorrectionFactors correctionFactors(const BearingLayer& layer) {
    CorrectionFactors factors;
    if (layer.soilClass && !isSoilClassCode(*layer.soilClass))
        return factors;
    if (layer.soilClass) {
        const ClassRow& row = *classRow(*layer.soilClass);
        if (const std::optional<bool> other = otherRow(row, layer)) {
            factors.etaB = *other ? row.otherEtaB : row.etaB;
            factors.etaD = *other ? row.otherEtaD : row.etaD;
        }
    }
    if (layer.etaB)
        factors.etaB = layer.etaB;
    if (layer.etaD)
        factors.etaD = layer.etaD;
    return factors;
}

} // namespace settlement
