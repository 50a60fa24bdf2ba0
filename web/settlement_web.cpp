// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way into the program: the command-line front end as a whole
// (arguments and an input file in, standard output, standard error and exit
// status out, byte for byte as settlement-cli), and what the page draws that
// the command line does not print: the boxes of the form, project files, the
// marked cells, the stress diagram laid out and the calculation report.
// Everything crosses as text; the page parses the JSON.
#include "calc/input_boxes.h"
#include "cli/command_line.h"
#include "presentation/calculation/calculation.h"
#include "presentation/diagram/stress_diagram_layout.h"
#include "presentation/diagram/stress_diagram_model.h"
#include "presentation/diagram/stress_diagram_texts.h"
#include "presentation/files/input_file.h"
#include "presentation/files/input_file_messages.h"
#include "presentation/report/calculation_report.h"
#include "presentation/report/calculation_sketch_layout.h"
#include "presentation/report/project_info.h"
#include "presentation/tables/copied_table.h"
#include "presentation/tables/result_columns.h"
#include "presentation/texts/float_text.h"
#include "presentation/texts/number_patterns.h"
#include "presentation/texts/plan_window_texts.h"
#include "presentation/texts/startup_texts.h"
#include "web/page_ids.h"
#include "web/plan_web.h"
#include "web/sections_web.h"

#include <emscripten/bind.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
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

// The element ids of the page's inputs beside the 45 boxes TextN: the code
// method's boxes, its choice of the incompressible layer, the project
// information's fields (in the order of kProjectFields) and the layers' names.
constexpr std::array<const char*, 3> kCodeMethodIds{"fak", "psiS", "zn"};
constexpr const char* kIncompressibleId = "incompressibleFrom";
constexpr std::array<const char*, kProjectFields.size()> kProjectIds{
    "projectName", "projectNumber", "footing", "calculatedBy",
    "checkedBy",   "approvedBy",    "basis",   "allowableSettlement"};

// What the page's inputs hold, by element id: every text as typed, every
// layer of the soil table (five rows at least, as many as the file's).
struct PageInputs {
    InputTexts texts;
    CodeMethodTexts codeMethod;
    ProjectInfo project;
    SectionInputs sections; // 地基承载力验算 and 沉降与时间
    // The footing plan of the 基础平面 section (plan_web.h), whether the
    // inputs name its input at all, and why it could not be read.
    std::optional<PlanTexts> plan;
    bool planGiven = false;
    std::string planError;
};

// The text of layer's entry in a list that may be shorter than the layers.
const std::string& entry(const std::vector<std::string>& list, int layer) {
    static const std::string none;
    const auto i = static_cast<std::size_t>(layer - 1);
    return i < list.size() ? list[i] : none;
}

Json pageValues(const InputTexts& texts, const CodeMethodTexts& codeMethod,
                const ProjectInfo& project, const SectionInputs& sections = {},
                const std::optional<PlanTexts>& plan = std::nullopt) {
    const int layers = texts.layerCount();
    Json values = Json::object();
    for (int number = 1; number <= inputPlaces(layers); ++number)
        values[boxId(number)] = texts.text(number);
    values[kCodeMethodIds[0]] = codeMethod.fak;
    values[kCodeMethodIds[1]] = codeMethod.psiS;
    values[kCodeMethodIds[2]] = codeMethod.zn;
    for (int layer = 1; layer <= layers; ++layer)
        values[modulusId(layer)] = entry(codeMethod.es, layer);
    values[kIncompressibleId] = std::to_string(codeMethod.incompressibleFrom);
    for (std::size_t i = 0; i < kProjectFields.size(); ++i)
        values[kProjectIds[i]] = project.*kProjectFields[i].field;
    for (int layer = 1; layer <= layers; ++layer)
        values[layerNameId(layer)] = entry(project.layerNames, layer);
    addSectionValues(values, sections);
    values[kPlanId] = pagePlanValue(plan);
    return values;
}

