// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/calculation_report.h"

#include "calc/constants.h"
#include "presentation/diagram/stress_diagram_texts.h"
#include "presentation/report/code_method_report.h"
#include "presentation/report/plan_report.h"
#include "presentation/report/report_sections.h"
#include "presentation/texts/float_text.h"
#include "presentation/texts/number_patterns.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace settlement {

namespace {

using patterns::fixed2;

ReportBlock heading(std::string text) {
    return {ReportBlock::Kind::Heading, std::move(text), {}};
}

ReportBlock paragraph(std::string text) {
    return {ReportBlock::Kind::Paragraph, std::move(text), {}};
}

ReportBlock table(ReportTable table) {
    return {ReportBlock::Kind::Table, {}, std::move(table)};
}

// A table of a few rows, kept on one page.
ReportTable shortTable(std::vector<std::string> header, std::vector<int> weights) {
    ReportTable table;
    table.header = std::move(header);
    table.weights = std::move(weights);
    table.keepTogether = true;
    return table;
}

// A constant of the method as it is written: 20, 0.4, 3.14.
std::string constant(double value) {
    return float_text::shortest(value);
}

std::string symbolOf(Stored SettlementInput::*field) {
    return std::string(basicBox(field).symbol);
}

bool noSublayers(const CalcRecords& r) {
    return r.sublayerTotal <= 0;
}

// Under the title: what the report belongs to, and [s].
void projectInformation(const ProjectInfo& project, std::vector<ReportBlock>& blocks) {
    ReportTable info = shortTable({"项目", "内容"}, {1, 4});
    for (const ProjectField& field : kProjectFields) {
        if (field.field == &ProjectInfo::calculatedBy || field.field == &ProjectInfo::checkedBy ||
            field.field == &ProjectInfo::approvedBy)
            continue; // they sign at the end
        std::string value =
            field.field == &ProjectInfo::basis ? basisText(project) : project.*field.field;
        if (field.field == &ProjectInfo::allowableSettlement && !allowableSettlementMm(project))
            value = value.empty() ? "未给定" : value + "（不是正数，不作比较）";
        info.rows.push_back({std::string(field.label), value});
    }
    blocks.push_back(table(std::move(info)));
}

// A typed text and, where it does not read as itself, the value taken.
std::string asTypedAndUsed(const BoxTexts& boxes, int box) {
    const std::string& typed = boxes[boxIndex(box)];
    const std::string used = valueUsed(box, typed);
    return used.empty() ? typed : typed + "（" + used + "）";
}

// 一、计算条件: the basic data and the soil table, with the texts as typed and
// the values taken where a text does not read as itself.
void conditions(const BoxTexts& boxes, std::vector<ReportBlock>& blocks) {
    blocks.push_back(heading("一、计算条件"));
    ReportTable basic = shortTable({"项目", "符号", "输入", "计算采用"}, {4, 1, 3, 3});
    for (const BasicBox& box : kBasicBoxes)
        basic.rows.push_back({std::string(box.name), std::string(box.symbol),
                              boxes[boxIndex(box.number)],
                              valueUsed(box.number, boxes[boxIndex(box.number)])});
    basic.numeric = {false, false, true, false};
    blocks.push_back(table(std::move(basic)));
    blocks.push_back(paragraph("地下水位线为负值时不考虑地下水。土层自地面向下排列："));

    // The units as the rest of the report writes them.
    ReportTable soil =
        shortTable({"土层", std::string(kThicknessLabel), "重度γ(kN/m³)"}, {3, 4, 4});
    soil.numeric = {false, true, true};
    for (const std::string_view pressure : kPressureLabels) {
        soil.header.push_back(std::string(kVoidRatioLabel) + "(" + std::string(pressure) + " kPa)");
        soil.weights.push_back(3);
        soil.numeric.push_back(true);
    }
    for (std::size_t layer = 0; layer < kLayerBoxes.size(); ++layer) {
        const LayerBoxes& layerBoxes = kLayerBoxes[layer];
        std::vector<std::string> row{std::string(kLayerNames[layer]),
                                     asTypedAndUsed(boxes, layerBoxes.thickness),
                                     asTypedAndUsed(boxes, layerBoxes.unitWeight)};
        for (int i = 0; i < kVoidRatiosPerCurve; ++i)
            row.push_back(asTypedAndUsed(boxes, layerBoxes.firstVoidRatio + i));
        soil.rows.push_back(std::move(row));
    }
    blocks.push_back(table(std::move(soil)));
}

// Why a run has no figures: the base at or below the bottom of the profile.
std::string noSettlementText(const CalcRecords& r) {
    return "本次计算未算出沉降量：基础埋深 " + symbolOf(&SettlementInput::baseDepth) + " = " +
           float_text::shortest(r.input.baseDepth) +
           " m，基底位于各土层底面或其下，基底以下没有可计算的土层（计算时提示“请检查数据”）。"
           "因此本计算书不列出基底压力、附加压力和分层沉降量。";
}

// What stands in the layer-wise method's sections when it refused the
// footing (only a refusal for its sublayers gets a report: the code method
// still has figures).
std::string layerWiseRefused(const Calculation& run) {
    return "分层总和法拒绝计算：" + run.layerWiseRefusalReason;
}

// 二、计算方法: the formulas as the program applies them, and this run's values.
void method(const Calculation& run, std::vector<ReportBlock>& blocks) {
    const CalcRecords& r = run.records;
    const std::string F = symbolOf(&SettlementInput::load);
    const std::string d = symbolOf(&SettlementInput::baseDepth);
    const std::string l = symbolOf(&SettlementInput::baseLength);
    const std::string b = symbolOf(&SettlementInput::baseWidth);
    blocks.push_back(heading("二、计算方法"));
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
    // Refused for its sublayers, the run has its pressures still: the code
    // method takes the same p0.
    if (run.refused) {
        blocks.push_back(paragraph("本次计算：p = " + fixed2(r.basePressure) + " kPa，p0 = " +
                                   fixed2(r.netPressure) + " kPa。" + layerWiseRefused(run)));
        return;
    }
    if (noSublayers(r)) {
        blocks.push_back(paragraph(noSettlementText(r)));
        return;
    }
    blocks.push_back(paragraph(
        "本次计算：p = " + fixed2(r.basePressure) + " kPa，p0 = " + fixed2(r.netPressure) +
        " kPa，" + l + "/2 = " + fixed2(r.halfLength) + " m，" + b + "/2 = " + fixed2(r.halfWidth) +
        " m，分层数 N = " + std::to_string(r.sublayerTotal) + "。"));
}

// 三、计算结果: the texts of the results window, and the total as its box
// shows it.
// Suspect cells carry the mark and are shaded; under the total, how much of
// it rests on them.
void results(const Calculation& run, std::vector<ReportBlock>& blocks) {
    blocks.push_back(heading("三、计算结果"));
    const CalcRecords& r = run.records;
    if (run.refused) {
        blocks.push_back(paragraph(layerWiseRefused(run) + "无计算结果。"));
        return;
    }
    if (noSublayers(r)) {
        blocks.push_back(paragraph("基底以下没有可计算的土层，未计算沉降量，无计算结果。"));
        return;
    }
    ReportTable rows;
    for (const ResultColumn& column : kResultTableColumns) {
        rows.header.emplace_back(column.header);
        // The void ratios' columns a half wider than on screen: room for
        // the mark of a figure read off the curve.
        rows.weights.push_back(column.outOfRange ? column.widthTwips * 3 / 2 : column.widthTwips);
        rows.numeric.push_back(true);
    }
    for (const RowTexts& row : run.rows)
        rows.rows.emplace_back(row.begin(), row.end());
    std::vector<int> suspect;
    double suspectSettlement = 0;
    for (int j = 1; j <= r.sublayerTotal && static_cast<std::size_t>(j) < rows.rows.size(); ++j) {
        const std::vector<SuspectCell>& cells = run.suspectCells[static_cast<std::size_t>(j)];
        if (cells.empty())
            continue;
        suspect.push_back(j);
        suspectSettlement += wide(r.table.sublayers[j].sublayerSettlement);
        for (const SuspectCell& cell : cells) {
            const auto column = static_cast<std::size_t>(cell.column);
            rows.rows[static_cast<std::size_t>(j)][column] += kSuspectMark;
            rows.marked.emplace_back(static_cast<std::size_t>(j), column);
        }
    }
    blocks.push_back(table(std::move(rows)));
    ReportBlock total = paragraph(std::string(kTotalLabel) + "：" + run.totalText);
    total.keepWithPrevious = true;
    blocks.push_back(std::move(total));
    if (suspect.empty())
        return;
    const double whole = wide(r.totalSettlement);
    std::string share;
    if (whole > 0 && std::isfinite(suspectSettlement / whole)) {
        share = "，占总沉降量的" + patterns::decimals(100 * suspectSettlement / whole, 0) + "%";
    }
    ReportBlock note = paragraph(
        std::string(kSuspectMark) +
        " 标记的e1、e2按0计（压力超出e-p曲线范围0～400 kPa），该行的分层沉降量随之可能有误：" +
        sublayerRanges(suspect) + "，共" + std::to_string(suspect.size()) +
        "个分层，其沉降量合计 " + fixed2(store(suspectSettlement)) + " cm" + share +
        "。总沉降量不可靠。");
    note.keepWithPrevious = true;
    blocks.push_back(std::move(note));
}

// 五、提示: every message in order, then the sublayers whose void ratios were
// read outside the curve.
void notes(const Calculation& run, std::vector<ReportBlock>& blocks) {
    blocks.push_back(heading("五、提示"));
    std::size_t count = 0;
    // In order; a message the run showed several times in a row, once with
    // how often.
    const auto& messages = run.messages;
    for (std::size_t i = 0; i < messages.size();) {
        std::size_t same = 1;
        while (i + same < messages.size() && messages[i + same] == messages[i])
            ++same;
        std::string line = same > 1 ? "计算中的提示（连续" + std::to_string(same) + "次）："
                                    : std::string("计算中的提示：");
        line += messages[i];
        for (char& c : line) {
            if (c == '\n')
                c = ' ';
        }
        blocks.push_back(paragraph(line));
        ++count;
        i += same;
    }
    // The void ratios read outside the curve, column by column, the
    // sublayers as runs of consecutive ones with the span of the pressures.
    for (const ResultColumn& column : kResultTableColumns) {
        if (column.outOfRange == nullptr)
            continue;
        std::vector<int> sublayers;
        std::vector<Stored> pressures;
        for (const PointRow& row : run.pointRows) {
            if (row.index == 0 || !(row.*column.outOfRange))
                continue;
            sublayers.push_back(row.index);
            pressures.push_back(row.*column.readAt);
        }
        if (sublayers.empty())
            continue;
        const auto [low, high] = std::minmax_element(pressures.begin(), pressures.end());
        const std::string span = *low == *high ? fixed2(*low) : fixed2(*low) + "～" + fixed2(*high);
        blocks.push_back(paragraph(sublayerRanges(sublayers) + "的" + std::string(column.header) +
                                   "：" + std::string(column.readAtName) + " " + span +
                                   " kPa 超出孔隙比计算范围（0～400 kPa），按0计。"));
        ++count;
    }
    if (count == 0)
        blocks.push_back(paragraph("无"));
}

// 六、参考: the first boundary points where σz falls to 0.2 σc and 0.1 σc,
// with the settlement of the sublayers above them.
void references(const Calculation& run, const StressDiagramModel& diagram,
                std::vector<ReportBlock>& blocks) {
    const CalcRecords& r = run.records;
    blocks.push_back(heading("六、参考"));
    blocks.push_back(paragraph("按应力比法确定的压缩层深度，仅供参考；总沉降量仍按全部分层计算。"));
    if (run.refused) {
        blocks.push_back(paragraph(layerWiseRefused(run) + "无参考深度。"));
        return;
    }
    if (noSublayers(r)) {
        blocks.push_back(paragraph("基底以下没有可计算的土层，无参考深度。"));
        return;
    }
    blocks.push_back(
        paragraph(std::string(diagram::kInterpolatedDepthName) +
                  "：在相邻分层界面之间按直线内插，σz = r·σc 处的深度（应力分布图中的虚线）；" +
                  std::string(diagram::kBoundaryPointName) +
                  "：自基底向下第一个 σz ≤ r·σc 的分层界面，其上各分层沉降量之和按此点计。"));
    for (const ReferenceDepth& reference : diagram.references) {
        std::string line = "σz ≤ " + constant(reference.ratio) + "σc：";
        if (!reference.reached) {
            blocks.push_back(paragraph(line + "未达到"));
            continue;
        }
        const int j = reference.point;
        line += "第" + std::to_string(j) + "点，基底以下 " +
                fixed2(r.table.points[j].boundaryDepth) + " m；其上各分层沉降量之和 " +
                fixed2(run.settlementDownTo[static_cast<std::size_t>(j)]) + " cm。";
        blocks.push_back(paragraph(line));
        blocks.push_back(paragraph("σz = " + constant(reference.ratio) +
                                   "σc 的内插深度：基底以下 " + fixed2(store(reference.depth)) +
                                   " m。"));
    }
}

} // namespace

