// SPDX-License-Identifier: GPL-3.0-or-later
// Settlement over time (固结沉降随时间的发展) by Terzaghi's one-dimensional
// consolidation theory, beside the layer-wise summation and the code method:
// both final settlements spread over time layer by layer.
#pragma once

#include "calc/code_method/code_method_result.h"
#include "calc/consolidation/consolidation_input.h"
#include "calc/consolidation/consolidation_result.h"
#include "calc/records.h"

namespace settlement {

// Times both methods of a run that got as far as the code method needs (the
// soil below the base laid out): the layer-wise method when it completed
// (layerWiseCompleted), the code method when it gave s.
ConsolidationResult computeConsolidation(const ConsolidationTexts& texts,
                                         const CalcRecords& records, bool layerWiseCompleted,
                                         const CodeMethodResult& codeMethod);

// A footing plan is not timed: the refusal, with the times and degrees read.
ConsolidationResult planConsolidation(const ConsolidationTexts& texts);

} // namespace settlement
