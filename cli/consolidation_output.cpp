// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/consolidation_output.h"

#include "cli/output_formats.h"
#include "presentation/tables/consolidation_table.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace settlement::cli {
namespace {

// Doubles written as the shortest decimal that reads back as the same double.
using Json = nlohmann::ordered_json;

// An absent value is written as JSON null rather than left out, so the key is always present.
Json optional(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// A layer number of zero or less means the refusal concerns no single layer, and it becomes null.
// kind is the refusal's key text and reason its readable text.
Json refusalJson(const ConsolidationRefusal& refusal) {
    return {{"kind", std::string(consolidationRefusalKey(refusal.kind))},
            {"layer", refusal.layer > 0 ? Json(refusal.layer) : Json(nullptr)},
            {"reason", consolidationRefusalText(refusal)}};
}

Json layerAtTimeJson(const LayerAtTime& at) {
    return {{"t", at.t}, {"Tv", optional(at.timeFactor)}, {"U", at.degree}, {"s", at.settlement}};
}

// These are the fifteen keys addConsolidation writes for a consolidating layer. An immediate layer
// gets the same keys set to null, so every layer object has one shape.
constexpr const char* kConsolidatingKeys[] = {
    "drainage", "drainagePath", "sigmaTop", "sigmaBottom", "u0Top", "u0Bottom", "u0Given", "alpha",
    "cv",       "cvFrom",       "k",        "mv",          "Es",    "e1",       "a"};

void addConsolidation(Json& json, const std::optional<LayerConsolidation>& layer) {
    if (!layer) {
        for (const char* key : kConsolidatingKeys)
            json[key] = nullptr;
        return;
    }
    const LayerConsolidation& c = *layer;
    // Enumerations are written by their key text, not by their number.
    json["drainage"] = std::string(drainageKey(c.drainage));
    json["drainagePath"] = c.drainagePath;
    json["sigmaTop"] = c.sigmaTop;
    json["sigmaBottom"] = c.sigmaBottom;
    json["u0Top"] = c.u0Top;
    json["u0Bottom"] = c.u0Bottom;
    json["u0Given"] = c.u0Given;
    json["alpha"] = optional(c.alpha);
    json["cv"] = c.cv;
    json["cvFrom"] = std::string(cvFromKey(c.cvFrom));
    json["k"] = optional(c.k);
    json["mv"] = c.mv; // null when not finite
    json["Es"] = c.es;
    json["e1"] = optional(c.e1);
    json["a"] = optional(c.a);
}

Json layerJson(const ConsolidationLayer& layer) {
    Json json = Json::object();
    json["layer"] = layer.layer;
    json["kind"] = layer.consolidation ? "consolidating" : "immediate";
    json["top"] = layer.top;
    json["bottom"] = layer.bottom;
    json["thickness"] = layer.thickness;
    json["sFinal"] = layer.sFinal;
    addConsolidation(json, layer.consolidation);
    Json atTimes = Json::array();
    for (const LayerAtTime& at : layer.atTimes)
        atTimes.push_back(layerAtTimeJson(at));
    json["atTimes"] = std::move(atTimes);
    return json;
}

Json methodPoints(const std::vector<MethodAtTime>& points) {
    Json list = Json::array();
    for (const MethodAtTime& at : points)
        list.push_back({{"t", at.t}, {"U", at.degree}, {"s", at.settlement}});
    return list;
}

Json notesJson(const std::vector<ConsolidationNote>& notes) {
    Json list = Json::array();
    for (const ConsolidationNote& note : notes)
        list.push_back({{"kind", std::string(consolidationNoteKey(note.kind))},
                        {"layer", note.layer},
                        {"text", consolidationNoteText(note)}});
    return list;
}

// A method that was not computed is null. A refused one carries only its refusal and notes, and
// the figure keys are left out rather than set to null.
Json methodJson(const std::optional<MethodConsolidation>& method) {
    if (!method)
        return nullptr;
    const MethodConsolidation& m = *method;
    Json json = Json::object();
    if (m.refused) {
        json["refused"] = refusalJson(*m.refused);
        json["notes"] = notesJson(m.notes);
        return json;
    }
    // refused is null on success, so one key tells a reader which of the two shapes follows.
    json["refused"] = nullptr;
    json["sFinal"] = m.sFinal;
    json["sConsolidating"] = m.sConsolidating;
    json["sImmediate"] = m.sImmediate;
    Json layers = Json::array();
    for (const ConsolidationLayer& layer : m.layers)
        layers.push_back(layerJson(layer));
    json["layers"] = std::move(layers);
    json["atTimes"] = methodPoints(m.atTimes);
    Json degreeTimes = Json::array();
    for (const DegreeTime& d : m.degreeTimes)
        degreeTimes.push_back({{"U", d.degree}, {"t", d.t}});
    json["degreeTimes"] = std::move(degreeTimes);
    json["t99"] = m.t99;
    json["curve"] = methodPoints(m.curve);
    json["notes"] = notesJson(m.notes);
    return json;
}

// Times and degrees are held as Stored in the result and converted through wide one by one.
Json widened(const std::vector<Stored>& values) {
    Json list = Json::array();
    for (const Stored value : values)
        list.push_back(wide(value));
    return list;
}

Json consolidationJson(const ConsolidationResult& r) {
    Json json = Json::object();
    json["refused"] = r.refused ? refusalJson(*r.refused) : Json(nullptr);
    json["times"] = widened(r.times);
    json["degrees"] = widened(r.degrees);
    json["layerwise"] = methodJson(r.layerWise);
    json["codeMethod"] = methodJson(r.codeMethod);
    return json;
}

// A blank line and the title start each block. A refusal replaces the three tables, and the notes
// follow in either case.
void writeBlockTable(std::ostream& out, const ConsolidationBlock& block) {
    out << '\n' << block.title << '\n';
    if (!block.refusal.empty()) {
        out << block.refusal << '\n';
    } else {
        out << alignedTable(block.layers) << '\n'
            << alignedTable(block.atTimes) << '\n'
            << alignedTable(block.degreeTimes);
    }
    for (const std::string& note : block.notes)
        out << note << '\n';
}

// Each record is its fields passed through csvField, joined by commas and ended with CR LF.
// Titles, refusals and notes are written as one-field records.
void writeRecords(std::ostream& out, const std::vector<std::vector<std::string>>& lines) {
    for (const auto& line : lines) {
        bool first = true;
        for (const std::string& field : line) {
            out << (first ? "" : ",") << csvField(field);
            first = false;
        }
        out << "\r\n";
    }
}

void writeBlockCsv(std::ostream& out, const ConsolidationBlock& block) {
    writeRecords(out, {{block.title}});
    if (!block.refusal.empty()) {
        writeRecords(out, {{block.refusal}});
    } else {
        writeRecords(out, block.layers);
        writeRecords(out, block.atTimes);
        writeRecords(out, block.degreeTimes);
    }
    for (const std::string& note : block.notes)
        writeRecords(out, {{note}});
}

} // namespace

// An indent of -1 gives nlohmann's compact form. Invalid UTF-8 in a string is replaced instead of
// throwing, and non-ASCII text is written as it is.
std::string consolidationJsonText(const ConsolidationResult& result, bool indented) {
    return consolidationJson(result).dump(indented ? 2 : -1, ' ', false,
                                          Json::error_handler_t::replace);
}

// The text is returned untouched when the file did not ask or the placeholder is missing.
// Otherwise the placeholder string, quotes included, is replaced by the object or by null.
std::string spliceConsolidation(std::string text, bool asked,
                                const std::optional<ConsolidationResult>& result, bool indented) {
    if (!asked)
        return text;
    // The placeholder is dumped as a JSON string so it matches, quotes and escapes included, the
    // way it stands in the dumped run.
    const std::string placeholder = Json(std::string(kConsolidationPlaceholder)).dump();
    // The object is the last key: a text typed into a box cannot stand after it.
    const std::size_t at = text.rfind(placeholder);
    if (at == std::string::npos)
        return text;
    std::string object = result ? consolidationJsonText(*result, indented) : "null";
    // The object comes from its own dump at depth 0, and two blanks after each newline move it to
    // depth 1, e.g. '{\n  "refused": null\n}' becomes '{\n    "refused": null\n  }'. The first
    // line needs none, since it follows the key.
    if (indented) {
        for (std::size_t n = object.find('\n'); n != std::string::npos;
             n = object.find('\n', n + 1))
            object.insert(n + 1, "  ");
    }
    return text.replace(at, placeholder.size(), object);
}

// A refusal of the whole view is written first, and the loop still writes whatever blocks the view
// holds.
void writeConsolidationTable(std::ostream& out, const ConsolidationResult& result) {
    const ConsolidationView view = consolidationView(result);
    if (!view.refusal.empty())
        out << '\n' << view.refusal << '\n';
    for (const ConsolidationBlock& block : view.blocks)
        writeBlockTable(out, block);
}

// This is the CSV counterpart of writeConsolidationTable, in the same order: the view's refusal,
// then each block.
void writeConsolidationCsv(std::ostream& out, const ConsolidationResult& result) {
    const ConsolidationView view = consolidationView(result);
    if (!view.refusal.empty())
        writeRecords(out, {{view.refusal}});
    for (const ConsolidationBlock& block : view.blocks)
        writeBlockCsv(out, block);
}

} // namespace settlement::cli
