// SPDX-License-Identifier: GPL-3.0-or-later
// What every run of the driver must look like to the user, whatever was typed
// into the 45 boxes.
#pragma once

#include "calc/layer_wise/compute_settlement.h"
#include "tests/support/recorded_run.h"

#include <string_view>

namespace settlement::fuzzing {

// The box texts of one fuzz input: lines of the input, box 1 first; boxes past
// the last line are empty, lines past box 45 are ignored.
BoxTexts boxTextsOf(std::string_view data);

// Runs the calculation on the texts, recorded as the user sees it, and checks
// the run: either refused with one "请检查数据" message (after the base
// message when the base lay at or below the profile) before anything else was
// shown, or completed in the order the user sees (the base message, the
// results window, point 0, at most two messages per sublayer, the total, rows
// 1 to N) with N <= 99, counts that add up to N, and rows the number
// patterns can print. Aborts on the first broken property.
void runAndCheck(const BoxTexts& texts);

} // namespace settlement::fuzzing