CalculationReport calculationReport(const ReportSource& source, bool codeMethodAsked) {
    const Calculation& run = source.calculation;
    CalculationReport report;
    report.title = kReportTitle;
    report.fileName = source.fileName.empty() ? std::string(kUnsavedName) : source.fileName;
    report.createdAt = source.createdAt;
    report.program = source.program;
    report.project = run.project;
    report.diagram = stressDiagramModel(run.records);

    std::vector<ReportBlock>& blocks = report.blocks;
    projectInformation(run.project, blocks);
    conditions(run.boxes, blocks);
    method(run, blocks);
    if (source.plan)
        blocks.push_back(paragraph(planMethodSentence(*source.plan)));
    results(run, blocks);
    blocks.push_back(heading("四、应力分布图"));
    // With nothing below the base the diagram's caption would show figures
    // that mean nothing: the sentence alone.
    if (run.refused)
        blocks.push_back(paragraph(layerWiseRefused(run) + "无应力分布图。"));
    else if (noSublayers(run.records))
        blocks.push_back(paragraph(std::string(diagram::kNothingToDraw) + "。"));
    else
        blocks.push_back({ReportBlock::Kind::Diagram, {}, {}, false});
    notes(run, blocks);
    references(run, report.diagram, blocks);
    // 七 when the calculation has code-method inputs (or asks for it); its
    // settlement is judged in the conclusion beside the layer-wise total.
    const std::optional<double> codeMethodMm =
        appendCodeMethodSection(run, codeMethodAsked, blocks);
    ConclusionInput judged = conclusionInput(run);
    if (codeMethodMm) {
        judged.otherTotal = store(*codeMethodMm / kMillimetresPerCentimetre);
        judged.otherMethod = kCodeMethodName;
    }
    addConclusion(report, judged, run.project);
    if (source.plan)
        appendPlanSection(report, *source.plan);
    return report;
}

