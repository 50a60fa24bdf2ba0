// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation run without windows, for the command-line front end, the
// headless calculation report, the benchmarks and the fuzz targets: the box
// texts come from an input file, every message box becomes a call of the
// message handler, and the rows of the results window are kept as texts.
#pragma once

#include "calc/compute_settlement.h"
#include "presentation/input_notes.h"
#include "presentation/result_columns.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

// Called with the text of every message, when the windows would show it.
using MessageHandler = std::function<void(std::string_view text)>;

// Everything one run leaves: what the windows would have shown, and the
// records.
struct HeadlessRun {
    std::vector<std::string> messages; // every message text, in order
    std::vector<InputNote> inputNotes; // the boxes that read as another number
    bool refused = false;
    std::string refusal;        // the refusal text when refused
    CalcRecords records;        // the run's records, the 32-bit total among them
    std::string totalText;      // what the total box shows
    std::vector<RowTexts> rows; // the results-window rows, point 0 first
};

// Runs one calculation on the box texts; onMessage may be empty.
HeadlessRun runHeadless(const BoxTexts& boxes, const MessageHandler& onMessage = {});

} // namespace settlement
