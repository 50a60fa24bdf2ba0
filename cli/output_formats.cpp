// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_formats.h"

#include "cli/bearing_json.h"
#include "cli/consolidation_output.h"
#include "presentation/tables/bearing_lines.h"

#include "presentation/tables/code_method_table.h"
#include "presentation/texts/utf8.h"

#include "presentation/calculation/plan_input_notes.h"
#include "presentation/tables/plan_table.h"
#include "presentation/texts/float_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

namespace settlement::cli {

namespace {

std::vector<std::string> headerTexts() {
    std::vector<std::string> header;
    for (const ResultColumn& column : kResultTableColumns)
        header.emplace_back(column.header);
    return header;
}

// The points 0 to N the run has: N as the run counted it, within the table.
// JSON whose numbers are 32-bit floats, written as the shortest decimals that
// read back as the same float (a double would show 162.4f as
// 162.39999389648438); keys in the order they are set.
using OutputJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                        std::int64_t, std::uint64_t, float>;

// A figure written in full double precision in this JSON of 32-bit floats:
// it stands as a marked string until withFullDoubles writes it as a number.
constexpr std::string_view kFullDoubleMark = "\x01";
constexpr std::string_view kFullDoubleMarkDumped = "\\u0001";

OutputJson fullDouble(const std::optional<double>& value) {
    if (!value)
        return nullptr;
    return std::string(kFullDoubleMark) + float_text::shortest(*value) +
           std::string(kFullDoubleMark);
}

std::string withFullDoubles(std::string text) {
    const std::string open = "\"" + std::string(kFullDoubleMarkDumped);
    const std::string close = std::string(kFullDoubleMarkDumped) + "\"";
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        const std::size_t end = text.find(close, at + open.size());
        if (end == std::string::npos)
            break;
        text.erase(end, close.size());
        text.erase(at, open.size());
    }
    return text;
}

// Two blanks of indent; text that is not UTF-8 (no message has any) would be
// written with U+FFFD rather than stop the output.
std::string dumped(const OutputJson& json) {
    return withFullDoubles(json.dump(2, ' ', false, OutputJson::error_handler_t::replace)) + "\n";
}

OutputJson optionalNumber(const std::optional<double>& value) {
    return value ? OutputJson(*value) : OutputJson(nullptr);
}

// The code method's figures (m, kPa, MPa, mm), each written as the shortest
// decimal of its 32-bit value like every other figure of the JSON.
OutputJson codeMethodJson(const CodeMethodResult& r) {
    OutputJson json = OutputJson::object();
    const char* keys[] = {"deltaZ", "zn",   "znRule",    "znSimplified", "layers", "check",
                          "EsBar",  "psiS", "psiSGiven", "sPrime",       "s",      "notes"};
    if (r.refused) {
        for (const char* key : keys)
            json[key] = nullptr;
        json["refused"] = codeMethodRefusalText(*r.refused);
        return json;
    }
    json["deltaZ"] = r.deltaZ;
    json["zn"] = r.zn;
    json["znRule"] = std::string(znRuleKey(r.znRule));
    json["znSimplified"] = optionalNumber(r.znSimplified);
    OutputJson layers = OutputJson::array();
    for (const CodeMethodRow& row : r.rows) {
        OutputJson layer = OutputJson::object();
        layer["layer"] = row.layer;
        layer["top"] = row.top;
        layer["bottom"] = row.bottom;
        layer["alphaBarTop"] = row.alphaBarTop;
        layer["alphaBarBottom"] = row.alphaBarBottom;
        layer["area"] = row.area;
        layer["p1"] = row.p1;
        layer["p2"] = row.p2;
        layer["e1"] = optionalNumber(row.e1);
        layer["e2"] = optionalNumber(row.e2);
        layer["Es"] = row.es;
        layer["EsGiven"] = row.esGiven;
        layer["deltaS"] = row.deltaS;
        layer["sumS"] = row.sumS;
        layers.push_back(std::move(layer));
    }
    json["layers"] = std::move(layers);
    json["check"] = {{"top", r.check.top},
                     {"bottom", r.check.bottom},
                     {"deltaS", r.check.deltaS},
                     {"ratio", r.check.ratio}};
    json["EsBar"] = r.esBar;
    json["psiS"] = optionalNumber(r.psiS);
    json["psiSGiven"] = r.psiSGiven;
    json["sPrime"] = r.sPrime;
    json["s"] = optionalNumber(r.s);
    OutputJson notes = OutputJson::array();
    for (const CodeMethodNote& note : r.notes)
        notes.push_back(codeMethodNoteText(note));
    json["notes"] = std::move(notes);
    json["refused"] = nullptr;
    return json;
}

// The lines under the code method's table: figures, notes, side by side.
std::vector<std::string> codeMethodLines(const CodeMethodView& view) {
    std::vector<std::string> lines = view.figures;
    lines.insert(lines.end(), view.notes.begin(), view.notes.end());
    lines.push_back(view.sideBySide);
    return lines;
}

OutputJson inputNotesJson(const std::vector<InputNote>& notes) {
    OutputJson list = OutputJson::array();
    for (const InputNote& note : notes) {
        OutputJson item = OutputJson::object();
        item["box"] = note.box > 0 ? OutputJson(note.box) : OutputJson(note.codeMethodBox);
        item["key"] = note.key;
        item["text"] = note.text;
        item["value"] = note.value;
        list.push_back(std::move(item));
    }
    return list;
}

// Settlement over time: the placeholder the object replaces when the file
// asks for it, else null (a file without the object times nothing).
OutputJson consolidationKey(const Calculation& run) {
    if (run.consolidationTexts)
        return std::string(kConsolidationPlaceholder);
    return nullptr;
}

// The keys of writeJson, in order, for one run.
// The bearing check's place, for withBearing to fill (bearing_json.h).
void markBearing(OutputJson& json, const Calculation& run) {
    if (run.bearing)
        json["bearing"] = bearingMark(0);
}

const BearingResult* bearingOf(const Calculation& run) {
    return run.bearing ? &*run.bearing : nullptr;
}

// Each footing's check, by its index.
std::vector<const BearingResult*> planBearing(const PlanCalculation& plan) {
    std::vector<const BearingResult*> checks;
    for (const BearingResult& check : plan.bearing)
        checks.push_back(&check);
    return checks;
}

OutputJson runJson(const Calculation& run, OutputJson json = OutputJson::object()) {
    json["messages"] = run.messages;
    if (!run.inputNotes.empty()) // input that reads as itself leaves the output as it was
        json["inputNotes"] = inputNotesJson(run.inputNotes);
    if (run.refused) {
        json["refused"] = run.refusal;
        // The code method needs no sublayers: a run refused for them has it.
        if (run.codeMethodComputed)
            json["codeMethod"] = codeMethodJson(run.codeMethod);
        // Beside the code method; a run refused before it prints only the
        // refusal unless its file asks for settlement over time.
        if (run.codeMethodComputed || run.consolidationTexts)
            json["consolidation"] = consolidationKey(run);
        markBearing(json, run);
        return json;
    }
    const CalcRecords& records = run.records;
    json["refused"] = nullptr;
    json["basePressure"] = records.basePressure;
    json["netPressure"] = records.netPressure;
    OutputJson counts = OutputJson::array();
    for (int slot = 1, slots = records.input.slotCount(); slot <= slots; ++slot)
        counts.push_back(records.sublayerCount[slot]);
    json["sublayerCounts"] = std::move(counts);
    OutputJson points = OutputJson::array();
    for (const PointRow& row : run.pointRows) {
        const int j = row.index;
        OutputJson point = OutputJson::object();
        for (const ResultColumn& column : kResultTableColumns) {
            if (column.value && (j > 0 || column.keptAtBase))
                point[std::string(column.key)] = row.*column.value;
        }
        // Whether e1 and e2 were read outside the curve and count as 0.
        for (std::size_t i = 0; i < kResultTableColumns.size(); ++i) {
            const ResultColumn& column = kResultTableColumns[i];
            if (column.outOfRange && j > 0)
                point[std::string(column.key) + "OutOfRange"] =
                    run.readOffCurve(j, static_cast<int>(i));
        }
        points.push_back(std::move(point));
    }
    json["points"] = std::move(points);
    json["totalSettlement"] = records.totalSettlement;
    json["totalText"] = run.totalText;
    json["rows"] = run.rows;
    json["codeMethod"] = codeMethodJson(run.codeMethod);
    json["consolidation"] = consolidationKey(run);
    markBearing(json, run);
    return json;
}

// The line of one file in the summary: file, total, sublayers, messages,
// outcome.
// ---- footing plans ----------------------------------------------------------

OutputJson optionalBool(const std::optional<bool>& value) {
    return value ? OutputJson(*value) : OutputJson(nullptr);
}

// A footing of a plan: its place and size, the keys of one run (the
// additional stress split into the footing's own and its neighbours'), its
// layer-wise settlement in mm and its code method with the areas split.
OutputJson planFootingJson(const PlanFooting& f, const Calculation& run,
                           const std::vector<InputNote>& notes) {
    OutputJson json = OutputJson::object();
    json["name"] = f.name;
    json["x"] = f.x;
    json["y"] = f.y;
    json["l"] = f.l;
    json["b"] = f.b;
    json["F"] = f.load;
    json["inputNotes"] = inputNotesJson(notes);
    OutputJson one = runJson(run);
    one.erase("inputNotes");
    if (run.refused) {
        json["refused"] = run.refusal;
        json["messages"] = OutputJson::array();
        for (const char* key : {"basePressure", "netPressure", "sublayerCounts", "points",
                                "totalSettlement", "totalText", "rows"})
            json[key] = nullptr;
    } else {
        json["refused"] = nullptr;
        json["messages"] = one["messages"];
        for (const char* key : {"basePressure", "netPressure", "sublayerCounts", "points",
                                "totalSettlement", "totalText", "rows"})
            json[key] = one[key];
        OutputJson& points = json["points"];
        for (std::size_t j = 0; j < points.size(); ++j) {
            points[j]["additionalStressOwn"] = f.ownStress.at(j);
            points[j]["additionalStressNeighbours"] = f.neighbourStress.at(j);
        }
    }
    json["settlementMm"] = optionalNumber(f.layerWiseMm);
    OutputJson code = codeMethodJson(f.codeMethod);
    if (!f.codeMethod.refused) {
        OutputJson& layers = code["layers"];
        for (std::size_t k = 0; k < layers.size(); ++k) {
            layers[k]["areaOwn"] = f.areaOwn.at(k);
            layers[k]["areaNeighbours"] = f.areaNeighbours.at(k);
        }
    }
    json["codeMethod"] = std::move(code);
    return json;
}

OutputJson methodCheckJson(const MethodCheck& check) {
    OutputJson json = OutputJson::object();
    OutputJson pairs = OutputJson::array();
    for (const PairCheck& p : check.pairs) {
        OutputJson pair = OutputJson::object();
        pair["i"] = p.i;
        pair["j"] = p.j;
        pair["L"] = p.distance;
        pair["diff"] = optionalNumber(p.difference);
        pair["tilt"] = optionalNumber(p.tilt);
        pair["allowed"] = optionalNumber(p.allowed);
        pair["ok"] = optionalBool(p.ok);
        pair["note"] = p.outsideLocalTiltSpan ? OutputJson(std::string(kLocalTiltSpanNote))
                                              : OutputJson(nullptr);
        pairs.push_back(std::move(pair));
    }
    json["pairs"] = std::move(pairs);
    OutputJson footings = OutputJson::array();
    for (const FootingCheck& c : check.footings) {
        OutputJson footing = OutputJson::object();
        footing["footing"] = c.footing;
        footing["s"] = optionalNumber(c.settlement);
        footing["allowed"] = c.allowed;
        footing["ok"] = optionalBool(c.ok);
        footings.push_back(std::move(footing));
    }
    json["footings"] = std::move(footings);
    json["average"] = nullptr;
    if (check.average) {
        json["average"] = {{"mean", optionalNumber(check.average->mean)},
                           {"allowed", check.average->allowed},
                           {"ok", optionalBool(check.average->ok)}};
    }
    json["maxSettlement"] = nullptr;
    if (check.largest)
        json["maxSettlement"] = {{"footing", check.largest->footing},
                                 {"s", check.largest->settlement}};
    json["verdict"] = optionalBool(check.verdict);
    return json;
}

OutputJson planCheckJson(const PlanCheck& check, const PlanTexts& texts) {
    OutputJson json = OutputJson::object();
    json["structure"] =
        check.structure
            ? OutputJson(std::string(kStructureCodes[static_cast<std::size_t>(*check.structure)]))
            : OutputJson(nullptr);
    json["compressibility"] =
        check.compressibility
            ? OutputJson(std::string(
                  kCompressibilityCodes[static_cast<std::size_t>(*check.compressibility)]))
            : OutputJson(nullptr);
    json["height"] = optionalNumber(check.height);
    json["kind"] =
        check.kind ? OutputJson(std::string(deformationKindKey(*check.kind))) : OutputJson(nullptr);
    json["limit"] = optionalNumber(check.limit);
    json["note"] =
        check.bracketed ? OutputJson(std::string(kBracketedLimitNote)) : OutputJson(nullptr);
    json["layerwise"] = methodCheckJson(check.layerWise);
    json["codeMethod"] = methodCheckJson(check.codeMethod);
    json["inputNotes"] = inputNotesJson(planCheckInputNotes(texts));
    json["compressibilitySource"] = !check.compressibilitySource ? OutputJson(nullptr)
                                    : *check.compressibilitySource == CompressibilitySource::Given
                                        ? OutputJson("given")
                                        : OutputJson("derived");
    json["bearingLayer"] =
        check.bearingLayer ? OutputJson(*check.bearingLayer) : OutputJson(nullptr);
    json["a12"] = fullDouble(check.a12);
    json["governing"] = check.governing == GoverningMethod::CodeMethod ? "codeMethod" : "layerwise";
    return json;
}

// The keys of a plan, in order:
//   "refused"   null, or {"code", "footings" (numbers from 1), "reason"}; then
//               every other key is null
//   "footings"  each: "name", "x", "y", "l", "b", "F", then the keys of one run
//               ("refused" (the layer-wise refusal for its sublayers, when
//               its layer-wise figures alone are refused), "messages",
//               "basePressure", "netPressure", "sublayerCounts", "points" with
//               "additionalStressOwn" and "additionalStressNeighbours" beside
//               "additionalStress", the total of both, "totalSettlement",
//               "totalText", "rows"), "settlementMm" (the layer-wise total in
//               mm) and "codeMethod" (its layers with "areaOwn" and
//               "areaNeighbours" beside "area")
//   "pairs"     {"rule": "given", "bay" or "none", "list": [[i, j], …]}
//   "check"     "structure", "compressibility", "height", "kind"
//               ("difference", "tilt", "settlement", "average" or
//               "tilt-and-settlement"), "limit", "note", "layerwise" and
//               "codeMethod", each {"pairs": [{"i", "j", "L", "diff", "tilt",
//               "allowed", "ok", "note"}], "footings": [{"footing", "s",
//               "allowed", "ok"}], "average" ({"mean", "allowed", "ok"} or
//               null), "maxSettlement" ({"footing", "s"} or null),
//               "verdict"}; mm; then "inputNotes" (柱距 and Hg),
//               "compressibilitySource" ("given", "derived" or null),
//               "bearingLayer", "a12" (full double) and "governing"
//               ("codeMethod" or "layerwise")
//   each footing also has "inputNotes", after "F": its values that read
//   otherwise, "box" being "x", "y", "l", "b", "F" or "d"
OutputJson planJson(const PlanCalculation& plan, OutputJson json = OutputJson::object()) {
    const PlanResult& r = plan.result;
    if (r.refused) {
        OutputJson refused = OutputJson::object();
        refused["code"] = std::string(planRefusalCode(r.refused->kind));
        // A pair refused is named as listed, numbers out of range too.
        refused["footings"] = r.refused->kind == PlanRefusalKind::Pairs
                                  ? OutputJson{r.refused->pair[0], r.refused->pair[1]}
                                  : OutputJson(r.refused->footings);
        refused["reason"] = plan.refusal;
        json["refused"] = std::move(refused);
        json["footings"] = nullptr;
        json["pairs"] = nullptr;
        json["check"] = nullptr;
        return json;
    }
    json["refused"] = nullptr;
    OutputJson footings = OutputJson::array();
    for (std::size_t k = 0; k < r.footings.size(); ++k) {
        footings.push_back(
            planFootingJson(r.footings[k], plan.footings[k],
                            planFootingInputNotes(plan.texts, static_cast<int>(k) + 1)));
        if (k < plan.bearing.size())
            footings.back()["bearing"] = bearingMark(k);
    }
    json["footings"] = std::move(footings);
    OutputJson list = OutputJson::array();
    for (const PlanPair& pair : r.pairs)
        list.push_back({pair.i, pair.j});
    json["pairs"] = {{"rule", std::string(pairRuleKey(r.pairRule))}, {"list", std::move(list)}};
    json["check"] = planCheckJson(r.check, plan.texts);
    return json;
}

// The block of one footing: its heading, the result table with the
// neighbours' σz beside the twelve columns, the total, the code method.
std::vector<std::vector<std::string>> planFootingTable(const PlanFooting& f,
                                                       const Calculation& run) {
    std::vector<std::vector<std::string>> lines{headerTexts()};
    lines.front().emplace_back(kNeighbourStressHeader);
    for (std::size_t j = 0; j < run.rows.size(); ++j) {
        lines.emplace_back(run.rows[j].begin(), run.rows[j].end());
        lines.back().push_back(neighbourStressText(f, j));
    }
    return lines;
}

std::vector<std::string> summaryLine(const FileOutcome& file) {
    if (file.plan) {
        const PlanCalculation& plan = *file.plan;
        if (plan.refused())
            return {file.name, "", "", "", "拒绝计算：" + plan.refusal};
        return {file.name, "", "", "",
                "基础平面：" + std::to_string(plan.footings.size()) + "个基础"};
    }
    if (!file.run)
        return {file.name, "", "", "", "输入文件有误：" + file.error};
    const Calculation& run = *file.run;
    const std::string messages = std::to_string(run.messages.size());
    if (run.refused) {
        std::string refusal = run.refusal;
        for (char& c : refusal) {
            if (c == '\n' || c == '\r')
                c = ' ';
        }
        return {file.name, "", "", messages, "拒绝计算：" + refusal};
    }
    return {file.name, run.totalText, std::to_string(run.records.sublayerTotal), messages, "完成"};
}

const std::vector<std::string> kSummaryHeader{"文件", std::string(kTotalLabel), "分层数", "提示数",
                                              "结果"};

// One CSV record of any sequence of texts (a row of the table, a summary line).
template <typename Fields> void writeCsvLine(std::ostream& out, const Fields& fields) {
    bool first = true;
    for (const std::string& field : fields) {
        if (!first)
            out << ',';
        out << csvField(field);
        first = false;
    }
    out << "\r\n";
}

} // namespace

