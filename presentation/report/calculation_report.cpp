// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/calculation_report.h"

#include "calc/constants.h"
#include "presentation/calculation/plan_input_notes.h"
#include "presentation/diagram/stress_diagram_texts.h"
#include "presentation/report/bearing_report.h"
#include "presentation/report/code_method_report.h"
#include "presentation/report/consolidation_report.h"
#include "presentation/report/plan_conclusion.h"
#include "presentation/report/plan_footing_detail.h"
#include "presentation/report/plan_report.h"
#include "presentation/report/report_sections.h"
#include "presentation/tables/layer_table.h"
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
        if (field.field == &ProjectInfo::allowableSettlement) {
            const AllowableReading allowable = readAllowableSettlement(value);
            if (!allowable.mm)
                value = value.empty() ? "未给定" : value + "\n（不是正数，不作比较）";
            else if (allowable.readOtherwise ||
                     value.find_first_not_of("0123456789. ") != std::string::npos)
                value += "\n（按 " + patterns::significant(*allowable.mm, 6) + " mm 计）";
        }
        info.rows.push_back({std::string(field.label), value});
    }
    blocks.push_back(table(std::move(info)));
}

// A typed text and, where it does not read as itself, the value taken.
std::string asTypedAndUsed(const InputTexts& texts, int box) {
    const std::string& typed = texts.text(box);
    const std::string used = valueUsed(box, typed);
    return used.empty() ? typed : typed + "\n（" + used + "）";
}

// 一、计算条件: the basic data and the soil table, with the texts as typed and
// the values taken where a text does not read as itself.
void conditions(const InputTexts& texts, const ProjectInfo& project,
                std::vector<ReportBlock>& blocks) {
    blocks.push_back(heading("一、计算条件"));
    ReportTable basic = shortTable({"项目", "符号", "输入", "计算采用"}, {4, 1, 3, 3});
    for (const BasicBox& box : kBasicBoxes)
        basic.rows.push_back({std::string(box.name), std::string(box.symbol),
                              texts.text(box.number),
                              valueUsed(box.number, texts.text(box.number))});
    basic.numeric = {false, false, true, false};
    blocks.push_back(table(std::move(basic)));
    blocks.push_back(paragraph("地下水位线为负值时不考虑地下水。土层自地面向下排列，"
                               "孔隙比e为该层土在各级压力p下压缩试验的孔隙比（e-p曲线）："));

    // The units as the rest of the report writes them, each on a line of
    // its own.
    ReportTable soil = shortTable({"土层", "厚度h\n(m)", "重度γ\n(kN/m³)"}, {6, 4, 5});
    soil.numeric = {false, true, true};
    for (const std::string_view pressure : kPressureLabels) {
        soil.header.push_back("孔隙比e\np=" + std::string(pressure) + "\n(kPa)");
        soil.weights.push_back(4);
        soil.numeric.push_back(true);
    }
    // a1-2 and Es1-2 of each curve, as the 土层表 shows them.
    for (const std::string_view header : {"a1-2\n(MPa⁻¹)", "Es1-2\n(MPa)"}) {
        soil.header.emplace_back(header);
        soil.weights.push_back(4);
        soil.numeric.push_back(true);
    }
    // Every layer of the profile, the form's five and any below them.
    const int layers = std::min(texts.layerCount(), kMaxLayers);
    for (int layer = 1; layer <= layers; ++layer) {
        std::vector<std::string> row{layerTitle(project, static_cast<std::size_t>(layer - 1))};
        for (int value = 0; value < kValuesPerLayer; ++value)
            row.push_back(asTypedAndUsed(texts, layerPlace(layer, value)));
        const auto index = static_cast<std::size_t>(layer - 1);
        const LayerTexts typed = index < texts.layers.size() ? texts.layers[index] : LayerTexts{};
        row.push_back(a12Text(typed));
        row.push_back(es12Text(typed));
        soil.rows.push_back(std::move(row));
    }
    blocks.push_back(table(std::move(soil)));
    // The sketch with its caption under it.
    blocks.push_back({ReportBlock::Kind::Sketch, {}, {}, false});
    ReportBlock caption =
        paragraph("图1 " + std::string(kSketchCaption) + "（按输入数据绘制，深度按比例）");
    caption.keepWithPrevious = true;
    blocks.push_back(std::move(caption));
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
             std::string("作用在基础上的荷载" + F +
                         "应按正常使用极限状态下作用的准永久组合取值，不计入风荷载和地震作用"
                         "（GB 50007-2011第3.0.5条）。"),
             "基底压力 p = (" + F + " + " + constant(kFoundationUnitWeight) + "·" + l + "·" + b +
                 "·" + d + ")/(" + l + "·" + b + ")，基础及其上回填土的平均重度取" +
                 constant(kFoundationUnitWeight) + " kN/m³。",
             std::string("基底附加压力 p0 = p − σc(") + d + ")，σc(" + d +
                 ")为基底处土的自重应力；地下水位以下土的重度取 γ − γw，γw = " +
                 constant(kWaterUnitWeight) + " kN/m³。",
             "基底以下各土层分别分为厚度 " + constant(kSublayerWidthRatio) + "·" + b +
                 " 的分层（按整厘米计），每层最后一个分层取余下的厚度。",
             "σz = 4αc·p0，αc为基底四分之一矩形角点下的附加应力系数，按 " + l + "/2、" + b +
                 "/2 和基底以下深度 z 计算（π取" + constant(kPi) +
                 "）；σc为自重应力，"
                 "地下水位以下按有效重度γ'计算。",
             std::string("p1i = 第i分层上下界面自重应力的平均值；Δpi = 第i分层上下界面附加应力的"
                         "平均值；p2i = p1i + Δpi。"),
             std::string("e1i、e2i 由该层土的e-p曲线在0、50、100、200、300、400 kPa之间按直线"
                         "内插查得（分别在p1i和p2i处）。"),
             std::string(
                 "Δsi = (e1i − e2i)/(1 + e1i)·hi，总沉降量为ΣΔsi（cm），计算到所给土层的底面；"
                 "分层总和法计算值未乘沉降计算经验系数ψs。"),
             std::string(kScopeSentence),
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

// The report's widths of the twelve result columns: room at 7.5 pt for the
// figures, the mark of a void ratio read off the curve and a header of two
// lines.
constexpr std::array<int, kResultColumns> kReportResultWeights{4, 8, 7, 8, 8, 7, 9, 9, 10, 7, 7, 8};

// The share of the total that rests on sublayers with a void ratio read off
// the curve; none without a finite, positive total.
std::optional<double> suspectShare(const Calculation& run) {
    const CalcRecords& r = run.records;
    double suspect = 0;
    for (int j = 1; j <= r.sublayerTotal && static_cast<std::size_t>(j) < run.suspectCells.size();
         ++j) {
        if (!run.suspectCells[static_cast<std::size_t>(j)].empty())
            suspect += wide(r.table.sublayers[j].sublayerSettlement);
    }
    const double whole = wide(r.totalSettlement);
    if (!(whole > 0) || !std::isfinite(suspect / whole))
        return std::nullopt;
    return suspect / whole;
}

// 三、计算结果: the texts of the results window, and the total as its box
// shows it.
// Suspect cells carry the mark and are shaded; under the total, how much of
// it rests on them.
void results(const Calculation& run, std::vector<ReportBlock>& blocks) {
    blocks.push_back(heading("三、计算结果"));
    appendResultTable(run, blocks);
}

} // namespace

