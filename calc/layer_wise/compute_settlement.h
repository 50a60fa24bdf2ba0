// SPDX-License-Identifier: GPL-3.0-or-later
// The driver: one press of Compute, from the 45 box texts to the filled
// results window.
#pragma once

#include "calc/layer_wise/front_end.h"
#include "calc/messages.h"
#include "calc/records.h"

#include <string>

namespace settlement {

enum class RunStatus {
    Completed, // the results window was shown and filled (messages or not)
    Refused,   // input outside what the method can compute; no results were shown
};

struct RunResult {
    RunStatus status = RunStatus::Completed;
    std::string refusal; // the refusal message text when Refused
    CalcRecords records; // the run's records, as far as the run got
};

// Runs one calculation. Reads the boxes through the front end and drives it
// in the order the user sees: over the input window the base message and a
// refusal, each when its cause arises; then the window switch, the point-0
// row, any out-of-range messages, the total and rows 1 to N.
RunResult computeSettlement(SettlementFrontEnd& frontEnd);

// The row of point j as the driver hands it to the front end: the values at
// point j joined with those of sublayer j. Point 0 closes no sublayer: its
// row has the point's values only.
PointRow pointRow(const CalcRecords& records, int j);

} // namespace settlement