std::string alignedTable(const std::vector<std::vector<std::string>>& lines) {
    std::vector<int> widths;
    for (const auto& line : lines) {
        if (widths.size() < line.size())
            widths.resize(line.size(), 0);
        for (std::size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], utf8::displayWidth(line[i]));
    }
    std::string out;
    const auto endLine = [&out] {
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        out.push_back('\n');
    };
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto& line = lines[n];
        for (std::size_t i = 0; i < line.size(); ++i) {
            out += line[i];
            if (i + 1 < line.size())
                out.append(static_cast<std::size_t>(widths[i] - utf8::displayWidth(line[i]) + 2),
                           ' ');
        }
        endLine();
        if (n == 0) {
            for (std::size_t i = 0; i < widths.size(); ++i) {
                out.append(static_cast<std::size_t>(widths[i]), '-');
                if (i + 1 < widths.size())
                    out += "  ";
            }
            endLine();
        }
    }
    return out;
}

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string jsonNumber(Stored value) {
    return OutputJson(value).dump();
}

// Whether the code method follows: asked for, and the run got far enough.
bool codeMethodFollows(const Calculation& run, bool codeMethodShown) {
    return codeMethodShown && run.codeMethodComputed;
}

// The bearing check's block after everything else, when the input asks for it.
void writeBearingTable(std::ostream& out, const Calculation& run) {
    if (!run.bearing)
        return;
    out << '\n' << kBearingTitle << '\n';
    for (const std::string& line : bearingLines(*run.bearing))
        out << line << '\n';
}

