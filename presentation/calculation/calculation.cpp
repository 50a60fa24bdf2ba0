// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/calculation/calculation.h"

#include "calc/bearing/compute_bearing.h"
#include "calc/bearing/layer_modulus.h"
#include "calc/code_method/compute_code_method.h"
#include "calc/consolidation/compute_consolidation.h"
#include "calc/layer_wise/sum_settlements.h"
#include "presentation/texts/number_patterns.h"

#include <algorithm>
#include <utility>

namespace settlement {

// A linear scan of offCurve. point is the sublayer index j (row.index), and column indexes
// kResultTableColumns.
bool Calculation::readOffCurve(int point, int column) const {
    return std::any_of(offCurve.begin(), offCurve.end(), [&](const OffCurveReading& reading) {
        return reading.sublayer == point && reading.column == column;
    });
}

namespace {

// Only suspect cells in columns flagged outOfRange become off-curve readings. A sublayer counts
// once toward suspectSublayers however many cells it has, and suspectCells stays parallel to rows.
void addPointRow(Calculation& c, const PointRow& row) {
    c.rows.push_back(pointRowTexts(row));
    std::vector<SuspectCell> cells = suspectCells(row);
    for (const SuspectCell& cell : cells) {
        if (kResultTableColumns[static_cast<std::size_t>(cell.column)].outOfRange)
            c.offCurve.push_back({row.index, cell.column, cell.note});
    }
    c.suspectSublayers += cells.empty() ? 0 : 1;
    c.suspectCells.push_back(std::move(cells));
}

// The texts of the layer-wise run, in the order the run showed them.
void transcribe(Calculation& c, const RunResult& run) {
    // Each PointRow event takes the next entry of run.rows; at() throws if the events name more
    // rows than the run holds.
    std::size_t nextRow = 0;
    for (const RunEvent& event : run.events) {
        // replay moves its message cursor on OutOfRange, BaseAtOrBelowBottom, Refused and
        // VoidRatioMinusOne events, so the kinds collected here must be that same set, or replay
        // would show the wrong text.
        if (isMessage(event.kind)) {
            c.messages.push_back(runMessageText(event));
        } else if (event.kind == RunEventKind::BaseRow) {
            // The base row gets an empty suspect list, which keeps suspectCells aligned with rows.
            c.rows.push_back(baseRowTexts(run.baseRow));
            c.suspectCells.emplace_back();
        } else if (event.kind == RunEventKind::PointRow) {
            addPointRow(c, run.rows.at(nextRow++));
        }
    }
}

// A given result is copied; otherwise the code method is computed on the records. Its view
// compares against the layer-wise total only when the run was not refused. Consolidation comes
// last because it needs codeMethod.
void computeCodeMethodOnce(Calculation& c, const CodeMethodResult* made) {
    c.codeMethod = made ? *made : computeCodeMethod(c.records, c.codeMethodTexts);
    c.codeMethodView = codeMethodView(
        c.codeMethod, c.refused ? std::nullopt : std::optional(c.records.totalSettlement));
    c.codeMethodComputed = true;
    if (c.consolidationTexts)
        c.consolidation =
            computeConsolidation(*c.consolidationTexts, c.records, !c.refused, c.codeMethod);
}

// The bearing-capacity check, on the run's records for the moduli it reads
// off the e-p curves.
void checkBearing(Calculation& c) {
    // When unchecked, bearing stays empty.
    if (!c.bearingTexts.checked)
        return;
    // This runs after records is moved in and before the refused branch, so the check is made
    // whatever the run's outcome.
    c.bearing = computeBearing(readBearingInput(c.texts, c.bearingTexts),
                               layerModulusOf(c.records, c.codeMethodTexts),
                               c.codeMethodTexts.incompressibleFrom);
}

Calculation calculationFrom(const CalculationInput& input, RunResult run,
                            const CodeMethodResult* codeMethod) {
    Calculation c;
    c.texts = input.texts;
    c.boxes = boxTextsOf(input.texts);
    c.codeMethodTexts = input.codeMethod;
    c.project = input.project;
    c.bearingTexts = input.bearing;
    c.consolidationTexts = input.consolidation;
    // The input notes of the texts come first, then the code method's, and misreadLines follows
    // the same order.
    c.inputNotes = inputNotes(input.texts);
    for (InputNote& note : codeMethodInputNotes(input.codeMethod))
        c.inputNotes.push_back(std::move(note));
    for (const InputNote& note : c.inputNotes)
        c.misreadLines.push_back(misreadLine(note));
    // The [s] line goes after the box lines. A usable reading shows six significant digits, for
    // example "按12.5 mm计算"; otherwise the line says there is no comparison.
    if (const AllowableReading allowable = readAllowableSettlement(c.project.allowableSettlement);
        allowable.readOtherwise)
        c.misreadLines.push_back("容许沉降量[s]输入“" + c.project.allowableSettlement + "”，" +
                                 (allowable.mm
                                      ? "按" + patterns::significant(*allowable.mm, 6) + " mm计算"
                                      : std::string("不是正数，不作比较")));

    // transcribe reads run.events, so it must come before they are moved out below.
    transcribe(c, run);
    c.events = std::move(run.events);
    c.records = std::move(run.records);
    c.refused = run.status == RunStatus::Refused;
    checkBearing(c);
    // A refused run leaves pointRows, totalText and settlementDownTo empty. It gets the code
    // method only when the soil below the base was laid out.
    if (c.refused) {
        if (run.refusal) {
            c.refusal = refusalMessage(*run.refusal);
            c.layerWiseRefusalReason = refusalReason(*run.refusal);
        }
        if (belowBaseLaidOut(c.records))
            computeCodeMethodOnce(c, codeMethod);
        return c;
    }
    // Point 0 is built from the records, then run.rows (not moved) follows it, so pointRows[j] is
    // point j.
    c.pointRows.push_back(pointRow(c.records, 0));
    c.pointRows.insert(c.pointRows.end(), run.rows.begin(), run.rows.end());
    c.totalText = patterns::totalText(c.records.totalSettlement);
    if (c.suspectSublayers > 0)
        c.totalNote = suspectTotalNote(c.suspectSublayers);
    // This makes N + 1 entries, from point 0 down to point N.
    for (int j = 0; j <= c.records.sublayerTotal; ++j)
        c.settlementDownTo.push_back(settlementDownTo(c.records, j));
    computeCodeMethodOnce(c, codeMethod);
    return c;
}

} // namespace

Calculation calculate(const CalculationInput& input) {
    return calculationFrom(input, computeSettlement(input.texts), nullptr);
}

// The given code method is used only where computeCodeMethodOnce is reached.
Calculation calculationOf(const CalculationInput& input, RunResult run,
                          const CodeMethodResult& codeMethod) {
    return calculationFrom(input, std::move(run), &codeMethod);
}

// Two cursors walk messages and rows in event order, mirroring transcribe, so each event finds the
// text made for it.
void replay(const Calculation& c, RunDisplay& display) {
    std::size_t nextMessage = 0;
    std::size_t nextRow = 0;
    for (const RunEvent& event : c.events) {
        switch (event.kind) {
        // This still uses up its transcribed message, but the display receives the place instead.
        case RunEventKind::OutOfRange:
            ++nextMessage;
            display.showOutOfRange(event.where);
            break;
        case RunEventKind::BaseAtOrBelowBottom:
        case RunEventKind::Refused:
        case RunEventKind::VoidRatioMinusOne:
            display.showMessage(c.messages.at(nextMessage++));
            break;
        case RunEventKind::ResultsWindow:
            display.showResultsWindow();
            break;
        case RunEventKind::BaseRow:
        case RunEventKind::PointRow:
            // A base row is shown as point 0; a point row uses its event number.
            display.showRow(event.kind == RunEventKind::BaseRow ? 0 : event.number,
                            c.rows.at(nextRow), c.suspectCells.at(nextRow));
            ++nextRow;
            break;
        case RunEventKind::Total:
            display.showTotal(c.totalText);
            break;
        }
    }
}

namespace {

// Messages to a handler, nothing on screen.
class HeadlessDisplay final : public RunDisplay {
public:
    // Holds a reference only, so the handler must outlive the display, as it does in runHeadless.
    explicit HeadlessDisplay(const MessageHandler& onMessage) : onMessage_(onMessage) {}

    // An empty handler drops the message.
    void showMessage(std::string_view text) override {
        if (onMessage_)
            onMessage_(text);
    }

private:
    const MessageHandler& onMessage_;
};

} // namespace

// HeadlessDisplay overrides only showMessage; the other steps use RunDisplay's empty defaults, and
// out-of-range messages reach onMessage through the default showOutOfRange.
Calculation runHeadless(const CalculationInput& input, const MessageHandler& onMessage) {
    Calculation calculation = calculate(input);
    HeadlessDisplay display(onMessage);
    replay(calculation, display);
    return calculation;
}

} // namespace settlement
