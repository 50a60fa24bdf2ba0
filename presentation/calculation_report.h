// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report (计算书) of one completed calculation, as texts and
// tables in the order they are printed: the title, 一、计算条件 (the inputs as
// typed), 二、计算方法 (the formulas and this run's p, p0, half sizes and
// number of sublayers), 三、计算结果 (the twelve columns of the results
// window and the total), 四、应力分布图, 五、提示 (every message, and the
// sublayers read off their curve outside 0–400 kPa), 六、参考 (the depths of
// the compressed zone by the usual stress ratios). No toolkit: the report
// renderer of the windows lays it out on A4 pages, the tests read it.
//
// Everything is built from the box table and the result-column table, so a
// new box or column appears in the report without touching the renderer.
#pragma once

#include "calc/input_boxes.h"
#include "presentation/stress_diagram_model.h"
#include "presentation/transcript.h"

#include <string>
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
};

struct ReportBlock {
    enum class Kind {
        Heading,   // 一、计算条件 …
        Paragraph, // a line of text, wrapped to the width of the page
        Table,     // its header repeated on every page it runs onto
        Diagram,   // the stress diagram of the report
    };
    Kind kind = Kind::Paragraph;
    std::string text;
    ReportTable table;
};

struct CalculationReport {
    std::string title;     // kReportTitle
    std::string fileName;  // the calculation file's name, or kUnsavedName
    std::string createdAt; // date and time, as given
    std::string program;   // "settlement 1.0.0"
    std::vector<ReportBlock> blocks;
    StressDiagramModel diagram;

    // Every text of the report in reading order, one per line: what a reader
    // copies out of it (the tests search it).
    std::string plainText() const;
};

// What a report is made of: the boxes as typed when Compute was pressed, and
// the run on them, which must have completed.
struct ReportSource {
    BoxTexts boxes;
    Transcript run;
    std::string fileName; // empty: never saved
    std::string createdAt;
    std::string program;
};

CalculationReport calculationReport(const ReportSource& source);

} // namespace settlement