void writeBearingCsv(std::ostream& out, const Calculation& run) {
    if (!run.bearing)
        return;
    writeCsvLine(out, std::vector<std::string>{std::string(kBearingTitle)});
    for (const std::string& line : bearingLines(*run.bearing))
        writeCsvLine(out, std::vector<std::string>{line});
}

namespace {

void writeRunTable(std::ostream& out, const Calculation& run, bool codeMethodShown) {
    if (!run.refused) {
        std::vector<std::vector<std::string>> lines{headerTexts()};
        for (const RowTexts& row : run.rows)
            lines.emplace_back(row.begin(), row.end());
        out << alignedTable(lines) << '\n' << kTotalLabel << "  " << run.totalText << '\n';
    }
    if (!codeMethodFollows(run, codeMethodShown))
        return;
    const CodeMethodView& view = run.codeMethodView;
    out << (run.refused ? "" : "\n") << kCodeMethodTitle << '\n';
    if (!view.refusal.empty()) {
        out << view.refusal << '\n';
        return;
    }
    std::vector<std::vector<std::string>> table{view.header};
    table.insert(table.end(), view.rows.begin(), view.rows.end());
    out << alignedTable(table) << '\n';
    for (const std::string& line : codeMethodLines(view))
        out << line << '\n';
}

void writeRunCsv(std::ostream& out, const Calculation& run, bool codeMethodShown) {
    if (!run.refused) {
        writeCsvLine(out, headerTexts());
        for (const RowTexts& row : run.rows)
            writeCsvLine(out, row);
        RowTexts total;
        total[0] = kTotalLabel;
        total[1] = run.totalText;
        writeCsvLine(out, total);
    }
    if (!codeMethodFollows(run, codeMethodShown))
        return;
    const CodeMethodView& view = run.codeMethodView;
    if (!view.refusal.empty()) {
        writeCsvLine(out, std::vector<std::string>{view.refusal});
        return;
    }
    writeCsvLine(out, view.header);
    for (const auto& row : view.rows)
        writeCsvLine(out, row);
    for (const std::string& line : codeMethodLines(view))
        writeCsvLine(out, std::vector<std::string>{line});
}

} // namespace

