// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bearing_json.h"

#include "presentation/calculation/bearing_texts.h"

#include <nlohmann/json.hpp>

namespace settlement::cli {

namespace {

using Json = nlohmann::ordered_json;

// An empty optional becomes null and a present one becomes its number, so an absent figure still
// keeps its key.
Json optional(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// Every key of the object, null, in its order.
constexpr const char* kKeys[] = {"refused",
                                 "Fk",
                                 "FkFromLoad",
                                 "Mkx",
                                 "Mky",
                                 "l",
                                 "b",
                                 "width",
                                 "A",
                                 "d",
                                 "weightDepth",
                                 "hw",
                                 "Gk",
                                 "N",
                                 "pk",
                                 "eccentricity",
                                 "ex",
                                 "ey",
                                 "a",
                                 "pkmax",
                                 "pkmin",
                                 "bearingLayer",
                                 "method",
                                 "soilClass",
                                 "gamma",
                                 "gammaM",
                                 "bUsed",
                                 "fak",
                                 "etaB",
                                 "etaD",
                                 "widthTerm",
                                 "depthTerm",
                                 "phik",
                                 "ck",
                                 "Mb",
                                 "Md",
                                 "Mc",
                                 "sandRule",
                                 "MbTerm",
                                 "MdTerm",
                                 "McTerm",
                                 "fa",
                                 "checkAverage",
                                 "checkEdge",
                                 "softLayerRule",
                                 "softLayers",
                                 "verdict"};

// ordered_json keeps keys in insertion order. Once every key of kKeys is created here as null,
// later assignments only fill in values, so the key order always follows kKeys. A refused result
// still carries every key.
Json allNull() {
    Json json = Json::object();
    for (const char* key : kKeys)
        json[key] = nullptr;
    return json;
}

Json checkJson(const PressureCheck& c) {
    Json json = Json::object();
    json["value"] = c.value;
    json["limit"] = c.limit;
    json["ok"] = c.ok;
    return json;
}

// Both branches write the same keys in the same order: layer, refused, then the figures. A refused
// check has all its figures null, and an accepted check has refused null.
Json softLayerJson(const SoftLayerCheck& c) {
    Json json = Json::object();
    json["layer"] = c.layer;
    if (c.refused) {
        Json refused = Json::object();
        refused["kind"] = softLayerRefusalCode(*c.refused);
        refused["reason"] = softLayerRefusalReason(*c.refused, c.layer);
        json["refused"] = std::move(refused);
        for (const char* key :
             {"z", "zOverB", "Es1", "Es2", "EsFromCurve", "EsRatio", "ratioClamped", "theta", "pc",
              "pz", "pcz", "gammaM", "etaD", "fak", "faz", "sum", "ok"})
            json[key] = nullptr;
        return json;
    }
    json["refused"] = nullptr;
    json["z"] = c.z;
    json["zOverB"] = c.zOverB;
    json["Es1"] = c.es1;
    json["Es2"] = c.es2;
    json["EsFromCurve"] = c.esFromCurve;
    json["EsRatio"] = c.esRatio;
    // No clamp is written as null rather than as a code, so only an actual clamp shows a value.
    json["ratioClamped"] =
        c.ratioClamped == RatioClamp::None ? Json(nullptr) : Json(ratioClampCode(c.ratioClamped));
    json["theta"] = c.theta;
    json["pc"] = c.pc;
    json["pz"] = c.pz;
    json["pcz"] = c.pcz;
    json["gammaM"] = c.gammaM;
    json["etaD"] = c.etaD;
    json["fak"] = c.fak;
    json["faz"] = c.faz;
    json["sum"] = c.sum;
    json["ok"] = c.ok;
    return json;
}

// Every key written here already exists from allNull, so its place in the output follows kKeys and
// not the order of these lines.
void pressures(Json& json, const BearingResult& r) {
    json["Fk"] = r.fk;
    json["FkFromLoad"] = r.fkFromLoad;
    json["Mkx"] = r.mkx;
    json["Mky"] = r.mky;
    json["l"] = r.l;
    json["b"] = r.b;
    json["width"] = r.width;
    json["A"] = r.area;
    json["d"] = r.d;
    json["weightDepth"] = r.weightDepth;
    json["hw"] = r.hw;
    json["Gk"] = r.gk;
    json["N"] = r.n;
    json["pk"] = r.pk;
    json["eccentricity"] = eccentricityCode(r.eccentricity);
    json["ex"] = r.ex;
    json["ey"] = r.ey;
    json["a"] = optional(r.a);
    json["pkmax"] = r.pkmax;
    json["pkmin"] = r.pkmin;
}

// Figures that the chosen method does not produce are empty optionals and stay null, so either
// method leaves the same set of keys.
void capacity(Json& json, const BearingResult& r) {
    json["bearingLayer"] = r.bearingLayer;
    json["method"] = bearingMethodCode(r.method);
    json["soilClass"] = r.soilClass ? Json(*r.soilClass) : Json(nullptr);
    json["gamma"] = r.gamma;
    json["gammaM"] = optional(r.gammaM);
    json["bUsed"] = r.bUsed;
    json["fak"] = optional(r.fak);
    json["etaB"] = optional(r.etaB);
    json["etaD"] = optional(r.etaD);
    json["widthTerm"] = optional(r.widthTerm);
    json["depthTerm"] = optional(r.depthTerm);
    json["phik"] = optional(r.phik);
    json["ck"] = optional(r.ck);
    json["Mb"] = optional(r.mb);
    json["Md"] = optional(r.md);
    json["Mc"] = optional(r.mc);
    json["sandRule"] = r.sandRule ? Json(*r.sandRule) : Json(nullptr);
    json["MbTerm"] = optional(r.mbTerm);
    json["MdTerm"] = optional(r.mdTerm);
    json["McTerm"] = optional(r.mcTerm);
    json["fa"] = r.fa;
}

// On refusal only "refused" is filled in and every other key stays null. Otherwise "refused" stays
// null and the pressures, capacity, checks and soft layers are written in turn.
Json bearingJson(const BearingResult& r) {
    Json json = allNull();
    if (r.refused) {
        Json refused = Json::object();
        refused["kind"] = bearingRefusalCode(r.refused->kind);
        refused["layer"] = r.refused->layer ? Json(*r.refused->layer) : Json(nullptr);
        refused["reason"] = bearingRefusalReason(*r.refused);
        json["refused"] = std::move(refused);
        return json;
    }
    pressures(json, r);
    capacity(json, r);
    json["checkAverage"] = checkJson(r.checkAverage);
    json["checkEdge"] = r.checkEdge ? checkJson(*r.checkEdge) : Json(nullptr);
    // The value is "given" when softLayersGiven is set, and "auto" otherwise.
    json["softLayerRule"] = r.softLayersGiven ? "given" : "auto";
    Json soft = Json::array();
    for (const SoftLayerCheck& c : r.softLayers)
        soft.push_back(softLayerJson(c));
    json["softLayers"] = std::move(soft);
    json["verdict"] = r.verdict ? Json(*r.verdict) : Json(nullptr);
    return json;
}

} // namespace

// withBearing looks for the dumped form of this string, with its quotes and its control characters
// escaped. For example, k = 3 is found as the quoted text of \x02bearing 3\x02.
std::string bearingMark(std::size_t k) {
    // \x02, not the \x01 that marks a full double (withFullDoubles).
    return "\x02"
           "bearing " +
           std::to_string(k) + "\x02";
}

std::string bearingJsonText(const BearingResult& result, int indent, std::size_t margin) {
    // ensure_ascii is false, so non-ASCII text is written as it is. Invalid UTF-8 is replaced
    // rather than thrown on.
    std::string text = bearingJson(result).dump(indent, ' ', false, Json::error_handler_t::replace);
    const std::string blanks(margin, ' ');
    // The margin is inserted after each newline only, because the first line takes the mark's
    // place on a line that is already indented. With indent -1 there is no newline, so nothing is
    // inserted.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        text.insert(at + 1, blanks);
    return text;
}

std::string withBearing(std::string text, const std::vector<const BearingResult*>& results,
                        int indent) {
    // k is both the index into results and the number in the mark. A mark that is missing, or
    // whose result is null, is left in the text as it is.
    for (std::size_t k = 0; k < results.size(); ++k) {
        const std::string mark = Json(bearingMark(k)).dump();
        const std::size_t at = text.find(mark);
        if (at == std::string::npos || !results[k])
            continue;
        // The object's inner lines line up under the line that holds the key.
        const std::size_t lineStart = text.rfind('\n', at) + 1;
        // The margin is the leading blanks of the key's line. For example, a line starting with 4
        // blanks before "bearing" gives a margin of 4.
        const std::size_t margin = text.find_first_not_of(' ', lineStart) - lineStart;
        text.replace(at, mark.size(), bearingJsonText(*results[k], indent, margin));
    }
    return text;
}

} // namespace settlement::cli
