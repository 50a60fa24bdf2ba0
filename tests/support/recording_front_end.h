// SPDX-License-Identifier: GPL-3.0-or-later
// A front end that records what the driver asks of it, in order, so tests can
// check what the user would see and when.
#pragma once

#include "calc/layer_wise/compute_settlement.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"

#include <array>
#include <string>
#include <vector>

namespace settlement::testing {

class RecordingFrontEnd : public SettlementFrontEnd {
public:
    // Starts with the texts of the input window at start-up.
    RecordingFrontEnd() : boxes(startupTexts()) {}

    // The text of box TextN; name it through tests/support/box_numbers.h, e.g.
    // box(kLoadBox) or box(thicknessBox(5)).
    std::string& box(int n) { return boxes[boxIndex(n)]; }
    void clearAll() { boxes.fill(""); }

    std::string boxText(int n) const override { return boxes[boxIndex(n)]; }
    void showMessage(std::string_view text) override {
        messages.emplace_back(text);
        events.push_back("message:" + std::string(text));
    }
    void showResultsWindow() override { events.push_back("results window"); }
    void addBaseRow(const BaseRow& row) override {
        baseRow = row;
        events.push_back("row 0");
    }
    void showTotal(Stored total) override {
        shownTotal = total;
        events.push_back("total");
    }
    void addPointRow(const PointRow& row) override {
        rows.push_back(row);
        events.push_back("row " + std::to_string(row.index));
    }

    RunResult compute() { return computeSettlement(*this); }

    BoxTexts boxes;
    std::vector<std::string> events;
    std::vector<std::string> messages;
    BaseRow baseRow;
    std::vector<PointRow> rows;
    Stored shownTotal = -1;
};

} // namespace settlement::testing