// After the run and the code method, the bearing check and settlement over
// time when the file asks for them.
void writeTable(std::ostream& out, const Calculation& run, bool codeMethodShown) {
    writeRunTable(out, run, codeMethodShown);
    writeBearingTable(out, run);
    if (run.consolidation)
        writeConsolidationTable(out, *run.consolidation);
}

void writeCsv(std::ostream& out, const Calculation& run, bool codeMethodShown) {
    writeRunCsv(out, run, codeMethodShown);
    writeBearingCsv(out, run);
    if (run.consolidation)
        writeConsolidationCsv(out, *run.consolidation);
}

// Keys, in this order:
//   "messages"        every message text of the run, in order
//   "inputNotes"      only when some box's text reads as another number: "box"
//                     (1 to 45, or "fak", "psiS", "zn", "Es1" to "Es5" for the
//                     boxes of 规范法参数), "key" (its place in an input file),
//                     "text" (as typed) and "value" (the number read), in box
//                     order, the code method's last
//   "refused"         null, or the refusal text (then only "codeMethod"
//                     follows, when the run got as far as the code method
//                     needs: refused for its sublayers, say)
//   "basePressure", "netPressure"
//   "sublayerCounts"  the counts of the M + 1 slots below the base (six for five layers)
//   "points"          points 0 to N, each with the values of its result
//                     columns under the columns' keys: point 0 with
//                     boundaryDepth, selfWeightStress and additionalStress;
//                     points 1 to N also with e1OutOfRange and e2OutOfRange
//                     (true: read outside 0 to 400 kPa, counted as 0)
//   "totalSettlement" the 32-bit running sum, before display rounding
//   "totalText"       what the total box shows
//   "rows"            the twelve texts of every results-window row, point 0 first
//   "codeMethod"      the code method (规范法) on the same run: "deltaZ", "zn",
//                     "znRule" ("given", "auto", "profileBottom" or
//                     "incompressibleLayer"),
//                     "znSimplified" (null where it does not apply), "layers"
//                     (each "layer" 1-5, "top", "bottom", "alphaBarTop",
//                     "alphaBarBottom", "area", "p1", "p2", "e1", "e2", "Es",
//                     "EsGiven", "deltaS", "sumS"), "check" ("top", "bottom",
//                     "deltaS", "ratio"), "EsBar", "psiS" (null without fak and
//                     ψs), "psiSGiven", "sPrime", "s" (null without ψs), "notes"
//                     and "refused" (the reason, or null; when refused every
//                     other key is null); m, kPa, MPa, mm
//   "bearing"         only when the input asks for the bearing-capacity check
//                     (its "bearing" object), also for a refused run: its
//                     figures in double precision (bearing_json.cpp)
//   "consolidation"   settlement over time of both methods
//                     (cli/consolidation_output.cpp), null when the file has
//                     none or the run was refused before its sublayers
void writeJson(std::ostream& out, const Calculation& run, bool /*codeMethodShown*/) {
    constexpr int kIndent = 2;
    out << spliceConsolidation(withBearing(dumped(runJson(run)), {bearingOf(run)}, kIndent),
                               run.consolidationTexts.has_value(), run.consolidation, true);
}

