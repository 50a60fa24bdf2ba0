// SPDX-License-Identifier: GPL-3.0-or-later
// The bearing-capacity check of each footing of a plan (GB 50007 §5.2) as
// three more columns of the plan's table of footings: pk, fa and whether the
// footing's check is met. Added only when the plan's input asks for the
// check, so that a plan without it keeps its table as it was.
#pragma once

#include "presentation/calculation/plan_calculation.h"

#include <string>
#include <vector>

namespace settlement {

// header followed by "pk(kPa)", "fa(kPa)", "承载力验算" when the plan has the check.
std::vector<std::string> withBearingColumns(std::vector<std::string> header,
                                            const PlanCalculation& plan);

// Each footing's row followed by its pk, fa (two decimals) and 满足 or 不满足
// (the verdict of its whole check, soft layers included); "—" for a check
// refused or not decided.
std::vector<std::vector<std::string>> withBearingCells(std::vector<std::vector<std::string>> rows,
                                                       const PlanCalculation& plan);

} // namespace settlement