void appendResultTable(const Calculation& run, std::vector<ReportBlock>& blocks) {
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
    for (std::size_t i = 0; i < kResultTableColumns.size(); ++i) {
        rows.header.emplace_back(kReportResultHeaders[i]);
        rows.weights.push_back(kReportResultWeights[i]);
        rows.numeric.push_back(true);
    }
    // The window's texts without its thousands separators: the report writes
    // 1002.40 kPa in its tables as in its text.
    for (const RowTexts& row : run.rows) {
        std::vector<std::string> cells;
        for (const std::string& cell : row) {
            std::string plain;
            for (const char c : cell) {
                if (c != ',')
                    plain.push_back(c);
            }
            cells.push_back(std::move(plain));
        }
        rows.rows.push_back(std::move(cells));
    }
    std::vector<int> suspect;
    double suspectSettlement = 0; // the sum of the marked rows' settlements
    for (int j = 1; j <= r.sublayerTotal && static_cast<std::size_t>(j) < rows.rows.size(); ++j) {
        const std::vector<SuspectCell>& cells = run.suspectCells[static_cast<std::size_t>(j)];
        if (cells.empty())
            continue;
        suspect.push_back(j);
        suspectSettlement += wide(r.table.sublayers[j].sublayerSettlement);
        for (const SuspectCell& cell : cells) {
            const auto column = static_cast<std::size_t>(cell.column);
            std::string& text = rows.rows[static_cast<std::size_t>(j)][column];
            text = std::string(kSuspectMark) + text;
            rows.marked.emplace_back(static_cast<std::size_t>(j), column);
        }
    }
    blocks.push_back(table(std::move(rows)));
    ReportBlock total = paragraph(std::string(kTotalLabel) + "：" + run.totalText);
    total.keepWithPrevious = true;
    blocks.push_back(std::move(total));
    if (suspect.empty())
        return;
    ReportBlock note = paragraph(
        std::string(kSuspectMark) +
        " 标记的e1、e2按0计（压力超出e-p曲线范围0～400 kPa），该行的分层沉降量随之可能有误：" +
        sublayerRanges(suspect) + "，共" + std::to_string(suspect.size()) +
        "个分层，其沉降量合计 " + fixed2(store(suspectSettlement)) + " cm" +
        suspectShareText(suspectShare(run)));
    note.keepWithPrevious = true;
    blocks.push_back(std::move(note));
}