void writeSummary(std::ostream& out, const std::vector<FileOutcome>& files) {
    std::vector<std::vector<std::string>> lines{kSummaryHeader};
    for (const FileOutcome& file : files)
        lines.push_back(summaryLine(file));
    out << alignedTable(lines);
}

void writeSummaryCsv(std::ostream& out, const std::vector<FileOutcome>& files) {
    writeCsvLine(out, kSummaryHeader);
    for (const FileOutcome& file : files)
        writeCsvLine(out, summaryLine(file));
}

void writeJsonLines(std::ostream& out, const std::vector<FileOutcome>& files) {
    for (const FileOutcome& file : files) {
        OutputJson json = OutputJson::object();
        json["file"] = file.name;
        std::vector<const BearingResult*> bearing;
        if (file.plan) {
            json = planJson(*file.plan, std::move(json));
            bearing = planBearing(*file.plan);
            if (file.planConsolidation)
                json["consolidation"] = std::string(kConsolidationPlaceholder);
        } else if (file.run) {
            json = runJson(*file.run, std::move(json));
            bearing = {bearingOf(*file.run)};
        } else {
            json["error"] = file.error;
        }
        const bool asked = file.plan  ? file.planConsolidation.has_value()
                           : file.run ? file.run->consolidationTexts.has_value()
                                      : false;
        out << spliceConsolidation(
                   withBearing(withFullDoubles(
                                   json.dump(-1, ' ', false, OutputJson::error_handler_t::replace)),
                               bearing, -1),
                   asked,
                   file.plan  ? file.planConsolidation
                   : file.run ? file.run->consolidation
                              : std::nullopt,
                   false)
            << '\n';
    }
}

