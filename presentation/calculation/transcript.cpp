// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/calculation/transcript.h"

#include "presentation/texts/number_patterns.h"

#include <algorithm>
#include <utility>

namespace settlement {

bool Transcript::readOffCurve(int point, int column) const {
    return std::any_of(offCurve.begin(), offCurve.end(), [&](const OffCurveReading& reading) {
        return reading.sublayer == point && reading.column == column;
    });
}

std::string TranscriptRecorder::boxText(int box) const {
    return display_.boxText(box);
}

void TranscriptRecorder::showMessage(std::string_view text) {
    transcript_.messages.emplace_back(text);
    display_.showMessage(text);
}

void TranscriptRecorder::showOutOfRange(const OutOfRangeRead& where) {
    // Kept as it has always read; the display may say more.
    transcript_.messages.emplace_back(kOutOfRangeMessage);
    display_.showOutOfRange(where);
}

void TranscriptRecorder::showResultsWindow() {
    display_.showResultsWindow();
}

void TranscriptRecorder::addBaseRow(const BaseRow& row) {
    transcript_.rows.push_back(baseRowTexts(row));
    transcript_.suspectCells.emplace_back();
    display_.showRow(0, transcript_.rows.back(), transcript_.suspectCells.back());
}

void TranscriptRecorder::showTotal(Stored totalSettlement) {
    display_.showTotal(patterns::totalText(totalSettlement));
}

void TranscriptRecorder::addPointRow(const PointRow& row) {
    transcript_.rows.push_back(pointRowTexts(row));
    std::vector<SuspectCell> cells = suspectCells(row);
    for (const SuspectCell& cell : cells) {
        if (kResultTableColumns[static_cast<std::size_t>(cell.column)].outOfRange)
            transcript_.offCurve.push_back({row.index, cell.column, cell.note});
    }
    transcript_.suspectSublayers += cells.empty() ? 0 : 1;
    transcript_.suspectCells.push_back(std::move(cells));
    display_.showRow(row.index, transcript_.rows.back(), transcript_.suspectCells.back());
}

Transcript TranscriptRecorder::finish(RunResult result) {
    Transcript t = std::move(transcript_);
    transcript_ = {};
    t.refused = result.status == RunStatus::Refused;
    t.refusal = std::move(result.refusal);
    t.records = std::move(result.records);
    if (!t.refused) {
        t.totalText = patterns::totalText(t.records.totalSettlement);
        if (t.suspectSublayers > 0)
            t.totalNote = suspectTotalNote(t.suspectSublayers);
    }
    return t;
}

Transcript transcribe(RunDisplay& display) {
    TranscriptRecorder recorder(display);
    return recorder.finish(computeSettlement(recorder));
}

namespace {

// Boxes from a file, messages to a handler, nothing on screen.
class HeadlessDisplay final : public RunDisplay {
public:
    HeadlessDisplay(const BoxTexts& boxes, const MessageHandler& onMessage)
        : boxes_(boxes), onMessage_(onMessage) {}

    std::string boxText(int box) const override { return boxes_.at(boxIndex(box)); }
    void showMessage(std::string_view text) override {
        if (onMessage_)
            onMessage_(text);
    }

private:
    const BoxTexts& boxes_;
    const MessageHandler& onMessage_;
};

} // namespace

Transcript runHeadless(const BoxTexts& boxes, const MessageHandler& onMessage) {
    HeadlessDisplay display(boxes, onMessage);
    Transcript transcript = transcribe(display);
    transcript.inputNotes = inputNotes(boxes);
    return transcript;
}

} // namespace settlement
