// SPDX-License-Identifier: GPL-3.0-or-later
// The format version a file with a footing plan is written with: 3, or 4 when
// the plan uses a count, structure or soil class that programs reading only
// version 3 refused, so that such a program refuses the file with its usual
// message instead of refusing the plan.
#pragma once

#include "calc/plan/plan_input.h"

namespace settlement {

// More than the 20 footings the first programs with plans took, a structure
// of the later rows of Table 5.3.4, or a soil class left to the bearing
// layer ("auto", blank, or left out under a structure).
bool planNeedsNewestVersion(const PlanTexts& plan);

int planFormatVersion(const PlanTexts& plan);

} // namespace settlement
