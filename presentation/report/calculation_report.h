// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report (计算书) of one completed calculation, as texts and
// tables in the order they are printed: the title with the methods used and
// the project information, 一、计算条件 (the inputs as typed, and the value
// taken where a text does not read as itself, and the 计算简图 drawn from
// them), 二、计算方法 (the formulas, this run's p, p0, half sizes and number
// of sublayers, and what the calculation does not include), 三、计算结果
// (the twelve columns of the results window and the total), 四、应力分布图,
// 五、提示 (every message, every input read as another number, the sublayers
// read off their curve outside 0–400 kPa, a profile too shallow), 六、参考
// (the depths of the compressed zone by the usual stress ratios), 七、规范法
// when the calculation has code-method inputs or asks for it, 八、结论 (one
// verdict: the governing settlement against [s]), then the signature block.
// The sections are a list of blocks, each section opened by its heading: a
// further section appended to blocks comes after 八 and before the
// signatures. No toolkit: the PDF renderer of the windows and the .docx and
// .odt writers lay it out, the tests read it.
//
// Everything is built from the box table and the result-column table, so a
// new box or column appears in the report without touching the renderer.
#pragma once

#include "presentation/calculation/calculation.h"
#include "presentation/diagram/plan_drawing_model.h"
#include "presentation/diagram/stress_diagram_model.h"
#include "presentation/report/bearing_picture.h"
#include "presentation/report/calculation_sketch.h"
#include "presentation/report/project_info.h"
#include "presentation/report/report_sections.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace settlement {

inline constexpr std::string_view kReportTitle = "地基最终沉降量计算书";
// Under the method, what the calculation leaves to other checks.
inline constexpr std::string_view kScopeSentence =
    "本计算书只计算地基的最终沉降量，不包括地基承载力验算、相邻基础荷载的影响和沉降随时间的"
    "发展（固结过程）。";

// What the report says of a calculation that was never saved.
inline constexpr std::string_view kUnsavedName = "未保存";

// A table of texts. Column widths are in proportion to the weights. A cell
// or header may hold line breaks ("\n"): a header puts its unit on a line of
// its own, a cell read otherwise its note. Every writer wraps a cell's text
// inside the cell.
struct ReportTable {
    std::vector<std::string> header;
    std::vector<int> weights;
    std::vector<std::vector<std::string>> rows;
    // Columns of figures, set flush right; empty: none.
    std::vector<bool> numeric;
    // Cells (row, column) whose figure rests on a void ratio read off the
    // curve: shaded, like the results window marks them, the mark
    // (kSuspectMark) before the figure, so that the figures keep their
    // alignment on the right.
    std::vector<std::pair<std::size_t, std::size_t>> marked;
    // A short table is never split across pages.
    bool keepTogether = false;

    bool isNumeric(std::size_t column) const { return column < numeric.size() && numeric[column]; }
    bool isMarked(std::size_t row, std::size_t column) const;
};

struct ReportBlock {
    enum class Kind {
        Heading,             // 一、计算条件 …
        Paragraph,           // a line of text, wrapped to the width of the page
        Table,               // its header repeated on every page it runs onto
        Diagram,             // the stress diagram of the report
        Sketch,              // the 计算简图 (calculation_sketch.h)
        PlanDrawing,         // the footing plan of section 九 (planDrawing)
        BearingPicture,      // the bearing check's picture (bearing_picture.h)
        SettlementTimeCurve, // the s–t curve of 沉降与时间 (settlement_time_layout.h)
    };
    Kind kind = Kind::Paragraph;
    std::string text;
    ReportTable table;
    // Stays on the page of the block before it (the total under the table's
    // last rows; the heading of 八 with the end of the section before it).
    bool keepWithPrevious = false;
};

struct CalculationReport {
    std::string title;      // kReportTitle
    std::string subtitle;   // the methods used: "分层总和法、规范法（GB 50007-2011）"
    std::string pageHeader; // the project's name and number, or the file's name
    std::string fileName;   // the calculation file's name, or kUnsavedName
    std::string createdAt;  // date and time, as given
    std::string program;    // "settlement 1.0.0"
    std::string author;     // who calculated (the document's author), may be empty
    std::string subject;    // the project's name (the document's subject), may be empty
    ProjectInfo project;
    std::vector<ReportBlock> blocks;
    // 计算 / 校核 / 审核 under the last section, kept with it.
    ReportTable signatures;
    StressDiagramModel diagram;
    CalculationSketch sketch;
    PlanDrawingModel planDrawing;                     // with a footing plan (section 九)
    std::optional<BearingPicture> bearingPicture;     // with the bearing check
    std::optional<ConsolidationResult> consolidation; // with settlement over time (its curve)

    // Every text of the report in reading order, one per line: what a reader
    // copies out of it (the tests search it).
    std::string plainText() const;
};

// What a report is made of: a calculation, which must have completed, with
// the boxes as typed when Compute was pressed and the project information
// the report names.
struct ReportSource {
    const Calculation& calculation;
    std::string fileName; // empty: never saved
    std::string createdAt;
    std::string program;
    // A footing plan computed on the same soil: section 九 (plan_report.h).
    const PlanCalculation* plan = nullptr;
    // With a plan: every footing's tables appended (各基础逐层计算表).
    bool everyFooting = false;
};

// Section 七 comes when the calculation has code-method inputs, or when
// codeMethodAsked even without them.
CalculationReport calculationReport(const ReportSource& source, bool codeMethodAsked = false);

// What the conclusion judges of the calculation: the layer-wise total with
// its caveats; the code method's s is set by the report when its section
// shows one.
ConclusionInput conclusionInput(const Calculation& run, const StressDiagramModel& diagram);
// The heading of the next section: "八、结论" after seven sections. A further
// section is appended as the heading sectionHeading(report.blocks, "…") and
// its blocks.
std::string sectionHeading(const std::vector<ReportBlock>& blocks, std::string_view name);
// The numeral of the section at index (from 0): "一", "二", …
std::string sectionNumeral(std::size_t index);

// 八、结论 (七 without the code method) with its paragraphs (conclusion(),
// or a plan's planConclusion()) and the signature block.
void addConclusion(CalculationReport& report, std::vector<std::string> lines,
                   const ProjectInfo& project);

// 三's table of a run (the results window's rows and the total under it),
// or why there is none.
void appendResultTable(const Calculation& run, std::vector<ReportBlock>& blocks);

// The report's own header of the twelve result columns: the symbol with the
// name, the unit on a line of its own ("自重应力σc\n(kPa)").
extern const std::array<std::string_view, kResultColumns> kReportResultHeaders;

} // namespace settlement
