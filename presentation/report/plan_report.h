// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report's part of a footing plan: a sentence in 二、计算方法
// on how the adjacent loads were taken, and section 九、基础平面与相邻荷载
// (the footings, the pairs and their checks against GB 50007-2011 Table
// 5.3.4, the verdict, the code method's figures governing).
#pragma once

#include "presentation/calculation/plan_calculation.h"
#include "presentation/report/calculation_report.h"

#include <string>

namespace settlement {

// Numbered after the sections before it: 九 after 八、结论.
inline constexpr std::string_view kPlanSectionName = "基础平面与相邻荷载";

// How the adjacent loads were taken, for 二: the plan's section and the last
// section of the form's footing alone by their numerals ("九", "七").
// detailedFooting: the name of the footing 三 to that section detail with
// its neighbours (the governing one); empty: they are the form's footing
// alone.
std::string planMethodSentence(const PlanCalculation& plan, std::string_view planSection,
                               std::string_view lastSingleFootingSection,
                               std::string_view detailedFooting = {});
// What the calculation leaves out when a plan takes the adjacent loads.
std::string planScopeSentence(std::string_view planSection, std::string_view detailedFooting = {});

// Section 九, after the conclusion; the signature block still closes the report.
void appendPlanSection(CalculationReport& report, const PlanCalculation& plan);

} // namespace settlement
