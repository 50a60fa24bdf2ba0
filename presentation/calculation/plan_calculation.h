// SPDX-License-Identifier: GPL-3.0-or-later
// A footing plan made once: the plan's result, and each footing as a
// Calculation of its own (its rows as texts, its messages, its code method),
// loaded by its neighbours. settlement-cli, the 基础平面 window and the
// report read it. The words of the plan: its refusals, the structure types
// and soil classes of Table 5.3.4 and the pair rules.
#pragma once

#include "calc/plan/compute_plan.h"
#include "presentation/calculation/calculation.h"

#include <string>
#include <string_view>
#include <vector>

namespace settlement {

struct PlanCalculation {
    InputTexts input{}; // the soil, the water table and the base depth of every footing
    CodeMethodTexts codeMethodTexts;
    PlanTexts texts;
    PlanResult result;
    std::string refusal;               // the reason, when refused
    std::vector<Calculation> footings; // parallel to result.footings
    // The bearing-capacity check of each footing, parallel to footings, when
    // the input asks for it (BearingTexts::checked).
    std::vector<BearingResult> bearing;
    bool refused() const { return result.refused.has_value(); }
};

PlanCalculation calculatePlan(const InputTexts& input, const CodeMethodTexts& codeMethod,
                              const PlanTexts& plan, const BearingTexts& bearing = {});
PlanCalculation calculatePlan(const BoxTexts& boxes, const CodeMethodTexts& codeMethod,
                              const PlanTexts& plan, const BearingTexts& bearing = {});

// Why the plan is refused, naming the footings by their names.
std::string planRefusalText(const PlanRefusal& refusal, const PlanTexts& plan);

// The code of a refusal in settlement-cli's JSON ("count", "depth", …).
std::string_view planRefusalCode(PlanRefusalKind kind);

// 变形特征 of Table 5.3.4 for a structure type, e.g. "框架结构（相邻柱基的沉降差）".
std::string_view structureWords(StructureKind structure);
// "中、低压缩性土" or "高压缩性土".
std::string_view compressibilityWords(Compressibility soil);
// The note of the bracketed 120 mm.
inline constexpr std::string_view kBracketedLimitNote = "（120）仅适用于中压缩性土";
// The note of a pair checked for the local tilt of masonry outside the
// 6–10 m of a wall the tilt is taken over.
inline constexpr std::string_view kLocalTiltSpanNote = "局部倾斜按沿纵墙6~10m内两点计";
// "given", "bay" or "none".
std::string_view pairRuleKey(PairRule rule);
// "difference", "tilt", "settlement", "average" or "tilt-and-settlement".
std::string_view deformationKindKey(DeformationKind kind);

} // namespace settlement
