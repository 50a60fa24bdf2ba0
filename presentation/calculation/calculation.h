// SPDX-License-Identifier: GPL-3.0-or-later
// One calculation, made once when Compute is pressed (or a file is computed
// without a window), and read by everything that shows it: the inputs as
// typed and as used, the boxes that read as another number, the project
// information, the layer-wise run (every message in the order it was shown,
// the rows of the results window as texts, the total as its box shows it,
// the cells whose figures rest on a void ratio read outside the e-p curve
// with their notes, and the run's records) and the code method's result or
// refusal. The results window, the 规范法 window, the stress diagram, the
// copied table, settlement-cli's formats, the calculation report and the web
// page all read it; a front end shows the run by replaying it.
#pragma once

#include "calc/bearing/bearing_input.h"
#include "calc/bearing/bearing_result.h"
#include "calc/code_method/code_method_input.h"
#include "calc/code_method/code_method_result.h"
#include "calc/consolidation/consolidation_input.h"
#include "calc/consolidation/consolidation_result.h"
#include "calc/layer_wise/compute_settlement.h"
#include "presentation/calculation/input_notes.h"
#include "presentation/calculation/run_messages.h"
#include "presentation/report/project_info.h"
#include "presentation/tables/code_method_table.h"
#include "presentation/tables/result_columns.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace settlement {

// A void ratio read at a pressure outside the curve (it counts as 0).
struct OffCurveReading {
    int sublayer = 0; // j
    int column = 0;   // of kResultTableColumns: e1 or e2
    std::string note; // offCurveNote of that cell
};

// What a calculation is made from: the footing and the layers as typed (or
// the form's 45 boxes), the code method's boxes, the project information and
// the bearing-capacity check's inputs.
struct CalculationInput {
    CalculationInput(InputTexts texts, CodeMethodTexts codeMethod = {}, ProjectInfo project = {},
                     BearingTexts bearing = {},
                     std::optional<ConsolidationTexts> consolidation = std::nullopt)
        : texts(std::move(texts)), codeMethod(std::move(codeMethod)), project(std::move(project)),
          bearing(std::move(bearing)), consolidation(std::move(consolidation)) {}
    CalculationInput(const BoxTexts& boxes, CodeMethodTexts codeMethod = {},
                     ProjectInfo project = {}, BearingTexts bearing = {},
                     std::optional<ConsolidationTexts> consolidation = std::nullopt)
        : CalculationInput(inputTextsOf(boxes), std::move(codeMethod), std::move(project),
                           std::move(bearing), std::move(consolidation)) {}
    // Settlement over time without the bearing check.
    CalculationInput(const BoxTexts& boxes, CodeMethodTexts codeMethod, ProjectInfo project,
                     std::optional<ConsolidationTexts> consolidation)
        : CalculationInput(inputTextsOf(boxes), std::move(codeMethod), std::move(project), {},
                           std::move(consolidation)) {}

    InputTexts texts;
    CodeMethodTexts codeMethod;
    ProjectInfo project;
    BearingTexts bearing;
    std::optional<ConsolidationTexts> consolidation; // settlement over time, when asked for
};

struct Calculation {
    // The inputs as typed; the values as used are records.input.
    InputTexts texts;
    BoxTexts boxes; // the form's view of them: the footing and layers 1 to 5
    CodeMethodTexts codeMethodTexts;
    ProjectInfo project;
    // The boxes that read as another number: the 45 boxes, the values of
    // layers 6 on, then the code method's.
    std::vector<InputNote> inputNotes;
    // Every input the calculation used as another number than its text
    // says, one line each ("荷载F输入“1,200”，按1计算"): the boxes above,
    // then [s] of the project information. The results window, the report's
    // 五、提示 and its conclusion say them.
    std::vector<std::string> misreadLines;

    // The layer-wise run.
    std::vector<RunEvent> events;      // what the user sees, in order (replay)
    std::vector<std::string> messages; // every message text, in order
    bool refused = false;
    std::string refusal;                // the refusal text when refused
    std::string layerWiseRefusalReason; // its reason alone, one line
    CalcRecords records;                // the run's records, the 32-bit total among them
    std::string totalText;              // what the total box shows, once the run completed
    std::vector<RowTexts> rows;         // the results-window rows, point 0 first
    // The rows of points 0 to N as numbers, once the run completed
    // (pointRows[j] is point j; point 0 has only the values at the base).
    std::vector<PointRow> pointRows;
    // The 32-bit running sum of the sublayers' settlements from the base down
    // to point j, j = 0 to N.
    std::vector<Stored> settlementDownTo;
    // The suspect cells of each row, parallel to rows (none in the row of the
    // base).
    std::vector<std::vector<SuspectCell>> suspectCells;
    // The void ratios read off the curve, by sublayer and then column.
    std::vector<OffCurveReading> offCurve;
    int suspectSublayers = 0; // sublayers with at least one of them
    std::string totalNote;    // what the total box says about them; empty when none

    // The code method on the same run: its result (or refusal) and its
    // texts, once the run completed or was refused only after the soil below
    // the base was laid out (the code method needs no sublayers).
    bool codeMethodComputed = false;
    CodeMethodResult codeMethod;
    CodeMethodView codeMethodView;

    // The bearing-capacity check (GB 50007 §5.2), when its inputs ask for it
    // (BearingTexts::checked): made whatever became of the settlement run.
    BearingTexts bearingTexts;
    std::optional<BearingResult> bearing;
    // Settlement over time of both methods, when its inputs are given: as
    // typed, and its result once the code method was computed (a run refused
    // before its sublayers has none).
    std::optional<ConsolidationTexts> consolidationTexts;
    std::optional<ConsolidationResult> consolidation;

    // Whether the value of column (e1 or e2) at point j was read off the curve.
    bool readOffCurve(int point, int column) const;
};

// Computes both methods on the input.
Calculation calculate(const CalculationInput& input);

// The calculation of a run already made, with its code method (a footing of a
// plan, loaded by its neighbours): its texts as calculate makes them. The code
// method is kept when the run got as far as it needs.
Calculation calculationOf(const CalculationInput& input, RunResult run,
                          const CodeMethodResult& codeMethod);

// What a front end shows of a run, as the calculation tells it: texts made
// once, in the order the user sees them.
class RunDisplay {
public:
    virtual ~RunDisplay() = default;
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

// Shows the run on the display, step by step in the order it happened.
void replay(const Calculation& calculation, RunDisplay& display);

// Called with the text of every message, when the windows would show it.
using MessageHandler = std::function<void(std::string_view text)>;

// One calculation without windows, for settlement-cli, the report written
// without a window, the web page, the benchmarks and the fuzz targets: every
// message goes to onMessage (which may be empty) in order.
Calculation runHeadless(const CalculationInput& input, const MessageHandler& onMessage = {});

} // namespace settlement
