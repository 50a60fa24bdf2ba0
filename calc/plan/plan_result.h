// SPDX-License-Identifier: GPL-3.0-or-later
// What a footing plan gives: each footing's settlement by both methods with
// its neighbours' loads, the pairs checked, and the checks of Table 5.3.4
// (建筑物的地基变形允许值) for each method; or why the plan is refused.
#pragma once

#include "calc/code_method/code_method_result.h"
#include "calc/input_boxes.h"
#include "calc/input_texts.h"
#include "calc/layer_wise/compute_settlement.h"
#include "calc/plan/deformation_limits.h"
#include "calc/plan/plan_input.h"

#include <optional>
#include <string>
#include <vector>

namespace settlement {

// Why a plan is refused; nothing of it is computed.
enum class PlanRefusalKind {
    Count,           // not 1 to kMostFootings footings
    Depth,           // a footing's own base depth differs from the common one
    Value,           // a centre coordinate not finite (axis)
    Size,            // a side the method cannot take (layerWise names which)
    Footing,         // the footing alone is refused (layerWise says why)
    Overlap,         // two footings overlap
    Structure,       // an unknown structure type
    Compressibility, // an unknown soil class, or one a structure needs that no
                     // soil below the base can give
    Height,          // Hg not above 0, missing for a tilt that needs it, or
                     // above the table's tallest structure
    Bay,             // 柱距 not above 0
    Pairs,           // a pair out of range, of one footing, or listed before
};

struct PlanRefusal {
    PlanRefusalKind kind = PlanRefusalKind::Count;
    std::vector<int> footings; // the footings concerned, from 1
    int count = 0;             // Count: the number of footings
    Stored depth = 0;          // Depth: the footing's base depth
    Stored commonDepth = 0;    // Depth: the common one
    char axis = 'x';           // Value
    Refusal layerWise{};       // Size, Footing
    PlanPairNumbers pair{};    // Pairs: as listed
    std::string text;          // Structure, Compressibility: as given
    Stored value = 0;          // Height, Bay: as read
    bool missing = false;      // Compressibility, Height: not given at all
    // Height: the structure whose check needs it (missing, or too tall).
    std::optional<StructureKind> structure;
};

inline constexpr int kMostFootings = 200;

// Two footings within this distance of each other (m) touch: they may share an
// edge, overlap or leave a gap as narrow as this.
inline constexpr double kTouchingTolerance = 0.001;

// Which rule chose the pairs.
enum class PairRule { Given, Bay, None };

struct PlanFooting {
    std::string name;
    Stored x = 0;
    Stored y = 0;
    Stored l = 0;
    Stored b = 0;
    Stored load = 0;
    InputTexts texts{}; // the input of its run: the plan's, with its F, l and b
    // The layer-wise run with the neighbours' stress; refused (for its
    // sublayers) while its p0 and code method still count.
    RunResult layerWise;
    // At points 0 to N: the footing's own stored additional stress, and the
    // neighbours' (0 at the base).
    std::vector<Stored> ownStress;
    std::vector<double> neighbourStress;
    CodeMethodResult codeMethod;
    // For each row of the code method: the footing's own area and the
    // neighbours'.
    std::vector<double> areaOwn;
    std::vector<double> areaNeighbours;
    // The settlements checked, mm: none where the method gives none.
    std::optional<double> layerWiseMm;
    std::optional<double> layerWiseAloneMm; // the layer-wise one without the neighbours

    std::optional<double> codeMethodMm;
};

struct PlanResult {
    std::optional<PlanRefusal> refused;
    std::vector<PlanFooting> footings;
    PairRule pairRule = PairRule::None;
    std::vector<PlanPair> pairs;
    PlanCheck check;
};

} // namespace settlement
