// SPDX-License-Identifier: GPL-3.0-or-later
// A pair's difference of settlement and tilt as people read them: the
// magnitudes, against a positive allowed value, and which footing settles
// more ("A2 比 A1 多沉 45.0 mm"). The JSON keeps the signs.
#pragma once

#include "calc/plan/deformation_limits.h"
#include "calc/plan/plan_input.h"

#include <optional>
#include <string>

namespace settlement {

// |Δs| (mm) and |tilt|; none where the difference is.
std::optional<double> differenceMagnitude(const PairCheck& pair);
std::optional<double> tiltMagnitude(const PairCheck& pair);

// "A2 比 A1 多沉 45.0 mm", "A1 与 A2 沉降相同", or empty without a
// difference; `decimals` of the millimetres.
std::string settlesMoreText(const PlanTexts& plan, const PairCheck& pair, int decimals = 1);

// The pair with the largest |Δs| of a method, if any pair has a difference.
std::optional<PairCheck> largestDifference(const MethodCheck& check);

} // namespace settlement
