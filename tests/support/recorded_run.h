// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of the calculation with what the user sees of each written down in
// order, as the front ends replay it, so tests can check what the user would
// see and when.
#pragma once

#include "calc/layer_wise/compute_settlement.h"
#include "presentation/calculation/run_messages.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"

#include <array>
#include <string>
#include <vector>

namespace settlement::testing {

class RecordedRun {
public:
    // Starts with the texts of the input window at start-up.
    RecordedRun() : boxes(startupTexts()) {}

    // The text of box TextN; name it through tests/support/box_numbers.h, e.g.
    // box(kLoadBox) or box(thicknessBox(5)).
    std::string& box(int n) { return boxes[boxIndex(n)]; }
    void clearAll() { boxes.fill(""); }

    // Computes the boxes and adds what the run showed to what is recorded.
    RunResult compute() {
        RunResult run = computeSettlement(boxes);
        for (const RunEvent& event : run.events)
            record(run, event);
        return run;
    }

    BoxTexts boxes;
    // "message:TEXT", "results window", "row J", "total".
    std::vector<std::string> events;
    std::vector<std::string> messages;
    // Where each out-of-range message arose, in order.
    std::vector<OutOfRangeRead> places;
    BaseRow baseRow;
    std::vector<PointRow> rows;
    Stored shownTotal = -1;

private:
    void record(const RunResult& run, const RunEvent& event) {
        if (isMessage(event.kind)) {
            const std::string text = runMessageText(event);
            messages.push_back(text);
            events.push_back("message:" + text);
            if (event.kind == RunEventKind::OutOfRange)
                places.push_back(event.where);
            return;
        }
        switch (event.kind) {
        case RunEventKind::ResultsWindow:
            events.push_back("results window");
            break;
        case RunEventKind::BaseRow:
            baseRow = run.baseRow;
            events.push_back("row 0");
            break;
        case RunEventKind::Total:
            shownTotal = run.records.totalSettlement;
            events.push_back("total");
            break;
        case RunEventKind::PointRow:
            rows.push_back(run.rows.at(static_cast<std::size_t>(event.number - 1)));
            events.push_back("row " + std::to_string(event.number));
            break;
        default:
            break;
        }
    }
};

} // namespace settlement::testing
