// SPDX-License-Identifier: GPL-3.0-or-later
// A transcript of one run of the calculation: every message in the order it
// was shown, the rows of the results window as texts, the total as its box
// shows it, the cells whose figures rest on a void ratio read outside the e-p
// curve with their notes, and the run's records. Every front end has the
// driver talk to a TranscriptRecorder, which writes the transcript and tells
// the front end (a RunDisplay) what to show, as texts made once: the windows
// show it, settlement-cli writes it out, the calculation report is made from
// it.
#pragma once

#include "calc/layer_wise/compute_settlement.h"
#include "presentation/calculation/input_notes.h"
#include "presentation/tables/result_columns.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

// A void ratio read at a pressure outside the curve (it counts as 0).
struct OffCurveReading {
    int sublayer = 0; // j
    int column = 0;   // of kResultTableColumns: e1 or e2
    std::string note; // offCurveNote of that cell
};

struct Transcript {
    std::vector<std::string> messages; // every message text, in order
    std::vector<InputNote> inputNotes; // the boxes that read as another number
    bool refused = false;
    std::string refusal;        // the refusal text when refused
    CalcRecords records;        // the run's records, the 32-bit total among them
    std::string totalText;      // what the total box shows, once the run completed
    std::vector<RowTexts> rows; // the results-window rows, point 0 first
    // The suspect cells of each row, parallel to rows (none in the row of the
    // base).
    std::vector<std::vector<SuspectCell>> suspectCells;
    // The void ratios read off the curve, by sublayer and then column.
    std::vector<OffCurveReading> offCurve;
    int suspectSublayers = 0; // sublayers with at least one of them
    std::string totalNote;    // what the total box says about them; empty when none

    // Whether the value of column (e1 or e2) at point j was read off the curve.
    bool readOffCurve(int point, int column) const;
};

// What a front end shows of a run, as the transcript tells it: texts made
// once, in the order the user sees them.
class RunDisplay {
public:
    virtual ~RunDisplay() = default;
    // UTF-8 text of input box TextN, N = 1 to 45.
    virtual std::string boxText(int box) const = 0;
    // A modal message box titled "错误" with an OK button; returns when closed.
    virtual void showMessage(std::string_view text) = 0;
    // The out-of-range message of the e-p curve reader, with where it arose;
    // a display with no use for the place shows the message as it reads.
    virtual void showOutOfRange(const OutOfRangeRead& /*where*/) {
        showMessage(kOutOfRangeMessage);
    }
    // Hides the input window and shows the results window.
    virtual void showResultsWindow() {}
    // The row of point j (0: the base) with the cells to mark.
    virtual void showRow(int /*point*/, const RowTexts& /*texts*/,
                         const std::vector<SuspectCell>& /*suspect*/) {}
    virtual void showTotal(const std::string& /*totalText*/) {}
};

// The front end the driver talks to: writes the transcript and passes every
// step on to the display.
class TranscriptRecorder final : public SettlementFrontEnd {
public:
    explicit TranscriptRecorder(RunDisplay& display) : display_(display) {}

    std::string boxText(int box) const override;
    void showMessage(std::string_view text) override;
    void showOutOfRange(const OutOfRangeRead& where) override;
    void showResultsWindow() override;
    void addBaseRow(const BaseRow& row) override;
    void showTotal(Stored totalSettlement) override;
    void addPointRow(const PointRow& row) override;

    // The transcript of the run that ended with result.
    Transcript finish(RunResult result);

private:
    RunDisplay& display_;
    Transcript transcript_;
};

// One run of the driver over the display, and its transcript.
Transcript transcribe(RunDisplay& display);

// Called with the text of every message, when the windows would show it.
using MessageHandler = std::function<void(std::string_view text)>;

// One run without windows, for settlement-cli, the report written without a
// window, the benchmarks and the fuzz targets: the boxes hold the given
// texts, every message goes to onMessage (which may be empty).
Transcript runHeadless(const BoxTexts& boxes, const MessageHandler& onMessage = {});

} // namespace settlement
