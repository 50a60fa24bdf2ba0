// The driver: one press of Compute, from the 45 box texts to the filled
// results window.
#pragma once

#include "calc/frontend.h"
#include "calc/messages.h"
#include "calc/records.h"

#include <string>

namespace settlement {

enum class RunStatus {
    Completed, // the results window was shown and filled (messages or not)
    Refused,   // input outside what the method can compute; nothing was shown
};

struct RunResult {
    RunStatus status = RunStatus::Completed;
    std::string refusal; // the refusal message text when Refused
    CalcRecords records; // the run's records, as far as the run got
};

// Runs one calculation. Reads the boxes through the front end and drives it
// in the order the user sees: a refusal or the base message over the input
// window, the window switch, the point-0 row, any out-of-range messages, the
// total, then rows 1 to N.
RunResult computeSettlement(SettlementFrontEnd& frontEnd);

} // namespace settlement
