// SPDX-License-Identifier: GPL-3.0-or-later
// The values of a footing plan whose text does not read as itself ("1,400"
// computes a load of 1 kN): each footing's x, y, l, b, F and d, and the plan's
// 柱距 and Hg, pointed out as the form's boxes are.
#pragma once

#include "calc/plan/plan_input.h"
#include "presentation/calculation/input_notes.h"

#include <vector>

namespace settlement {

// Footing n (from 1): its values that read otherwise, in the order x, y, l,
// b, F, d. Each note names its value by its key in the footing ("F", in
// InputNote::codeMethodBox) and its place in an input file
// ("plan.footings[1].F").
std::vector<InputNote> planFootingInputNotes(const PlanTexts& plan, int number);

// 柱距 and Hg when they read otherwise ("plan.bay", "plan.height"), whether
// or not the plan uses them.
std::vector<InputNote> planCheckInputNotes(const PlanTexts& plan);

// Every value of the plan that reads otherwise: the footings in order, then
// 柱距 and Hg.
std::vector<InputNote> planInputNotes(const PlanTexts& plan);

} // namespace settlement
