// SPDX-License-Identifier: GPL-3.0-or-later
// The page's 基础平面 section: the plan as the page's plan input holds it
// (a project file's "plan" object), the table of footings and the check
// options the page shows of it, and what the module computed of it with the
// words of the desktop's 基础平面 window: the tables of footings and pairs,
// the verdict and the plan drawing's model.
#include "web/plan_web.h"

#include "calc/input_boxes.h"
#include "calc/read_number.h"
#include "presentation/files/input_file.h"
#include "presentation/files/input_file_messages.h"
#include "presentation/tables/plan_table.h"
#include "presentation/texts/plan_window_texts.h"

#include <emscripten/bind.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace settlement::web {

using Json = nlohmann::ordered_json;

namespace {

std::string dumped(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A project file of the start-up boxes, as JSON.
Json fileWith(const std::optional<PlanTexts>& plan) {
    return Json::parse(writeInputFile(BoxTexts{}, {}, {}, plan));
}

} // namespace

std::optional<PlanTexts> pagePlan(const std::string& value, std::string* error) {
    if (value.find_first_not_of(" \t\r\n") == std::string::npos)
        return std::nullopt;
    // Read as a file reads it, with every rule a file's plan follows.
    Json file = fileWith(std::nullopt);
    Json plan = Json::parse(value, nullptr, false);
    if (plan.is_discarded())
        plan = value; // not JSON: the file's reader says a plan must be an object
    file[std::string(kPlanKey)] = plan;
    const InputFileResult read = readInputFile(dumped(file));
    if (!read.texts || !read.plan) {
        if (error)
            *error = read.texts ? std::string() : describeInChinese(read.error);
        return std::nullopt;
    }
    return read.plan;
}

std::string pagePlanValue(const std::optional<PlanTexts>& plan) {
    if (!plan || plan->footings.empty())
        return {};
    return dumped(fileWith(plan)[std::string(kPlanKey)]);
}

Json planDrawingJson(const PlanDrawingModel& model) {
    Json footings = Json::array();
    for (const PlanDrawingFooting& f : model.footings)
        footings.push_back({{"name", f.name}, {"x", f.x}, {"y", f.y}, {"l", f.l}, {"b", f.b}});
    Json pairs = Json::array();
    for (const PlanDrawingPair& p : model.pairs)
        pairs.push_back({{"from", p.from},
                         {"to", p.to},
                         {"label", p.label},
                         {"withinLimit", p.withinLimit ? Json(*p.withinLimit) : Json()}});
    return {{"caption", kPlanDrawingCaption}, {"footings", footings}, {"pairs", pairs}};
}

namespace {

// The words of the section, as the desktop's 基础平面 window has them.
Json planTexts() {
    Json structures = Json::array();
    for (std::size_t k = 0; k < kStructureCodes.size(); ++k)
        structures.push_back({{"code", kStructureCodes[k]},
                              {"text", structureChoice(static_cast<StructureKind>(k))}});
    Json soils = Json::array();
    for (std::size_t k = 0; k < kCompressibilityCodes.size(); ++k)
        soils.push_back({{"code", kCompressibilityCodes[k]},
                         {"text", compressibilityChoice(static_cast<Compressibility>(k))}});
    Json columns = Json::array();
    for (const auto column : kPlanFootingColumns)
        columns.push_back(column);
    return {{"title", kPlanCaption},
            {"footingsFrame", kPlanFootingsFrame},
            {"checkFrame", kPlanCheckFrame},
            {"drawingFrame", kPlanDrawingFrame},
            {"resultsFrame", kPlanResultsFrame},
            {"columns", columns},
            {"add", kPlanAddRow},
            {"delete", kPlanDeleteRow},
            {"structureLabel", kPlanStructureLabel},
            {"noStructure", kPlanNoStructure},
            {"structures", structures},
            {"compressibilityLabel", kPlanCompressibilityLabel},
            {"compressibilities", soils},
            {"heightLabel", kPlanHeightLabel},
            {"bayLabel", kPlanBayLabel},
            {"pairsLabel", kPlanPairsLabel},
            {"pairsHint", kPlanPairsHint}};
}

// The plan as the section's table and options show it: each footing's
// name (its own or J1, J2, …), x, y, l, b and F as typed.
Json planTable(const PlanTexts& plan) {
    Json footings = Json::array();
    for (std::size_t k = 0; k < plan.footings.size(); ++k) {
        const PlanFootingTexts& f = plan.footings[k];
        footings.push_back(
            {footingName(plan, static_cast<int>(k) + 1), f.x, f.y, f.l, f.b, f.load});
    }
    return {{"footings", footings},
            {"structure", plan.structure.value_or("")},
            {"compressibility", plan.compressibility.value_or("")},
            {"height", plan.height},
            {"bay", plan.bay},
            {"pairs", pairListText(plan.pairs)}};
}

// Before a calculation, or when it is refused: the footings where they read.
PlanDrawingModel typedDrawing(const PlanTexts& plan) {
    PlanDrawingModel model;
    for (std::size_t k = 0; k < plan.footings.size(); ++k) {
        const PlanFootingTexts& f = plan.footings[k];
        const PlanDrawingFooting footing{footingName(plan, static_cast<int>(k) + 1),
                                         readNumber(f.x), readNumber(f.y), readNumber(f.l),
                                         readNumber(f.b)};
        if (std::isfinite(footing.x) && std::isfinite(footing.y) && std::isfinite(footing.l) &&
            std::isfinite(footing.b))
            model.footings.push_back(footing);
    }
    return model;
}

} // namespace

std::string planViewJson(const std::optional<PlanTexts>& plan, const PlanCalculation* computed,
                         const std::string& error) {
    Json json{{"texts", planTexts()}};
    if (!error.empty())
        json["error"] = error;
    json["table"] = planTable(plan.value_or(PlanTexts{}));
    if (!plan || !computed)
        return dumped(json);
    if (computed->refused()) {
        json["refusal"] = computed->refusal;
        json["drawing"] = planDrawingJson(typedDrawing(*plan));
        return dumped(json);
    }
    json["footingHeader"] = footingTableHeader();
    json["footingRows"] = footingTableRows(*computed);
    json["pairHeader"] = pairTableHeader();
    json["pairRows"] = pairTableRows(*computed);
    if (const auto rows = settlementCheckRows(*computed); !rows.empty()) {
        json["settlementHeader"] = settlementCheckHeader();
        json["settlementRows"] = rows;
    }
    json["verdict"] = checkLines(*computed);
    json["drawing"] = planDrawingJson(planDrawingModel(*computed));
    return dumped(json);
}

namespace {

std::string text(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The page's plan input for the section's table and options (planTable's
// form, the pairs as typed, "1-2, 2-3"; pairs that do not read are none, as
// in the desktop's window); the footings' own depths of the plan before
// (the input's value, prior) are kept by position.
std::string planValue(const std::string& tableJson, const std::string& prior) {
    const Json table = Json::parse(tableJson, nullptr, false);
    if (!table.is_object())
        return {};
    const std::optional<PlanTexts> before = pagePlan(prior);
    PlanTexts plan;
    if (const auto rows = table.find("footings"); rows != table.end() && rows->is_array())
        for (const Json& row : *rows) {
            PlanFootingTexts f;
            const auto cell = [&row](std::size_t c) {
                return row.is_array() && c < row.size() && row[c].is_string()
                           ? row[c].get<std::string>()
                           : std::string();
            };
            const std::size_t k = plan.footings.size();
            if (const std::string name = cell(0);
                name != defaultFootingName(static_cast<int>(k) + 1))
                f.name = name;
            f.x = cell(1);
            f.y = cell(2);
            f.l = cell(3);
            f.b = cell(4);
            f.load = cell(5);
            if (before && k < before->footings.size())
                f.depth = before->footings[k].depth;
            plan.footings.push_back(f);
        }
    if (const std::string structure = text(table, "structure"); !structure.empty()) {
        plan.structure = structure;
        const std::string soil = text(table, "compressibility");
        plan.compressibility = soil.empty() ? std::string(kCompressibilityCodes[0]) : soil;
    }
    plan.height = text(table, "height");
    plan.bay = text(table, "bay");
    if (const auto pairs = readPairList(text(table, "pairs")))
        plan.pairs = *pairs;
    return pagePlanValue(plan);
}

} // namespace
} // namespace settlement::web

EMSCRIPTEN_BINDINGS(settlement_plan) {
    emscripten::function("planValue", &settlement::web::planValue);
}
