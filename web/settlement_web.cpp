// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way into the program: the command-line front end as a whole
// (arguments and an input file in, standard output, standard error and exit
// status out, byte for byte as settlement-cli), and what the page draws that
// the command line does not print: the boxes of the form, project files, the
// marked cells, the stress diagram's model and the calculation report.
// Everything crosses as text; the page parses the JSON.
#include "calc/input_boxes.h"
#include "cli/command_line.h"
#include "presentation/calculation/calculation.h"
#include "presentation/diagram/stress_diagram_model.h"
#include "presentation/diagram/stress_diagram_texts.h"
#include "presentation/files/input_file.h"
#include "presentation/files/input_file_messages.h"
#include "presentation/report/calculation_report.h"
#include "presentation/tables/copied_table.h"
#include "presentation/tables/result_columns.h"
#include "presentation/texts/float_text.h"
#include "presentation/texts/number_patterns.h"
#include "presentation/texts/startup_texts.h"

#include <emscripten/bind.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#ifndef SETTLEMENT_VERSION
#error "SETTLEMENT_VERSION must be defined by the build"
#endif

namespace settlement::web {
namespace {

using Json = nlohmann::ordered_json;

std::string dumped(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// settlement-cli with these arguments, the input text as its standard input.
emscripten::val runCommandLine(const emscripten::val& arguments, const std::string& input) {
    const auto args = emscripten::vecFromJSArray<std::string>(arguments);
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::runCommandLine(args, in, out, err);
    emscripten::val result = emscripten::val::object();
    result.set("stdout", out.str());
    result.set("stderr", err.str());
    result.set("exitStatus", status);
    return result;
}

// The 45 boxes: number, where they stand, their label, tooltip and start-up
// text; the soil table's headings; the result columns' headers and tooltips.
std::string formDescription() {
    const BoxTexts startup = startupTexts();
    Json boxes = Json::array();
    for (int number = 1; number <= kInputBoxes; ++number) {
        const InputBox box = inputBox(number);
        Json b{{"number", number},
               {"name", boxName(number)},
               {"hint", boxHint(number)},
               {"startup", startup[boxIndex(number)]}};
        if (box.kind == InputBox::Kind::Basic) {
            b["label"] = kBasicBoxes[static_cast<std::size_t>(box.basic)].label;
        } else {
            static constexpr const char* kKinds[] = {"basic", "thickness", "unitWeight",
                                                     "voidRatio"};
            b["layer"] = box.layer;
            b["kind"] = kKinds[static_cast<int>(box.kind)];
            b["ratio"] = box.ratio;
        }
        boxes.push_back(b);
    }
    Json columns = Json::array();
    for (const ResultColumn& column : kResultTableColumns)
        columns.push_back({{"header", column.header},
                           {"tooltip", column.tooltip},
                           {"widthTwips", column.widthTwips}});
    Json layers = Json::array();
    for (const auto name : kLayerNames)
        layers.push_back(name);
    Json pressures = Json::array();
    for (const auto pressure : kPressureLabels)
        pressures.push_back(pressure);
    return dumped({{"boxes", boxes},
                   {"layerNames", layers},
                   {"thicknessLabel", kThicknessLabel},
                   {"unitWeightLabel", kUnitWeightLabel},
                   {"voidRatioLabel", kVoidRatioLabel},
                   {"pressureLabels", pressures},
                   {"columns", columns},
                   {"totalLabel", kTotalLabel},
                   {"program", "settlement " SETTLEMENT_VERSION}});
}

// A project file's boxes, or what is wrong with it in Chinese.
std::string openProject(const std::string& text) {
    const InputFileResult read = readInputFile(text);
    if (!read.boxes)
        return dumped({{"error", describeInChinese(read.error)}});
    return dumped({{"boxes", *read.boxes}});
}

// The boxes as a project file, every text as typed.
std::string saveProject(const emscripten::val& texts) {
    const auto list = emscripten::vecFromJSArray<std::string>(texts);
    BoxTexts boxes;
    for (std::size_t i = 0; i < boxes.size() && i < list.size(); ++i)
        boxes[i] = list[i];
    return writeInputFile(boxes);
}

// Ticks of a scale as the diagram writes them.
Json scale(double limit, double maxTicks) {
    const double step = diagram::tickStep(limit, maxTicks);
    Json ticks = Json::array();
    for (const double value : diagram::ticks(limit, step))
        ticks.push_back({{"value", value}, {"text", diagram::tickText(value, step)}});
    return ticks;
}

// The largest finite stress of the points, which the stress scale spans.
double largestStress(const StressDiagramModel& model) {
    double largest = 0;
    for (const DiagramPoint& p : model.points)
        for (const double stress : {p.selfWeightStress, p.additionalStress})
            if (std::isfinite(stress))
                largest = std::max(largest, std::fabs(stress));
    return largest;
}

// Every word and tick of the diagram, as the diagram window writes them.
Json diagramTexts(const StressDiagramModel& model) {
    Json legend = Json::array();
    for (const diagram::LegendEntry& entry : diagram::kLegend)
        legend.push_back(entry.label);
    Json unitWeights = Json::array();
    for (const DiagramLayer& layer : model.layers)
        unitWeights.push_back(diagram::unitWeightLabel(model, layer));
    Json references = Json::array();
    for (std::size_t i = 0; i < model.references.size(); ++i)
        references.push_back(diagram::referenceLabel(model, i));
    return {{"caption", {diagram::caption(model), diagram::waterTableCaption(model)}},
            {"selfWeightTitle", diagram::kSelfWeightTitle},
            {"additionalTitle", diagram::kAdditionalTitle},
            {"depthTitle", diagram::kDepthTitle},
            {"unitWeightTitle", diagram::kUnitWeightTitle},
            {"waterTable", diagram::kWaterTableName},
            {"nothingToDraw", diagram::kNothingToDraw},
            {"settlementTitle", diagram::settlementTitle(model)},
            {"legend", legend},
            {"unitWeights", unitWeights},
            {"references", references},
            {"depthTicks", scale(bottomDepth(model), 10)},
            {"stressTicks", scale(largestStress(model), 4)}};
}

Json diagramJson(const StressDiagramModel& model) {
    Json points = Json::array();
    for (const DiagramPoint& p : model.points)
        points.push_back({p.depth, p.selfWeightStress, p.additionalStress, p.settlementBelow});
    Json layers = Json::array();
    for (const DiagramLayer& l : model.layers)
        layers.push_back(
            {{"slot", l.slot}, {"top", l.top}, {"bottom", l.bottom}, {"unitWeight", l.unitWeight}});
    Json references = Json::array();
    for (const ReferenceDepth& r : model.references)
        references.push_back(
            {{"ratio", r.ratio}, {"reached", r.reached}, {"depth", r.depth}, {"point", r.point}});
    static constexpr const char* kWater[] = {"notConsidered", "aboveBase", "inDiagram",
                                             "belowDiagram"};
    return {{"points", points},
            {"layers", layers},
            {"waterTable", kWater[static_cast<int>(model.waterTable)]},
            {"waterTableDepth", model.waterTableDepth},
            {"references", references},
            {"bottom", bottomDepth(model)},
            {"largestStress", largestStress(model)},
            {"texts", diagramTexts(model)}};
}

Json reportJson(const CalculationReport& report) {
    static constexpr const char* kKinds[] = {"heading", "paragraph", "table",
                                             "diagram", "sketch",    "planDrawing"};
    Json blocks = Json::array();
    for (const ReportBlock& block : report.blocks) {
        Json b{{"kind", kKinds[static_cast<int>(block.kind)]}, {"text", block.text}};
        if (block.kind == ReportBlock::Kind::Table)
            b["table"] = {{"header", block.table.header},
                          {"weights", block.table.weights},
                          {"rows", block.table.rows}};
        blocks.push_back(b);
    }
    return {{"title", report.title},
            {"subtitle", report.subtitle},
            {"pageHeader", report.pageHeader},
            {"signatures",
             {{"header", report.signatures.header},
              {"weights", report.signatures.weights},
              {"rows", report.signatures.rows}}},
            {"fileName", report.fileName},
            {"createdAt", report.createdAt},
            {"program", report.program},
            {"blocks", blocks}};
}

// What the page shows beside the command line's JSON: the tooltips of the
// marked cells and of the total, the table as 复制 copies it, the stress
// diagram and the report.
std::string calculationView(const std::string& text, const std::string& fileName,
                            const std::string& createdAt, const std::string& program) {
    const InputFileResult read = readInputFile(text);
    if (!read.boxes)
        return dumped({{"error", describeInChinese(read.error)}});
    const Calculation run = calculate({*read.boxes, read.codeMethod, read.project});
    if (run.refused)
        return dumped({{"refused", true}});
    Json marks = Json::array();
    for (std::size_t j = 0; j < run.suspectCells.size(); ++j)
        for (const SuspectCell& cell : run.suspectCells[j])
            marks.push_back({{"row", j}, {"column", cell.column}, {"note", cell.note}});
    // Section 七 and its judgement when the file has code-method inputs.
    const CalculationReport report = calculationReport({run, fileName, createdAt, program});
    return dumped({{"marks", marks},
                   {"copied", tabSeparatedTable(run.rows, run.totalText)},
                   {"totalNote", run.totalNote},
                   {"diagram", diagramJson(report.diagram)},
                   {"report", reportJson(report)}});
}

} // namespace
} // namespace settlement::web

EMSCRIPTEN_BINDINGS(settlement) {
    using namespace settlement::web;
    emscripten::function("runCommandLine", &runCommandLine);
    emscripten::function("formDescription", &formDescription);
    emscripten::function("openProject", &openProject);
    emscripten::function("saveProject", &saveProject);
    emscripten::function("calculationView", &calculationView);
}
