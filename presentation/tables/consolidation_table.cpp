// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/tables/consolidation_table.h"

#include "calc/consolidation_constants.h"
#include "presentation/texts/number_patterns.h"

#include <algorithm>
#include <array>

namespace settlement {
namespace {

using Kind = ConsolidationRefusalKind;

// Each refusal: its key, and its words ({N} the layer; {times}, {degrees}
// the most of each).
struct RefusalWording {
    // kind is matched by wordingOf, key is the JSON name, and words is the Chinese sentence with
    // its placeholders.
    Kind kind;
    std::string_view key;
    std::string_view words;
};

// One wording per refusal kind; consolidationRefusalKey and consolidationRefusalText both look a
// kind up here.
constexpr std::array<RefusalWording, 15> kRefusalWordings{{
    {Kind::Plan, "plan", "基础平面不作固结沉降计算"},
    {Kind::Time, "time", "时间t应为不小于0的有限数（年），且不多于{times}个"},
    {Kind::Degree, "degree", "固结度U应大于0且小于1（如0.9表示90%），且不多于{degrees}个"},
    {Kind::CvAndK, "cvAndK", "第{N}层同时给了固结系数cv和渗透系数k，只能给其中一个"},
    {Kind::Cv, "cv", "第{N}层的固结系数cv应为正数（m²/a）"},
    {Kind::K, "k", "第{N}层的渗透系数k应为正数（m/a）"},
    {Kind::NoDrainage, "noDrainage", "第{N}层顶面和底面均不排水，该层不会固结"},
    {Kind::Drainage, "drainage",
     "第{N}层的排水条件应为both（双面排水）、top（顶面排水）或bottom（底面排水）"},
    {Kind::U0, "u0", "第{N}层的初始超静孔隙水压力应同时给出顶面和底面的值，均不小于0且不全为0"},
    {Kind::NoLayer, "noLayer", "没有土层给出固结系数cv或渗透系数k"},
    {Kind::Method, "method", "本方法没有最终沉降量，不作固结沉降计算"},
    {Kind::Outside, "outside", "给了固结参数的土层都不在本方法的计算深度内"},
    {Kind::Stress, "stress", "第{N}层顶面、底面的初始超静孔隙水压力不全为非负或全为0"},
    {Kind::Settlement, "settlement", "第{N}层的最终沉降量不是正数，无法计算其固结"},
    {Kind::Modulus, "modulus", "第{N}层的压缩性不是正数，无法由渗透系数k求固结系数cv"},
}};

constexpr std::string_view kFinalSettlementNotPositive = "本方法的最终沉降量不是正数，无法计算固结";

// find_if's result is dereferenced without a check, so every kind passed in must have an entry in
// kRefusalWordings.
const RefusalWording& wordingOf(Kind kind) {
    return *std::find_if(kRefusalWordings.begin(), kRefusalWordings.end(),
                         [kind](const RefusalWording& w) { return w.kind == kind; });
}

// Replaces only the first occurrence of {name}; words without the mark come back unchanged.
std::string filledIn(std::string_view words, std::string_view name, const std::string& value) {
    std::string text(words);
    const std::string mark = "{" + std::string(name) + "}";
    if (const std::size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

std::string layerText(int layer) {
    return std::to_string(layer);
}

// Figures of the tables: lengths in cm steps, settlements to 0.01 mm, times
// and degrees to six significant digits.
std::string metres(double value) {
    return patterns::decimals(value, 2);
}
std::string millimetres(double value) {
    return patterns::decimals(value, 2);
}
std::string figure(double value) {
    return patterns::significant(value, 6);
}

// The header has nine columns, but a layer without consolidation parameters gets only five cells,
// the fifth reading 瞬时.
std::vector<std::vector<std::string>> layerRows(const MethodConsolidation& m) {
    std::vector<std::vector<std::string>> rows{{"土层", "顶面(m)", "底面(m)", "s∞(mm)", "排水",
                                                "Hdr(m)", "cv(m²/a)", "u0顶(kPa)", "u0底(kPa)"}};
    for (const ConsolidationLayer& layer : m.layers) {
        std::vector<std::string> row{layerText(layer.layer), metres(layer.top),
                                     metres(layer.bottom), millimetres(layer.sFinal)};
        if (const auto& c = layer.consolidation) {
            // These cells follow the header's order: drainage key, drainage path Hdr, cv, then u0
            // at the top and at the bottom.
            for (std::string cell : {std::string(drainageKey(c->drainage)), metres(c->drainagePath),
                                     figure(c->cv), figure(c->u0Top), figure(c->u0Bottom)})
                row.push_back(std::move(cell));
        } else {
            row.emplace_back("瞬时");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Notes are collected before the refusal check, so a refused block still carries them.
ConsolidationBlock blockOf(std::string_view title, const MethodConsolidation& m) {
    ConsolidationBlock block;
    block.title = title;
    for (const ConsolidationNote& note : m.notes)
        block.notes.push_back(consolidationNoteText(note));
    if (m.refused) {
        block.refusal = consolidationRefusalText(*m.refused);
        return block;
    }
    block.layers = layerRows(m);
    // The first row of each table is its header.
    block.atTimes = {{"t(a)", "s(t)(mm)", "U"}};
    for (const MethodAtTime& at : m.atTimes)
        block.atTimes.push_back({figure(at.t), millimetres(at.settlement), figure(at.degree)});
    block.degreeTimes = {{"U", "t(a)"}};
    for (const DegreeTime& d : m.degreeTimes)
        block.degreeTimes.push_back({figure(d.degree), figure(d.t)});
    // After the degrees asked for, a last row always gives the curve-end degree kCurveDegree with
    // t99.
    block.degreeTimes.push_back({figure(kCurveDegree), figure(m.t99)});
    return block;
}

} // namespace

std::string_view consolidationRefusalKey(ConsolidationRefusalKind kind) {
    return wordingOf(kind).key;
}

// Any drainage other than Top and Bottom is keyed "both".
std::string_view drainageKey(Drainage drainage) {
    switch (drainage) {
    case Drainage::Top:
        return "top";
    case Drainage::Bottom:
        return "bottom";
    default:
        return "both";
    }
}

// Any source other than Given is keyed "k".
std::string_view cvFromKey(CvFrom from) {
    return from == CvFrom::Given ? "given" : "k";
}

std::string_view consolidationNoteKey(ConsolidationNoteKind kind) {
    // Any note kind other than Outside is keyed "immediate".
    return kind == ConsolidationNoteKind::Outside ? "outside" : "immediate";
}

std::string consolidationRefusalText(const ConsolidationRefusal& refusal) {
    // A settlement refusal with layer 0 concerns the method's total rather than a layer, and gets
    // its own sentence.
    if (refusal.kind == Kind::Settlement && refusal.layer == 0)
        return std::string(kFinalSettlementNotPositive);
    // Each placeholder is filled in turn; a wording without a given mark passes through unchanged,
    // so all three fills run for every kind.
    std::string text = filledIn(wordingOf(refusal.kind).words, "N", layerText(refusal.layer));
    text = filledIn(text, "times", std::to_string(kMostTimes));
    return filledIn(text, "degrees", std::to_string(kMostDegrees));
}

std::string consolidationNoteText(const ConsolidationNote& note) {
    const std::string n = layerText(note.layer);
    if (note.kind == ConsolidationNoteKind::Outside)
        return "第" + n + "层不在本方法的计算深度内，其固结参数未用";
    return "第" + n + "层未给固结参数，其沉降按瞬时完成计";
}

// A refusal of the whole result replaces all blocks; otherwise there is a block for each method
// present, layer-wise first.
ConsolidationView consolidationView(const ConsolidationResult& result) {
    ConsolidationView view;
    if (result.refused) {
        view.refusal = consolidationRefusalText(*result.refused);
        return view;
    }
    if (result.layerWise)
        view.blocks.push_back(blockOf(kLayerWiseConsolidationTitle, *result.layerWise));
    if (result.codeMethod)
        view.blocks.push_back(blockOf(kCodeMethodConsolidationTitle, *result.codeMethod));
    return view;
}

double curveEndDegree() {
    return kCurveDegree;
}

} // namespace settlement