void writeTableOfFile(std::ostream& out, const FileOutcome& file) {
    out << "== " << file.name << '\n';
    if (file.plan)
        writePlan(out, *file.plan, OutputFormat::Table);
    else if (file.run)
        writeTable(out, *file.run, file.codeMethodShown);
    out << '\n';
}

void writePlanTable(std::ostream& out, const PlanCalculation& plan) {
    const PlanResult& r = plan.result;
    for (std::size_t k = 0; k < r.footings.size(); ++k) {
        const PlanFooting& f = r.footings[k];
        const Calculation& run = plan.footings[k];
        out << (k == 0 ? "" : "\n") << footingHeading(f) << '\n';
        if (run.refused)
            out << run.refusal << '\n';
        else
            out << alignedTable(planFootingTable(f, run)) << '\n'
                << kTotalLabel << "  " << run.totalText << '\n';
        const CodeMethodView& view = run.codeMethodView;
        out << kCodeMethodTitle << '\n';
        if (!view.refusal.empty()) {
            out << view.refusal << '\n';
            continue;
        }
        std::vector<std::vector<std::string>> table{view.header};
        table.insert(table.end(), view.rows.begin(), view.rows.end());
        out << alignedTable(table) << '\n';
        for (const std::string& line : codeMethodLines(view))
            out << line << '\n';
    }
    out << '\n'
        << kPlanTitle << '\n'
        << alignedTable([&] {
               std::vector<std::vector<std::string>> t{footingTableHeader()};
               for (auto& row : footingTableRows(plan))
                   t.push_back(std::move(row));
               return t;
           }())
        << '\n';
    if (!r.pairs.empty()) {
        std::vector<std::vector<std::string>> t{pairTableHeader()};
        for (auto& row : pairTableRows(plan))
            t.push_back(std::move(row));
        out << '\n' << alignedTable(t) << '\n';
    }
    if (!r.check.layerWise.footings.empty()) {
        std::vector<std::vector<std::string>> t{settlementCheckHeader()};
        for (auto& row : settlementCheckRows(plan))
            t.push_back(std::move(row));
        out << '\n' << alignedTable(t) << '\n';
    }
    for (const std::string& line : checkLines(plan))
        out << line << '\n';
}

