// SPDX-License-Identifier: GPL-3.0-or-later
// The driver: one press of Compute, from the 45 box texts to what the results
// window is filled with, and what the user sees on the way.
#pragma once

#include "calc/input_boxes.h"
#include "calc/input_texts.h"
#include "calc/layer_wise/result_rows.h"
#include "calc/layer_wise/run_events.h"
#include "calc/layer_wise/run_layer_passes.h"
#include "calc/records.h"

#include <optional>
#include <vector>

namespace settlement {

enum class RunStatus {
    Completed, // the results window was shown and filled (messages or not)
    Refused,   // input outside what the method can compute; no results were shown
};

struct RunResult {
    RunStatus status = RunStatus::Completed;
    std::optional<Refusal> refusal; // why, when Refused
    CalcRecords records;            // the run's records, as far as the run got
    BaseRow baseRow;                // the row of point 0, once the results window is shown
    std::vector<PointRow> rows;     // the rows of points 1 to N, in order
    // Everything the user sees, in order: over the input window the base
    // warning and a refusal, each when its cause arises; then the window
    // switch, the point-0 row, any messages of the e-p curves, the total and
    // rows 1 to N.
    std::vector<RunEvent> events;
};

// Runs one calculation on the input as typed; with added, the stress
// of loads beside the footing joins its own at each point below the base
// (runLayerPasses).
RunResult computeSettlement(const InputTexts& input, const AddedStress& added = {});
// The same on the 45 boxes: the footing and five layers.
RunResult computeSettlement(const BoxTexts& boxes, const AddedStress& added = {});

} // namespace settlement