// The layers the page's inputs hold: five, or the deepest layer any of whose
// inputs is there (empty or not), as the soil table has rows.
int pageLayers(const Json& values) {
    int layers = kInputLayers;
    for (int layer = kInputLayers + 1; layer <= kMaxLayers; ++layer) {
        bool there = values.contains(modulusId(layer)) || values.contains(layerNameId(layer));
        for (int value = 0; value < kValuesPerLayer && !there; ++value)
            there = values.contains(boxId(layerPlace(layer, value)));
        if (there)
            layers = layer;
    }
    return layers;
}

// The layer marked incompressible: its number, 1 to layers, or 0.
int incompressibleLayer(const std::string& text, int layers) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int layer = std::stoi(text);
    return layer <= layers ? layer : 0;
}

PageInputs pageInputs(const std::string& valuesJson) {
    const Json values = Json::parse(valuesJson, nullptr, false);
    const auto text = [&](const std::string& id) {
        if (!values.is_object())
            return std::string();
        const auto found = values.find(id);
        return found != values.end() && found->is_string() ? found->get<std::string>()
                                                           : std::string();
    };
    const int layers = values.is_object() ? pageLayers(values) : kInputLayers;
    const auto count = static_cast<std::size_t>(layers);
    PageInputs inputs;
    inputs.texts.layers.resize(count);
    for (int number = 1; number <= inputPlaces(layers); ++number)
        inputs.texts.text(number) = text(boxId(number));
    inputs.codeMethod.fak = text(kCodeMethodIds[0]);
    inputs.codeMethod.psiS = text(kCodeMethodIds[1]);
    inputs.codeMethod.zn = text(kCodeMethodIds[2]);
    inputs.codeMethod.es.resize(count);
    for (int layer = 1; layer <= layers; ++layer)
        inputs.codeMethod.es[static_cast<std::size_t>(layer - 1)] = text(modulusId(layer));
    inputs.codeMethod.incompressibleFrom = incompressibleLayer(text(kIncompressibleId), layers);
    for (std::size_t i = 0; i < kProjectFields.size(); ++i)
        inputs.project.*kProjectFields[i].field = text(kProjectIds[i]);
    inputs.project.layerNames.resize(count);
    for (int layer = 1; layer <= layers; ++layer)
        inputs.project.layerNames[static_cast<std::size_t>(layer - 1)] = text(layerNameId(layer));
    inputs.sections = sectionInputs(values);
    inputs.planGiven = values.is_object() && values.contains(kPlanId);
    inputs.plan = pagePlan(text(kPlanId), &inputs.planError);
    return inputs;
}

