// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/headless_run.h"

#include <utility>

namespace settlement {

namespace {

// Reads the box texts from the given BoxTexts, and keeps messages and result rows as texts instead
// of showing them. It holds references to the boxes and the handler, so both must outlive it;
// runHeadless keeps the front end local to the run.
class HeadlessFrontEnd final : public SettlementFrontEnd {
public:
    HeadlessFrontEnd(const BoxTexts& boxes, const MessageHandler& onMessage)
        : boxes_(boxes), onMessage_(onMessage) {}

    // at() throws std::out_of_range when boxIndex gives an index outside the box texts.
    std::string boxText(int box) const override { return boxes_.at(boxIndex(box)); }

    // Each message is stored in order first, then passed on to the handler only when one was
    // given.
    void showMessage(std::string_view text) override {
        messages.emplace_back(text);
        if (onMessage_)
            onMessage_(text);
    }

    // Nothing to switch to, and the run's records keep the total.
    void showResultsWindow() override {}
    void showTotal(Stored) override {}

    void addBaseRow(const BaseRow& row) override { rows.push_back(baseRowTexts(row)); }
    void addPointRow(const PointRow& row) override { rows.push_back(pointRowTexts(row)); }

    std::vector<std::string> messages;
    std::vector<RowTexts> rows;

private:
    const BoxTexts& boxes_;
    const MessageHandler& onMessage_;
};

} // namespace

HeadlessRun runHeadless(const BoxTexts& boxes, const MessageHandler& onMessage) {
    HeadlessFrontEnd frontEnd(boxes, onMessage);
    // computeSettlement drives the whole run through the front end's callbacks. By the time it
    // returns, messages and rows hold everything the windows would have shown.
    RunResult result = computeSettlement(frontEnd);
    HeadlessRun run;
    run.messages = std::move(frontEnd.messages);
    run.inputNotes = inputNotes(boxes);
    run.refused = result.status == RunStatus::Refused;
    run.refusal = std::move(result.refusal);
    run.records = std::move(result.records);
    // The total text is formatted only for a run that was not refused; a refused run leaves
    // totalText empty.
    if (!run.refused)
        run.totalText = patterns::totalText(run.records.totalSettlement);
    run.rows = std::move(frontEnd.rows);
    return run;
}

} // namespace settlement
