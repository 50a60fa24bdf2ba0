// SPDX-License-Identifier: GPL-3.0-or-later
// A plan's footing in detail, so that its figures in the plan's section can be
// checked on paper: the layer-wise table with σz including the neighbours'
// stress and a column of their share, and the code method's table with the
// neighbours' stress area beside the area taken. Sections 三–七 of a plan's
// report detail the footing whose settlement governs (the one 八 names); the
// report option 各基础逐层计算表 appends the same tables for every footing.
#pragma once

#include "presentation/calculation/plan_calculation.h"
#include "presentation/report/calculation_report.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

// The report option's section and the menu command's words.
inline constexpr std::string_view kEveryFootingSectionName = "各基础逐层计算表";
// The header of the neighbours' share of σz in the layer-wise table, and of σz
// itself when it includes it.
inline constexpr std::string_view kNeighbourShareHeader = "其中相邻基础\nσz相邻 (kPa)";
inline constexpr std::string_view kStressWithNeighboursHeader = "附加应力(含相邻)\nσz (kPa)";
// The code method's areas: the neighbours' share and the area taken.
inline constexpr std::string_view kNeighbourAreaHeader = "其中相邻基础\nΔAi相邻 (kPa·m)";
inline constexpr std::string_view kAreaTakenHeader = "附加应力面积\nΔAi (kPa·m)";

// The footing (from 1) whose settlement governs the plan: the largest of the
// governing method, else the largest of the other; none when the plan is
// refused or neither method gives every footing a settlement.
std::optional<int> governingFooting(const PlanCalculation& plan);

// What opens 三 when it details footing (from 1): which footing, why, its
// values and how its σz and areas include the neighbours.
std::string detailedFootingLine(const PlanCalculation& plan, int footing);

// The layer-wise result table of a footing (its rows as the report writes
// them): σz's header says it includes the neighbours, and their share
// follows it as a column of its own.
void addNeighbourStressColumn(ReportTable& table, const PlanFooting& footing);
// The code method's table of a footing: after zᵢᾱᵢ − zᵢ₋₁ᾱᵢ₋₁, the
// neighbours' area and the area taken (4p0·Δ(zᾱ) plus theirs), so that
// Δs' = ΔAi/Esi.
void addNeighbourAreaColumns(ReportTable& table, const PlanFooting& footing);

// Sections 三–七 of a plan's report made from the governing footing's run
// (from 1): its line opens 三, its result table (the first after resultsAt)
// gets the neighbours' σz and the code method's (the first after
// codeMethodAt) their areas.
void detailGoverningFooting(const PlanCalculation& plan, int footing, std::size_t resultsAt,
                            std::size_t codeMethodAt, std::vector<ReportBlock>& blocks);

// The section of the option 各基础逐层计算表: for every footing its line, the
// two tables and the code method's figures.
void appendEveryFootingSection(CalculationReport& report, const PlanCalculation& plan);

} // namespace settlement
