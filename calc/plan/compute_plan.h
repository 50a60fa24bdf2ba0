// SPDX-License-Identifier: GPL-3.0-or-later
// The driver of a footing plan: every footing run alone (which refuses the
// plan where it refuses the footing), the plan checked, then each footing by
// both methods with the additional stress of all the others superposed by the
// corner-point method (GB 50007-2011 §5.3.9), the pairs and the checks of
// Table 5.3.4.
#pragma once

#include "calc/code_method/code_method_input.h"
#include "calc/input_boxes.h"
#include "calc/input_texts.h"
#include "calc/plan/plan_input.h"
#include "calc/plan/plan_result.h"

namespace settlement {

// input: the whole profile, the water table and the common base depth
// (Text2); its load and base sides are the form's footing and play no part.
// The code-method inputs apply to every footing.
PlanResult computePlan(const InputTexts& input, const CodeMethodTexts& codeMethod,
                       const PlanTexts& plan);
// The same on the form's five layers.
PlanResult computePlan(const BoxTexts& boxes, const CodeMethodTexts& codeMethod,
                       const PlanTexts& plan);

// The input of footing n (from 1) run alone: the plan's, with its F, l, b.
InputTexts footingInput(const InputTexts& input, const PlanFootingTexts& footing);
BoxTexts footingBoxes(const BoxTexts& boxes, const PlanFootingTexts& footing);

} // namespace settlement