// The inputs of the page: the 45 boxes (number, id, where they stand, label,
// tooltip, start-up text), the soil table's headings, the code method's boxes
// and the project information's fields, with the start-up values of every
// input by id; the result columns' headers and tooltips.
std::string formDescription() {
    const BoxTexts startup = startupTexts();
    Json boxes = Json::array();
    for (int number = 1; number <= kInputBoxes; ++number) {
        const InputBox box = inputBox(number);
        Json b{{"number", number},
               {"id", boxId(number)},
               {"name", boxName(number)},
               {"hint", boxHint(number)},
               {"decimal", box.kind != InputBox::Kind::Basic ||
                               &kBasicBoxes[static_cast<std::size_t>(box.basic)] !=
                                   &basicBox(&SettlementInput::waterTableDepth)}};
        if (box.kind == InputBox::Kind::Basic) {
            b["label"] = kBasicBoxes[static_cast<std::size_t>(box.basic)].label;
            b["frame"] = number <= 2 || number == 29 ? "basic" : "base";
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
    Json codeBoxes = Json::array();
    const CodeMethodBoxLabel labels[] = {kFakLabel, kPsiSLabel, kZnLabel};
    for (std::size_t i = 0; i < 3; ++i)
        codeBoxes.push_back({{"id", kCodeMethodIds[i]},
                             {"label", codeMethodBoxText(labels[i])},
                             {"placeholder", i == 0 ? kFakBoxHint : kCodeMethodBoxHint}});
    for (int layer = 1; layer <= kInputLayers; ++layer)
        codeBoxes.push_back({{"id", modulusId(layer)},
                             {"label", codeMethodBoxText({modulusLabel(layer), kModulusUnit})},
                             {"placeholder", kCodeMethodBoxHint}});
    Json projectFields = Json::array();
    for (std::size_t i = 0; i < kProjectFields.size(); ++i)
        projectFields.push_back({{"id", kProjectIds[i]}, {"label", kProjectFields[i].label}});
    Json layerNameFields = Json::array();
    for (int layer = 1; layer <= kInputLayers; ++layer)
        layerNameFields.push_back({{"id", layerNameId(layer)},
                                   {"label", kLayerNames[static_cast<std::size_t>(layer - 1)]}});
    return dumped(
        {{"boxes", boxes},
         {"layerNames", layers},
         {"thicknessLabel", kThicknessLabel},
         {"unitWeightLabel", kUnitWeightLabel},
         {"voidRatioLabel", kVoidRatioLabel},
         {"pressureLabels", pressures},
         {"columns", columns},
         {"totalLabel", kTotalLabel},
         {"codeMethod",
          {{"title", kCodeMethodDialogTitle},
           {"note", codeMethodDialogNote()},
           {"boxes", codeBoxes},
           {"incompressible", {{"id", kIncompressibleId}, {"label", kIncompressibleLabel}}}}},
         {"project", {{"fields", projectFields}, {"layerNames", layerNameFields}}},
         {"startup", pageValues(inputTextsOf(startup), {}, {})},
         {"program", "settlement " SETTLEMENT_VERSION}});
}

// A project file's inputs by element id (its footing plan in the 基础平面
// section's input), or what is wrong with it in Chinese.
std::string openProject(const std::string& text) {
    const InputFileResult read = readInputFile(text);
    if (!read.texts)
        return dumped({{"error", describeInChinese(read.error)}});
    return dumped({{"values", pageValues(*read.texts, read.codeMethod, read.project,
                                         {read.bearing, read.consolidation}, read.plan)}});
}

// The page's inputs as a project file, every text as typed, with the plan of
// the 基础平面 section (or, from inputs stored without it, the footing plan of
// the file they were opened from: opened, may be empty).
std::string saveProject(const std::string& values, const std::string& opened) {
    PageInputs inputs = pageInputs(values);
    std::optional<PlanTexts> plan;
    // The page shows every layer (its soil table) and, when the inputs hold
    // it, the plan; the sections' entries of layers it has no row for are
    // kept from the opened file.
    if (!opened.empty()) {
        const InputFileResult read = readInputFile(opened);
        plan = read.plan;
        keepUnshownSections(inputs.sections, read);
    }
    if (inputs.planGiven)
        plan = inputs.plan;
    return writeInputFile(inputs.texts, inputs.codeMethod, inputs.project, plan,
                          inputs.sections.bearing, inputs.sections.consolidation);
}

// A table of more columns than this is set in smaller type.
constexpr std::size_t kWideTableColumns = 9;

// A table of the report: its cells, which columns are figures set flush
// right, the marked cells (shaded), whether it is kept on one page and
// whether it needs the landscape-wide type.
Json tableJson(const ReportTable& table) {
    Json numeric = Json::array();
    for (std::size_t column = 0; column < table.header.size(); ++column)
        numeric.push_back(table.isNumeric(column));
    Json marked = Json::array();
    for (const auto& [row, column] : table.marked)
        marked.push_back({row, column});
    return {{"header", table.header},
            {"weights", table.weights},
            {"rows", table.rows},
            {"numeric", numeric},
            {"marked", marked},
            {"keepTogether", table.keepTogether},
            {"wide", table.header.size() > kWideTableColumns}};
}

Json reportJson(const CalculationReport& report) {
    static constexpr const char* kKinds[] = {
        "heading", "paragraph",   "table",          "diagram",
        "sketch",  "planDrawing", "bearingPicture", "settlementTimeCurve"};
    Json blocks = Json::array();
    for (const ReportBlock& block : report.blocks) {
        Json b{{"kind", kKinds[static_cast<int>(block.kind)]}, {"text", block.text}};
        if (block.kind == ReportBlock::Kind::Table)
            b["table"] = tableJson(block.table);
        blocks.push_back(b);
    }
    return {{"title", report.title},
            {"subtitle", report.subtitle},
            {"pageHeader", report.pageHeader},
            {"signatures", tableJson(report.signatures)},
            {"fileName", report.fileName},
            {"createdAt", report.createdAt},
            {"program", report.program},
            {"blocks", blocks},
            {"planDrawing", planDrawingJson(report.planDrawing)}};
}

// The element id of the box a refusal names, if it names one.
std::string refusedBox(const Calculation& run) {
    for (const RunEvent& event : run.events)
        if (event.kind == RunEventKind::Refused) {
            switch (event.refusal.kind) {
            case RefusalKind::NotFinite:
            case RefusalKind::BaseLength:
            case RefusalKind::BaseWidth:
            case RefusalKind::WidthTooLarge:
            case RefusalKind::NegativeBaseDepth:
                if (event.refusal.number >= 1 && event.refusal.number <= kInputPlaces)
                    return boxId(event.refusal.number);
                break;
            default:
                break;
            }
        }
    return {};
}

std::string codeMethodBoxId(const CodeMethodBoxProblem& problem) {
    switch (problem.box) {
    case CodeMethodBox::Fak:
        return kCodeMethodIds[0];
    case CodeMethodBox::PsiS:
        return kCodeMethodIds[1];
    case CodeMethodBox::Zn:
        return kCodeMethodIds[2];
    case CodeMethodBox::Es:
        return modulusId(problem.layer);
    }
    return {};
}

Json codeMethodJson(const Calculation& run) {
    const CodeMethodView& view = run.codeMethodView;
    Json json{{"title", kCodeMethodTitle}};
    if (!view.refusal.empty()) {
        json["refusal"] = std::string(kCodeMethodRefusedPrefix) + view.refusal;
        if (run.codeMethod.refused &&
            run.codeMethod.refused->kind == CodeMethodRefusalKind::BoxNotPositive)
            json["box"] = codeMethodBoxId(run.codeMethod.refused->box);
        return json;
    }
    json["header"] = view.header;
    json["weights"] = view.weights;
    json["rows"] = view.rows;
    json["figures"] = view.figures;
    Json notes = Json::array();
    for (const std::string& note : view.notes)
        notes.push_back(std::string(kCodeMethodNotePrefix) + note);
    json["notes"] = notes;
    json["sideBySide"] = view.sideBySide;
    return json;
}

// One calculation of the page's inputs (element id → text) and all the page
// shows of it beside the report: the boxes that read as another number
// ("读作 64") or are empty where a figure is needed, the refusal and the box
// it names, the messages, the results' rows with their marked cells, the
// total and its note, the code method's table and figures and the table as
// 复制 copies it.
std::string calculationView(const std::string& values) {
    const PageInputs inputs = pageInputs(values);
    const Calculation run = runHeadless({inputs.texts, inputs.codeMethod, inputs.project,
                                         inputs.sections.bearing, inputs.sections.consolidation});
    Json boxNotes = Json::array();
    for (const InputNote& note : run.inputNotes)
        // The code method's boxes are named as their ids are: fak, psiS, zn, Es1 to Es5.
        boxNotes.push_back({{"id", note.box > 0 ? boxId(note.box) : note.codeMethodBox},
                            {"note", readAsText(note.value)},
                            {"misread", true}});
    for (const auto field : {&SettlementInput::load, &SettlementInput::baseDepth})
        if (const int number = basicBox(field).number;
            inputs.texts.text(number).find_first_not_of(" \t") == std::string::npos)
            boxNotes.push_back(
                {{"id", boxId(number)}, {"note", kEmptyBoxNote}, {"misread", false}});
    Json json{{"boxNotes", boxNotes},
              {"summary", misreadCount(run.inputNotes.size())},
              {"messages", run.messages},
              {"refused", run.refused}};
    addSectionViews(json, run);
    if (!inputs.codeMethod.blank() && (run.codeMethodComputed || run.refused))
        json["codeMethod"] = codeMethodJson(run);
    if (run.refused) {
        json["refusal"] = run.refusal;
        json["refusedBox"] = refusedBox(run);
        return dumped(json);
    }
    Json marks = Json::array();
    for (std::size_t j = 0; j < run.suspectCells.size(); ++j)
        for (const SuspectCell& cell : run.suspectCells[j])
            marks.push_back({{"row", j}, {"column", cell.column}, {"note", cell.note}});
    json["rows"] = run.rows;
    json["totalText"] = run.totalText;
    json["marks"] = marks;
    json["copied"] = tabSeparatedTable(run.rows, run.totalText);
    json["totalNote"] = run.totalNote;
    return dumped(json);
}

Json boxJson(const diagram::Box& box) {
    return {box.left, box.top, box.width, box.height};
}
Json pointJson(const diagram::Point& point) {
    return {point.x, point.y};
}
Json runsJson(const std::vector<std::vector<diagram::Point>>& runs) {
    Json json = Json::array();
    for (const auto& run : runs) {
        Json points = Json::array();
        for (const diagram::Point& point : run)
            points.push_back(pointJson(point));
        json.push_back(points);
    }
    return json;
}

// The stress diagram of the page's inputs laid out in a frame of width by
// height, its texts measured by measure(text) in the page's font (a canvas)
// with lines of lineHeight: where the panels, scales, curves, lines and every
// text stand, as the diagram window draws them. The kinds of ink and strokes
// are named as in the legend's order (stress_diagram_texts.h).
std::string diagramLayout(const std::string& values, double width, double height,
                          const emscripten::val& measure, double lineHeight) {
    const PageInputs inputs = pageInputs(values);
    const Calculation run = runHeadless({inputs.texts, inputs.codeMethod, inputs.project,
                                         inputs.sections.bearing, inputs.sections.consolidation});
    const StressDiagramModel model = stressDiagramModel(run.records);
    const diagram::TextMeasure metric{
        [&measure](std::string_view text) { return measure(std::string(text)).as<double>(); },
        lineHeight};
    const diagram::StressDiagramLayout l =
        diagram::stressDiagramLayout(model, {0, 0, width, height}, metric);
    const auto y = [&l](double depth) { return l.y(depth); };
    static constexpr const char* kInks[] = {"black",       "grey",       "selfWeight",
                                            "additional",  "settlement", "waterTable",
                                            "reference02", "reference01"};
    static constexpr const char* kAligns[] = {"left", "centre", "right"};
    static constexpr const char* kMarks[] = {"selfWeight",    "additional",       "settlement",
                                             "layerBoundary", "sublayerBoundary", "waterTable",
                                             "reference02",   "reference01"};
    Json labels = Json::array();
    for (const diagram::PlacedLabel& label : l.labels) {
        Json json{{"text", label.text},
                  {"box", boxJson(label.box)},
                  {"ink", kInks[static_cast<int>(label.ink)]},
                  {"align", kAligns[static_cast<int>(label.align)]},
                  {"veiled", label.veiled}};
        if (label.leader)
            json["leader"] = {pointJson(label.leader->a), pointJson(label.leader->b)};
        if (label.stroke)
            json["stroke"] = kMarks[static_cast<int>(*label.stroke)];
        labels.push_back(json);
    }
    Json bands = Json::array();
    for (std::size_t i = 1; i < model.layers.size(); i += 2)
        bands.push_back({y(model.layers[i].top), y(model.layers[i].bottom)});
    Json sublayers = Json::array();
    for (std::size_t j = 1; j < model.points.size(); ++j)
        if (std::isfinite(model.points[j].depth))
            sublayers.push_back(y(model.points[j].depth));
    Json boundaries = Json::array();
    for (const DiagramLayer& layer : model.layers)
        if (std::isfinite(layer.bottom))
            boundaries.push_back(y(layer.bottom));
    Json references = Json::array();
    for (std::size_t i = 0; i < model.references.size(); ++i)
        if (model.references[i].reached && std::isfinite(model.references[i].depth))
            references.push_back({{"y", y(model.references[i].depth)},
                                  {"mark", kMarks[static_cast<int>(diagram::kReferenceMarks[i])]}});
    Json depthTicks = Json::array();
    for (const double depth : l.depthTicks)
        depthTicks.push_back(y(depth));
    Json json{{"frame", boxJson(l.frame)},
              {"drawn", model.points.size() >= 2},
              {"stressPanel", boxJson(l.stressPanel)},
              {"settlementPanel", boxJson(l.settlementPanel)},
              {"left", l.stressPanel.left - l.depthColumn},
              {"right", l.settlementPanel.right() + l.layerColumn},
              {"axisX", l.axisX},
              {"axisEnd", l.axisEnd},
              {"depthTicks", depthTicks},
              {"stressTicks", l.stressTicks},
              {"settlementTicks", l.settlementTicks},
              {"selfWeightCurves", runsJson(l.selfWeightCurves)},
              {"additionalCurves", runsJson(l.additionalCurves)},
              {"settlementCurves", runsJson(l.settlementCurves)},
              {"bands", bands},
              {"sublayers", sublayers},
              {"boundaries", boundaries},
              {"references", references},
              {"labels", labels},
              {"legendStroke", diagram::kLegendStroke}};
    if (model.waterTable == WaterTableMark::InDiagram && std::isfinite(model.waterTableDepth)) {
        json["waterTable"] = y(model.waterTableDepth);
        if (l.hasWaterSign)
            json["waterSign"] = pointJson(l.waterSign);
    }
    return dumped(json);
}

// The report's 计算简图 laid out in a frame width wide and as high as the
// sketch wants, its texts in a font of fontPixels whose line height
// lineHeightOf(fontPixels) measures in the page: every line, rectangle,
// triangle and text in the order the report's painter draws them, with pens
// by name and their widths.
Json sketchJson(const CalculationSketch& sketch, double width,
                const emscripten::val& lineHeightOf) {
    const double height = sketchHeight(sketch, width);
    const double fontPixels = sketchFontPixels(width);
    const SketchLayout layout = calculationSketchLayout(sketch, {0, 0, width, height},
                                                        lineHeightOf(fontPixels).as<double>());
    return sketchLayoutJson(layout, kSketchCaption, width, height, fontPixels);
}

// The calculation report of the page's inputs with its 计算简图 laid out
// sketchWidth wide (sketchJson; its stress diagram is diagramLayout's); the
// page sets it once the results are on the screen.
// Empty when refused.
std::string reportView(const std::string& values, const std::string& fileName,
                       const std::string& createdAt, const std::string& program, double sketchWidth,
                       const emscripten::val& lineHeightOf) {
    const PageInputs inputs = pageInputs(values);
    const Calculation run = runHeadless({inputs.texts, inputs.codeMethod, inputs.project,
                                         inputs.sections.bearing, inputs.sections.consolidation});
    if (run.refused)
        return "{}";
    std::optional<PlanCalculation> plan;
    if (inputs.plan)
        plan =
            calculatePlan(inputs.texts, inputs.codeMethod, *inputs.plan, inputs.sections.bearing);
    const CalculationReport report =
        calculationReport({run, fileName, createdAt, program, plan ? &*plan : nullptr});
    Json made = reportJson(report);
    for (Json& block : made["blocks"])
        if (report.bearingPicture && block["kind"] == "bearingPicture")
            block["picture"] =
                bearingPictureJson(*report.bearingPicture, sketchWidth, lineHeightOf);
    return dumped(
        {{"report", made}, {"sketch", sketchJson(report.sketch, sketchWidth, lineHeightOf)}});
}

// The 基础平面 section of the page's inputs: its plan computed by the module
// from the same Calculation as the desktop's window (planViewJson).
std::string planView(const std::string& values) {
    const PageInputs inputs = pageInputs(values);
    std::optional<PlanCalculation> plan;
    if (inputs.plan)
        plan =
            calculatePlan(inputs.texts, inputs.codeMethod, *inputs.plan, inputs.sections.bearing);
    return planViewJson(inputs.plan, plan ? &*plan : nullptr, inputs.planError);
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
    emscripten::function("reportView", &reportView);
    emscripten::function("diagramLayout", &diagramLayout);
    emscripten::function("planView", &planView);
}