void writePlanCsv(std::ostream& out, const PlanCalculation& plan) {
    const PlanResult& r = plan.result;
    for (std::size_t k = 0; k < r.footings.size(); ++k) {
        const PlanFooting& f = r.footings[k];
        const Calculation& run = plan.footings[k];
        writeCsvLine(out, std::vector<std::string>{footingHeading(f)});
        if (run.refused) {
            writeCsvLine(out, std::vector<std::string>{run.refusal});
        } else {
            for (const auto& line : planFootingTable(f, run))
                writeCsvLine(out, line);
            writeCsvLine(out, std::vector<std::string>{std::string(kTotalLabel), run.totalText});
        }
        const CodeMethodView& view = run.codeMethodView;
        writeCsvLine(out, std::vector<std::string>{std::string(kCodeMethodTitle)});
        if (!view.refusal.empty()) {
            writeCsvLine(out, std::vector<std::string>{view.refusal});
            continue;
        }
        writeCsvLine(out, view.header);
        for (const auto& row : view.rows)
            writeCsvLine(out, row);
        for (const std::string& line : codeMethodLines(view))
            writeCsvLine(out, std::vector<std::string>{line});
    }
    writeCsvLine(out, std::vector<std::string>{std::string(kPlanTitle)});
    writeCsvLine(out, footingTableHeader());
    for (const auto& row : footingTableRows(plan))
        writeCsvLine(out, row);
    if (!r.pairs.empty()) {
        writeCsvLine(out, pairTableHeader());
        for (const auto& row : pairTableRows(plan))
            writeCsvLine(out, row);
    }
    if (!r.check.layerWise.footings.empty()) {
        writeCsvLine(out, settlementCheckHeader());
        for (const auto& row : settlementCheckRows(plan))
            writeCsvLine(out, row);
    }
    for (const std::string& line : checkLines(plan))
        writeCsvLine(out, std::vector<std::string>{line});
}

