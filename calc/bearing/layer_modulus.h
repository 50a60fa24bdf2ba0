// SPDX-License-Identifier: GPL-3.0-or-later
// Es of a typed layer for the soft-layer check (§5.2.7): the one given for the
// code method, or the whole layer's read off its e-p curve as the code method
// reads it to judge a softer layer (its part below the base, under the
// settlement load's p0).
#pragma once

#include "calc/bearing/soft_layer.h"
#include "calc/code_method/code_method_input.h"
#include "calc/records.h"

namespace settlement {

// A given Es ≤ 0 (or not finite) cannot be obtained; nor can one from a curve
// when the run was refused before the soil below the base was laid out, the
// layer is not below the base, or the curve cannot be read there.
ModulusOf layerModulusOf(const CalcRecords& records, const CodeMethodTexts& texts);

} // namespace settlement
