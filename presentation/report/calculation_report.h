// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report (计算书) of one completed calculation, as texts and
// tables in the order they are printed: the title and the project
// information, 一、计算条件 (the inputs as typed, and the value taken where a
// text does not read as itself), 二、计算方法 (the formulas and this run's p, p0, half sizes and
// number of sublayers), 三、计算结果 (the twelve columns of the results
// window and the total), 四、应力分布图, 五、提示 (every message, and the
// sublayers read off their curve outside 0–400 kPa), 六、参考 (the depths of
// the compressed zone by the usual stress ratios), 七、规范法 when the
// calculation has code-method inputs or asks for it, then 结论 (the
// settlement against [s]) and the signature block. No toolkit: the report
// renderer of the windows lays it out on A4 pages, the tests read it.
//
// Everything is built from the box table and the result-column table, so a
// new box or column appears in the report without touching the renderer.
#pragma once

#include "presentation/calculation/calculation.h"
#include "presentation/diagram/plan_drawing_model.h"
#include "presentation/diagram/stress_diagram_model.h"
#include "presentation/report/project_info.h"
#include "presentation/report/report_sections.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace settlement {

inline constexpr std::string_view kReportTitle = "地基最终沉降量计算书（分层总和法）";
// What the report says of a calculation that was never saved.
inline constexpr std::string_view kUnsavedName = "未保存";

// A table of texts. Column widths are in proportion to the weights.
struct ReportTable {
    std::vector<std::string> header;
    std::vector<int> weights;
    std::vector<std::vector<std::string>> rows;
    // Columns of figures, set flush right; empty: none.
    std::vector<bool> numeric;
    // Cells (row, column) whose figure rests on a void ratio read off the
    // curve: shaded, like the results window marks them.
    std::vector<std::pair<std::size_t, std::size_t>> marked;
    // A short table is never split across pages.
    bool keepTogether = false;

    bool isNumeric(std::size_t column) const { return column < numeric.size() && numeric[column]; }
    bool isMarked(std::size_t row, std::size_t column) const;
};

struct ReportBlock {
    enum class Kind {
        Heading,     // 一、计算条件 …
        Paragraph,   // a line of text, wrapped to the width of the page
        Table,       // its header repeated on every page it runs onto
        Diagram,     // the stress diagram of the report
        PlanDrawing, // the footing plan of section 九 (planDrawing)
    };
    Kind kind = Kind::Paragraph;
    std::string text;
    ReportTable table;
    // Stays on the page of the block before it (the total under the table's
    // last rows).
    bool keepWithPrevious = false;
};

struct CalculationReport {
    std::string title;     // kReportTitle
    std::string fileName;  // the calculation file's name, or kUnsavedName
    std::string createdAt; // date and time, as given
    std::string program;   // "settlement 1.0.0"
    ProjectInfo project;
    std::vector<ReportBlock> blocks;
    StressDiagramModel diagram;
    PlanDrawingModel planDrawing; // with a footing plan (section 九)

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
};

// Section 七 comes when the calculation has code-method inputs, or when
// codeMethodAsked even without them.
CalculationReport calculationReport(const ReportSource& source, bool codeMethodAsked = false);

// What the conclusion judges of the layer-wise calculation.
ConclusionInput conclusionInput(const Calculation& run);
// 结论 and the signature block, at the end of the report. A further method
// (the code method) sets the input's otherTotal first.
void addConclusion(CalculationReport& report, const ConclusionInput& input,
                   const ProjectInfo& project);

} // namespace settlement