bool ReportTable::isMarked(std::size_t row, std::size_t column) const {
    return std::find(marked.begin(), marked.end(), std::pair{row, column}) != marked.end();
}

ConclusionInput conclusionInput(const Calculation& run) {
    const CalcRecords& r = run.records;
    ConclusionInput input;
    input.computed = !noSublayers(r);
    if (run.refused)
        input.layerWiseRefusal = run.layerWiseRefusalReason;
    input.layerWiseTotal = patterns::roundedTotal(r.totalSettlement);
    input.suspectSublayers = run.suspectSublayers;
    input.allowableMm = allowableSettlementMm(run.project);
    return input;
}

void addConclusion(CalculationReport& report, const ConclusionInput& input,
                   const ProjectInfo& project) {
    report.blocks.push_back(heading(std::string(kConclusionHeading)));
    for (std::string& line : conclusion(input))
        report.blocks.push_back(paragraph(std::move(line)));
    ReportTable signatures = shortTable({"", "签名", "日期"}, {1, 3, 3});
    for (const SignatureRow& row : signatureRows(project))
        signatures.rows.push_back({row.role, row.name, row.date});
    report.blocks.push_back(table(std::move(signatures)));
}

std::string CalculationReport::plainText() const {
    std::string text = title + "\n" + fileName + "\n" + createdAt + "\n" + program + "\n";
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
            text += "[应力分布图]\n";
            break;
        case ReportBlock::Kind::PlanDrawing:
            text += "[" + std::string(kPlanDrawingCaption) + "]\n";
            break;
        }
    }
    return text;
}

} // namespace settlement