const std::array<OutputFormatEntry, 4> kOutputFormats{{
    {OutputFormat::Table,
     "table",
     {"the result table for a terminal, then the total (default);",
      "with several files, each table under its file's name"},
     &writeTable,
     &writeTableOfFile,
     nullptr},
    {OutputFormat::Csv,
     "csv",
     {"the same as CSV (RFC 4180): header, rows, total; with", "several files, the summary as CSV"},
     &writeCsv,
     nullptr,
     &writeSummaryCsv},
    {OutputFormat::Json,
     "json",
     {"every figure of the run as one JSON object; with several",
      "files, one object per line with a \"file\" key (JSON Lines)"},
     &writeJson,
     nullptr,
     &writeJsonLines},
    {OutputFormat::Summary,
     "summary",
     {"one line per file: total, sublayers, messages, outcome", ""},
     nullptr,
     nullptr,
     &writeSummary},
}};

const OutputFormatEntry& outputFormat(OutputFormat format) {
    for (const OutputFormatEntry& entry : kOutputFormats) {
        if (entry.format == format)
            return entry;
    }
    return kOutputFormats.front();
}

const OutputFormatEntry* outputFormatNamed(std::string_view name) {
    for (const OutputFormatEntry& entry : kOutputFormats) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// The bearing check of each footing after the plan's tables: the title,
// then each footing's name and lines.
// The bearing check of each footing after the plan's tables: the title,
// then each footing's name and lines.
void writePlanBearing(std::ostream& out, const PlanCalculation& plan, bool csv) {
    if (plan.bearing.empty())
        return;
    std::vector<std::string> lines{std::string(kBearingTitle)};
    for (std::size_t k = 0; k < plan.bearing.size(); ++k) {
        lines.push_back("== " + plan.result.footings[k].name);
        const std::vector<std::string> footing = bearingLines(plan.bearing[k]);
        lines.insert(lines.end(), footing.begin(), footing.end());
    }
    if (!csv)
        out << '\n';
    for (const std::string& line : lines) {
        if (csv)
            writeCsvLine(out, std::vector<std::string>{line});
        else
            out << line << '\n';
    }
}

void writePlan(std::ostream& out, const PlanCalculation& plan, OutputFormat format,
               const std::optional<ConsolidationResult>& consolidation) {
    switch (format) {
    case OutputFormat::Json: {
        OutputJson json = planJson(plan);
        if (consolidation)
            json["consolidation"] = std::string(kConsolidationPlaceholder);
        out << spliceConsolidation(withBearing(dumped(json), planBearing(plan), 2),
                                   consolidation.has_value(), consolidation, true);
        break;
    }
    case OutputFormat::Csv:
        if (!plan.refused())
            writePlanCsv(out, plan);
        writePlanBearing(out, plan, true);
        break;
    default:
        if (!plan.refused())
            writePlanTable(out, plan);
        writePlanBearing(out, plan, false);
        break;
    }
}

void writeRun(std::ostream& out, const Calculation& run, OutputFormat format,
              bool codeMethodShown) {
    if (const auto write = outputFormat(format).writeOne)
        write(out, run, codeMethodShown);
}

} // namespace settlement::cli
