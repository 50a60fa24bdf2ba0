// SPDX-License-Identifier: GPL-3.0-or-later
// The code method (规范法, GB 50007-2011 §5.3.5–5.3.8) beside the layer-wise
// summation: the same footing and soil, s = ψs·s'.
#pragma once

#include "calc/code_method/code_method_input.h"
#include "calc/code_method/code_method_result.h"
#include "calc/records.h"

#include <functional>

namespace settlement {

// Runs the code method on the records of a completed layer-wise run (its
// split and trimmed profile and its stored p0) and the code-method boxes.
// With addedArea, the stress area of loads beside the footing (its neighbours
// in a plan, from the base down to z) joins the footing's own wherever the
// method takes an area: p2 and Es, Δs', the scan for zn and Ēs; p0/fak stays
// the footing's own.
CodeMethodResult computeCodeMethod(const CalcRecords& records, const CodeMethodTexts& texts,
                                   const std::function<double(double z)>& addedArea = {});

// Whether a layer-wise run, completed or refused, got as far as the code
// method needs: the soil split at the water table and trimmed at the base,
// with finite pressures. The code method needs no sublayers, so a run
// refused for its sublayer division has it all; one refused while its boxes
// were read or its base checked has not.
bool belowBaseLaidOut(const CalcRecords& records);

} // namespace settlement
