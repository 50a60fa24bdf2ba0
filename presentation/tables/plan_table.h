// SPDX-License-Identifier: GPL-3.0-or-later
// A footing plan's figures as texts: each footing's heading and the column of
// its neighbours' σz, the table of footings with their settlements, the table
// of the pairs with the checks of GB 50007 Table 5.3.4, and the verdict of each
// method. settlement-cli, the 基础平面 window and the report write them.
#pragma once

#include "presentation/calculation/plan_calculation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

inline constexpr std::string_view kPlanTitle = "基础平面与相邻荷载";
inline constexpr std::string_view kNeighbourStressHeader = "相邻σz(kPa)";
inline constexpr std::string_view kLayerWiseName = "分层总和法";
inline constexpr std::string_view kCodeMethodName = "规范法";
inline constexpr std::string_view kWithinLimit = "满足";
inline constexpr std::string_view kBeyondLimit = "不满足";
inline constexpr std::string_view kNotJudged = "—";

// "基础A1：x = 0 m，y = 0 m，l = 2.2 m，b = 2.2 m，F = 1000 kN".
std::string footingHeading(const PlanFooting& footing);

// The neighbours' σz at point j of a footing (kPa, two decimals).
std::string neighbourStressText(const PlanFooting& footing, std::size_t point);

// One row per footing: 名称, x, y, l, b, F, s by each method (mm) and the
// neighbours' share of the layer-wise one.
std::vector<std::string> footingTableHeader();
std::vector<std::vector<std::string>> footingTableRows(const PlanCalculation& plan);

// One row per pair: 基础对, L, then Δs, tilt, allowed and the verdict of each
// method.
std::vector<std::string> pairTableHeader();
std::vector<std::vector<std::string>> pairTableRows(const PlanCalculation& plan);

// Bent structures: each footing's settlement against its limit.
std::vector<std::string> settlementCheckHeader();
std::vector<std::vector<std::string>> settlementCheckRows(const PlanCalculation& plan);

// What is checked (structure type, soil class, limit, the pair rule) and the
// verdict of each method, one line each; the code method's governs.
std::vector<std::string> checkLines(const PlanCalculation& plan);

// 满足, 不满足 or — of a check.
std::string_view okText(const std::optional<bool>& ok);

} // namespace settlement