namespace {

// What says that the soil given ends above the depth a method needs: the
// layer-wise σz ≤ 0.2σc not reached within it, the code method's depth check
// passing nowhere in it.
std::vector<std::string> shallowProfile(const Calculation& run, const StressDiagramModel& diagram) {
    std::vector<std::string> lines;
    const CalcRecords& r = run.records;
    if (!run.refused && !noSublayers(r) && !diagram.references[0].reached)
        lines.push_back(std::string(kProfileTooShallow) + "：所给土层的底面（基底以下 " +
                        fixed2(r.table.points[r.sublayerTotal].boundaryDepth) +
                        " m）以上未达到σz ≤ 0.2σc，分层总和法的压缩层可能更深。");
    const CodeMethodResult& code = run.codeMethod;
    if (run.codeMethodComputed && !run.codeMethodTexts.blank() && !code.refused &&
        code.znRule == ZnRule::ProfileBottom &&
        std::any_of(code.notes.begin(), code.notes.end(), [](const CodeMethodNote& note) {
            return note.kind == CodeMethodNoteKind::NoCandidatePasses;
        })) {
        std::string line = std::string(kProfileTooShallow) +
                           "：规范法的地基变形计算深度zn在所给土层内不满足Δs'n ≤ 0.025Σs'i，"
                           "取土层底面（基底以下 " +
                           patterns::decimals(code.zn, 2) + " m）";
        if (code.znSimplified)
            line +=
                "；简化公式zn = b(2.5 − 0.4ln b) = " + patterns::decimals(*code.znSimplified, 2) +
                " m";
        lines.push_back(line + "。");
    }
    return lines;
}

bool profileTooShallow(const Calculation& run, const StressDiagramModel& diagram) {
    return !shallowProfile(run, diagram).empty();
}

// Under the diagram, its layers from the base down with the soil's name and
// the unit weight the diagram writes beside them (γ' below the water table).
std::string diagramLayers(const Calculation& run, const StressDiagramModel& diagram) {
    std::string text = "图中土层（自基底向下）：";
    bool first = true;
    for (const DiagramLayer& layer : diagram.layers) {
        const int source = run.records.belowBase.slots[layer.slot].sourceLayer;
        if (source < 1 || source > run.records.input.layerCount)
            continue;
        text += (first ? "" : "；") +
                layerTitle(run.project, static_cast<std::size_t>(source - 1)) + "，基底以下 " +
                fixed2(store(layer.top)) + "～" + fixed2(store(layer.bottom)) + " m，" +
                diagram::unitWeightLabel(diagram, layer) + " kN/m³";
        first = false;
    }
    return text + "。";
}

// 五、提示: every message in order, then the sublayers whose void ratios were
// read outside the curve.
void notes(const Calculation& run, const StressDiagramModel& diagram,
           const std::vector<std::string>& planMisread, std::vector<ReportBlock>& blocks) {
    blocks.push_back(heading("五、提示"));
    std::size_t count = 0;
    // Every input used as another number than its text says, a footing
    // plan's values after the form's.
    for (const std::vector<std::string>* lines : {&run.misreadLines, &planMisread}) {
        for (const std::string& line : *lines) {
            blocks.push_back(paragraph(line + "。"));
            ++count;
        }
    }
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
    for (const std::string& line : shallowProfile(run, diagram)) {
        blocks.push_back(paragraph(line));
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
    const bool withCodeMethod = !run.codeMethodTexts.blank() || codeMethodAsked;
    report.title = kReportTitle;
    report.subtitle = withCodeMethod ? "分层总和法、规范法（GB 50007-2011）" : "分层总和法";
    report.fileName = source.fileName.empty() ? std::string(kUnsavedName) : source.fileName;
    report.createdAt = source.createdAt;
    report.program = source.program;
    report.project = run.project;
    report.author = run.project.calculatedBy;
    report.subject = run.project.name;
    {
        std::string header = run.project.name;
        if (!run.project.number.empty())
            header += (header.empty() ? "" : "  ") + run.project.number;
        report.pageHeader = header.empty() ? report.fileName : header;
    }
    // With a plan, 三–七 detail the footing whose settlement governs, with its
    // neighbours' loads (detailed: from 1; 0 without a plan's figures); 一
    // and the conclusion's inputs stay the form's.
    const int detailed = source.plan ? governingFooting(*source.plan).value_or(0) : 0;
    const Calculation& shown =
        detailed > 0 ? source.plan->footings[static_cast<std::size_t>(detailed - 1)] : run;
    const StressDiagramModel formDiagram = stressDiagramModel(run.records);
    report.diagram = stressDiagramModel(shown.records);
    report.sketch = calculationSketch(run);
    report.bearingPicture = bearingPicture(run);
    report.consolidation = run.consolidation;

    std::vector<ReportBlock>& blocks = report.blocks;
    projectInformation(run.project, blocks);
    conditions(run.texts, run.project, blocks);
    // The bearing capacity is checked before the settlement is computed.
    const std::size_t bearingAt = blocks.size();
    const bool withBearing = appendBearingSection(run, blocks);
    method(shown, blocks);
    // Worded once the sections are numbered (below).
    const std::size_t planSentenceAt = blocks.size();
    if (source.plan)
        blocks.push_back(paragraph(""));
    const std::size_t resultsAt = blocks.size();
    results(shown, blocks);
    blocks.push_back(heading("四、应力分布图"));
    // With nothing below the base the diagram's caption would show figures
    // that mean nothing: the sentence alone.
    if (shown.refused)
        blocks.push_back(paragraph(layerWiseRefused(shown) + "无应力分布图。"));
    else if (noSublayers(shown.records))
        blocks.push_back(paragraph(std::string(diagram::kNothingToDraw) + "。"));
    else {
        blocks.push_back({ReportBlock::Kind::Diagram, {}, {}, false});
        ReportBlock legend = paragraph(diagramLayers(shown, report.diagram));
        legend.keepWithPrevious = true;
        blocks.push_back(std::move(legend));
    }
    std::vector<std::string> planMisread;
    if (source.plan) {
        for (const InputNote& note : planInputNotes(source.plan->texts))
            planMisread.push_back(misreadLine(note));
    }
    notes(run, formDiagram, planMisread, blocks);
    references(shown, report.diagram, blocks);
    // 七 when the calculation has code-method inputs (or asks for it); its
    // settlement is judged in the conclusion beside the layer-wise total.
    const std::size_t codeMethodAt = blocks.size();
    const std::optional<double> codeMethodMm =
        appendCodeMethodSection(shown, codeMethodAsked, blocks);
    if (detailed > 0)
        detailGoverningFooting(*source.plan, detailed, resultsAt, codeMethodAt, blocks);
    // 沉降与时间 after the settlement sections; the conclusion is unchanged.
    if (appendConsolidationSection(run, blocks)) {
        for (ReportBlock& block : blocks) {
            if (block.kind == ReportBlock::Kind::Paragraph && block.text == kScopeSentence)
                block.text = kScopeSentenceWithTime;
        }
    }
    ConclusionInput judged = conclusionInput(run, formDiagram);
    judged.codeMethodMm = codeMethodMm;
    const auto singleFootingSections = static_cast<std::size_t>(
        std::count_if(blocks.begin(), blocks.end(), [](const ReportBlock& block) {
            return block.kind == ReportBlock::Kind::Heading;
        }));
    judged.misreadInputs += static_cast<int>(planMisread.size());
    // With a plan the conclusion is the plan's, the form's footing being one
    // of its footings computed alone.
    if (source.plan && !source.plan->refused())
        addConclusion(report,
                      planConclusion(*source.plan, judged.allowableMm,
                                     static_cast<std::size_t>(judged.misreadInputs)),
                      run.project);
    else
        addConclusion(report, conclusion(judged), run.project);
    if (withBearing)
        concludeBearing(run, bearingAt, blocks);
    if (source.plan) {
        // The plan's section follows the conclusion; 二 names it and the
        // sections of the form's footing alone.
        // The option's tables of every footing come before the plan's section,
        // whose verdict the signatures close.
        const bool everyFooting = source.everyFooting && !source.plan->refused();
        const std::string planSection =
            sectionNumeral(singleFootingSections + (everyFooting ? 2 : 1));
        const std::string detailedName =
            detailed > 0 ? footingName(source.plan->texts, detailed) : std::string();
        blocks[planSentenceAt].text = planMethodSentence(
            *source.plan, planSection, sectionNumeral(singleFootingSections - 1), detailedName);
        for (ReportBlock& block : blocks) {
            if (block.kind == ReportBlock::Kind::Paragraph && block.text == kScopeSentence)
                block.text = planScopeSentence(planSection, detailedName);
        }
        if (everyFooting)
            appendEveryFootingSection(report, *source.plan);
        appendPlanSection(report, *source.plan);
    }
    if (withBearing) {
        const std::string section = sectionNumeral(1);
        for (ReportBlock& block : blocks) {
            if (block.kind == ReportBlock::Kind::Paragraph &&
                block.text.starts_with("本计算书只计算地基的最终沉降量"))
                block.text = withBearingScope(block.text, section);
        }
    }
    return report;
}

const std::array<std::string_view, kResultColumns> kReportResultHeaders{
    "序号\nj",
    "基底以下深度\nz (m)",
    "分层厚度\nhi (m)",
    "自重应力\nσc (kPa)",
    "附加应力\nσz (kPa)",
    "附加应力系数\n4αc",
    "平均自重应力\np1i (kPa)",
    "平均附加应力\nΔpi (kPa)",
    "平均应力之和\np2i = p1i + Δpi\n(kPa)",
    "孔隙比\ne1i",
    "孔隙比\ne2i",
    "分层沉降量\nΔsi (cm)",
};

std::string sectionNumeral(std::size_t index) {
    static constexpr std::array<std::string_view, 12> kNumerals{
        "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
    return std::string(kNumerals.at(std::min(index, kNumerals.size() - 1)));
}

std::string sectionHeading(const std::vector<ReportBlock>& blocks, std::string_view name) {
    const auto count = static_cast<std::size_t>(
        std::count_if(blocks.begin(), blocks.end(), [](const ReportBlock& block) {
            return block.kind == ReportBlock::Kind::Heading;
        }));
    return sectionNumeral(count) + "、" + std::string(name);
}

bool ReportTable::isMarked(std::size_t row, std::size_t column) const {
    return std::find(marked.begin(), marked.end(), std::pair{row, column}) != marked.end();
}

ConclusionInput conclusionInput(const Calculation& run, const StressDiagramModel& diagram) {
    const CalcRecords& r = run.records;
    ConclusionInput input;
    input.computed = !noSublayers(r);
    if (run.refused)
        input.layerWiseRefusal = run.layerWiseRefusalReason;
    input.layerWiseTotal = patterns::roundedTotal(r.totalSettlement);
    input.suspectSublayers = run.suspectSublayers;
    input.suspectShare = suspectShare(run);
    input.allowableMm = allowableSettlementMm(run.project);
    input.profileTooShallow = profileTooShallow(run, diagram);
    input.misreadInputs = static_cast<int>(run.misreadLines.size());
    return input;
}

void addConclusion(CalculationReport& report, std::vector<std::string> lines,
                   const ProjectInfo& project) {
    // The conclusion goes with the end of the section before it, and the
    // signatures with the conclusion.
    ReportBlock title = heading(sectionHeading(report.blocks, kConclusionName));
    title.keepWithPrevious = true;
    report.blocks.push_back(std::move(title));
    for (std::string& line : lines)
        report.blocks.push_back(paragraph(std::move(line)));
    ReportTable signatures = shortTable({"", "姓名", "签名", "日期"}, {2, 4, 4, 4});
    for (const SignatureRow& row : signatureRows(project))
        signatures.rows.push_back({row.role, row.name, row.signature, row.date});
    report.signatures = std::move(signatures);
}

std::string CalculationReport::plainText() const {
    std::string text = title + "\n" + subtitle + "\n" + pageHeader + "\n" + fileName + "\n" +
                       createdAt + "\n" + program + "\n";
    // A cell's lines run together, so that a row stays on one line.
    const auto line = [&text](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            text += i > 0 ? "\t" : "";
            for (const char c : cells[i]) {
                if (c != '\n')
                    text.push_back(c);
            }
        }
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
        case ReportBlock::Kind::Sketch:
            text += "[" + std::string(kSketchCaption) + "]\n";
            break;
        case ReportBlock::Kind::PlanDrawing:
            text += "[" + std::string(kPlanDrawingCaption) + "]\n";
            break;
        case ReportBlock::Kind::BearingPicture:
            text += "[" + std::string(kBearingPictureCaption) + "]\n";
            break;
        case ReportBlock::Kind::SettlementTimeCurve:
            text += "[" + std::string(kSettlementTimeCurveCaption) + "]\n";
            break;
        }
    }
    line(signatures.header);
    for (const auto& row : signatures.rows)
        line(row);
    return text;
}

} // namespace settlement
