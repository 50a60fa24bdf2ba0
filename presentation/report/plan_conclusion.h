// SPDX-License-Identifier: GPL-3.0-or-later
// 结论 of a report with a footing plan: one conclusion, the plan's. The
// governing method's largest settlement (which footing) against [s], its
// verdict of Table 5.3.4 with the largest difference of a pair, the other
// method's figure for comparison, and the soil class with why. No verdict
// when any input was read otherwise than typed.
#pragma once

#include "presentation/calculation/plan_calculation.h"

#include <optional>
#include <string>
#include <vector>

namespace settlement {

// The soil class of Table 5.3.4 and why: given, derived from the bearing
// layer ("持力层第1层a1-2 = 0.90 MPa⁻¹ ≥ 0.5，高压缩性土"), or a given class
// that differs from the bearing layer's. Empty when neither is known.
std::string compressibilityLine(const PlanCheck& check);

// misreadInputs: every input read otherwise than typed, the plan's values
// included (said in 五).
std::vector<std::string> planConclusion(const PlanCalculation& plan,
                                        std::optional<double> allowableMm,
                                        std::size_t misreadInputs);

} // namespace settlement
