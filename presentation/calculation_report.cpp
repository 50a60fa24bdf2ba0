// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/calculation_report.h"

#include "calc/compute_settlement.h"
#include "calc/constants.h"
#include "calc/sum_settlements.h"
#include "presentation/float_text.h"
#include "presentation/number_patterns.h"

#include <string_view>

namespace settlement {

namespace {

using patterns::fixed2;

// Each builder fills only the member its kind uses; plainText reads text for headings and
// paragraphs and table for tables.
ReportBlock heading(std::string text) {
    return {ReportBlock::Kind::Heading, std::move(text), {}};
}

ReportBlock paragraph(std::string text) {
    return {ReportBlock::Kind::Paragraph, std::move(text), {}};
}

ReportBlock table(ReportTable table) {
    return {ReportBlock::Kind::Table, {}, std::move(table)};
}

// A constant of the method as it is written: 20, 0.4, 3.14.
std::string constant(double value) {
    // Constants of the method go through float_text::shortest, while this run's computed values
    // elsewhere go through fixed2.
    return float_text::shortest(value);
}

// Finds the basic box that stores the given member of SettlementInput and copies its symbol, so
// the formulas use the same letters as the conditions table.
std::string symbolOf(Stored SettlementInput::*field) {
    return std::string(basicBox(field).symbol);
}

// 一、计算条件: the basic data and the soil table, with the texts as typed.
void conditions(const BoxTexts& boxes, std::vector<ReportBlock>& blocks) {
    blocks.push_back(heading("一、计算条件"));
    // Columns weighted 4:1:3; one row per entry of kBasicBoxes in that table's order, each showing
    // its box's text as typed, not a parsed value.
    ReportTable basic{{"项目", "符号", "输入"}, {4, 1, 3}, {}};
    for (const BasicBox& box : kBasicBoxes)
        basic.rows.push_back(
            {std::string(box.name), std::string(box.symbol), boxes[boxIndex(box.number)]});
    blocks.push_back(table(std::move(basic)));
    blocks.push_back(paragraph("地下水位线为负值时不考虑地下水。土层自地面向下排列："));

    ReportTable soil{
        {"土层", std::string(kThicknessLabel), std::string(kUnitWeightLabel)}, {3, 4, 4}, {}};
    // One void-ratio column of weight 3 per pressure label goes onto both header and weights,
    // keeping them equal in length: n labels give 3 + n columns.
    for (const std::string_view pressure : kPressureLabels) {
        soil.header.push_back(std::string(kVoidRatioLabel) + "(" + std::string(pressure) + "kPa)");
        soil.weights.push_back(3);
    }
    // kLayerBoxes and kLayerNames are read at the same index, so the name table needs at least as
    // many entries as the box table.
    for (std::size_t layer = 0; layer < kLayerBoxes.size(); ++layer) {
        const LayerBoxes& layerBoxes = kLayerBoxes[layer];
        std::vector<std::string> row{std::string(kLayerNames[layer]),
                                     boxes[boxIndex(layerBoxes.thickness)],
                                     boxes[boxIndex(layerBoxes.unitWeight)]};
        // A layer's void-ratio boxes are numbered consecutively from firstVoidRatio; a row lines
        // up with the header only while kVoidRatiosPerCurve equals the number of pressure labels.
        for (int i = 0; i < kVoidRatiosPerCurve; ++i)
            row.push_back(boxes[boxIndex(layerBoxes.firstVoidRatio + i)]);
        soil.rows.push_back(std::move(row));
    }
    blocks.push_back(table(std::move(soil)));
}

// 二、计算方法: the formulas as the program applies them, and this run's values.
void method(const CalcRecords& r, std::vector<ReportBlock>& blocks) {
    const std::string F = symbolOf(&SettlementInput::load);
    const std::string d = symbolOf(&SettlementInput::baseDepth);
    const std::string l = symbolOf(&SettlementInput::baseLength);
    const std::string b = symbolOf(&SettlementInput::baseWidth);
    blocks.push_back(heading("二、计算方法"));
    // Each formula becomes its own paragraph in this order; the constants are spliced in, so
    // changing one changes the printed formula with it.
    for (std::string line : {
             "基底压力 p = (" + F + " + " + constant(kFoundationUnitWeight) + "·" + l + "·" + b +
                 "·" + d + ")/(" + l + "·" + b + ")，基础及其上回填土的平均重度取" +
                 constant(kFoundationUnitWeight) + " kN/m³。",
             std::string("基底附加压力 p0 = p − σc(") + d + ")，σc(" + d +
                 ")为基底处土的自重应力；地下水位以下土的重度取 γ − γw，γw = " +
                 constant(kWaterUnitWeight) + " kN/m³。",
             "基底以下各土层分别分为厚度 " + constant(kSublayerWidthRatio) + "·" + b +
                 " 的分层（按整厘米计），每层最后一个分层取余下的厚度。",
             "σz = 4·αc·p0，αc为基底四分之一矩形角点下的应力系数，按 " + l + "/2、" + b +
                 "/2 和深度 z 计算（π取" + constant(kPi) + "）；σc为自重应力。",
             std::string(
                 "p1i = 第i分层上下界面自重应力的平均值；p2i = p1i + 第i分层上下界面附加应力的"
                 "平均值。"),
             std::string("e1i、e2i 由该层土的e-p曲线在0、50、100、200、300、400 kPa之间按直线"
                         "内插查得（分别在p1i和p2i处）。"),
             std::string("Δsi = (e1i − e2i)/(1 + e1i)·hi，s = ΣΔsi（cm）。"),
         })
        blocks.push_back(paragraph(std::move(line)));
    blocks.push_back(paragraph(
        "本次计算：p = " + fixed2(r.basePressure) + " kPa，p0 = " + fixed2(r.netPressure) +
        " kPa，" + l + "/2 = " + fixed2(r.halfLength) + " m，" + b + "/2 = " + fixed2(r.halfWidth) +
        " m，分层数 N = " + std::to_string(r.sublayerTotal) + "。"));
}

// 三、计算结果: the texts of the results window, and the total as its box
// shows it.
void results(const Transcript& run, std::vector<ReportBlock>& blocks) {
    blocks.push_back(heading("三、计算结果"));
    ReportTable rows;
    // Header and weights come from kResultTableColumns in the same loop, so they stay the same
    // length; widths in twips serve only as proportions.
    for (const ResultColumn& column : kResultTableColumns) {
        rows.header.emplace_back(column.header);
        rows.weights.push_back(column.widthTwips);
    }
    // Each row's texts are copied as the run formatted them, so the report matches the results
    // window cell for cell.
    for (const RowTexts& row : run.rows)
        rows.rows.emplace_back(row.begin(), row.end());
    blocks.push_back(table(std::move(rows)));
    blocks.push_back(paragraph(std::string(kTotalLabel) + "：" + run.totalText));
}

// 五、提示: every message in order, then the sublayers whose void ratios were
// read outside the curve.
void notes(const Transcript& run, std::vector<ReportBlock>& blocks) {
    blocks.push_back(heading("五、提示"));
    // count tallies every paragraph added below, so 无 appears only when the run had neither
    // messages nor off-curve readings.
    std::size_t count = 0;
    // In order; a message the run showed several times in a row, once with
    // how often.
    const auto& messages = run.messages;
    // i jumps past each run of equal neighbours: messages A, A, B give a 连续2次 line for A, then a
    // plain line for B, with i going 0, 2, 3.
    for (std::size_t i = 0; i < messages.size();) {
        std::size_t same = 1;
        while (i + same < messages.size() && messages[i + same] == messages[i])
            ++same;
        std::string line = same > 1 ? "计算中的提示（连续" + std::to_string(same) + "次）："
                                    : std::string("计算中的提示：");
        line += messages[i];
        // Line breaks inside a message become spaces so it stays one paragraph and one line of
        // plainText.
        for (char& c : line) {
            if (c == '\n')
                c = ' ';
        }
        blocks.push_back(paragraph(line));
        ++count;
        i += same;
    }
    // The void ratios read outside the curve, in the order of the sublayers
    // and the columns.
    for (const OffCurveReading& reading : run.offCurve) {
        blocks.push_back(
            paragraph("第" + std::to_string(reading.sublayer) + "分层的" + reading.note));
        ++count;
    }
    if (count == 0)
        blocks.push_back(paragraph("无"));
}

// 六、参考: the first boundary points where σz falls to 0.2 σc and 0.1 σc,
// with the settlement of the sublayers above them.
void references(const CalcRecords& r, const StressDiagramModel& diagram,
                std::vector<ReportBlock>& blocks) {
    blocks.push_back(heading("六、参考"));
    blocks.push_back(paragraph("按应力比法确定的压缩层深度，仅供参考；总沉降量仍按全部分层计算。"));
    for (const ReferenceDepth& reference : diagram.references) {
        std::string line = "σz ≤ " + constant(reference.ratio) + "σc：";
        if (!reference.reached) {
            blocks.push_back(paragraph(line + "未达到"));
            continue;
        }
        // reference.point is used directly as an index into r.table.points, so when reached is
        // true it must be a valid point of this run.
        const int j = reference.point;
        line += "第" + std::to_string(j) + "点，基底以下 " +
                fixed2(r.table.points[j].boundaryDepth) + " m；其上各分层沉降量之和 " +
                fixed2(settlementDownTo(r, j)) + " cm。";
        blocks.push_back(paragraph(line));
    }
}

} // namespace

CalculationReport calculationReport(const ReportSource& source) {
    CalculationReport report;
    report.title = kReportTitle;
    report.fileName = source.fileName.empty() ? std::string(kUnsavedName) : source.fileName;
    report.createdAt = source.createdAt;
    report.program = source.program;
    // The diagram model is built once and kept in the report; references below reads its reference
    // depths, so it must be built first.
    report.diagram = stressDiagramModel(source.run.records);

    std::vector<ReportBlock>& blocks = report.blocks;
    // The order of these calls is the printed order of the sections; section 四 is a heading plus a
    // Diagram block with no text or table.
    conditions(source.boxes, blocks);
    method(source.run.records, blocks);
    results(source.run, blocks);
    blocks.push_back(heading("四、应力分布图"));
    blocks.push_back({ReportBlock::Kind::Diagram, {}, {}});
    notes(source.run, blocks);
    references(source.run.records, report.diagram, blocks);
    return report;
}

std::string CalculationReport::plainText() const {
    std::string text = title + "\n" + fileName + "\n" + createdAt + "\n" + program + "\n";
    // Joins one table row with tabs, no tab after the last cell, and ends it with a newline.
    const auto line = [&text](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += (i > 0 ? "\t" : "") + cells[i];
        text += "\n";
    };
    for (const ReportBlock& block : blocks) {
        switch (block.kind) {
        case ReportBlock::Kind::Heading:
        case ReportBlock::Kind::Paragraph:
            text += block.text + "\n";
            break;
        case ReportBlock::Kind::Table:
            line(block.table.header);
            for (const auto& row : block.table.rows)
                line(row);
            break;
        case ReportBlock::Kind::Diagram:
            // The drawing has no text, so plain text shows only a bracketed name where it stands.
            text += "[应力分布图]\n";
            break;
        }
    }
    return text;
}

} // namespace settlement
