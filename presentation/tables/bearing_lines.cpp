// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/tables/bearing_lines.h"

#include "presentation/calculation/bearing_texts.h"
#include "presentation/texts/number_patterns.h"

namespace settlement {

namespace {

// Every force and pressure in these lines goes through here, so each figure shows exactly two
// decimals.
std::string figure(double value) {
    return patterns::decimals(value, 2);
}

std::string met(bool ok) {
    return ok ? "满足" : "不满足";
}

// "pk = 165.76 kPa ≤ fa = 194.30 kPa，满足".
std::string checkLine(std::string_view value, std::string_view limit, const PressureCheck& c) {
    // The sign comes from c.ok, not from comparing the two figures: a passing check prints "≤" and
    // a failing one ">", whatever the rounded numbers look like.
    return std::string(value) + " = " + figure(c.value) + " kPa " + (c.ok ? "≤" : ">") + " " +
           std::string(limit) + " = " + figure(c.limit) + " kPa，" + met(c.ok);
}

std::string softLayerLine(const SoftLayerCheck& c) {
    if (c.refused) // the reason names the layer
        return "软弱下卧层：" + softLayerRefusalReason(*c.refused, c.layer);
    // A checked layer's line names the layer, then z, θ, pz and pcz, their sum against faz, and
    // the verdict taken from c.ok.
    const std::string head = "软弱下卧层" + layerWords(c.layer) + "：";
    return head + "z = " + figure(c.z) + " m，θ = " + figure(c.theta) + "°，pz = " + figure(c.pz) +
           " kPa，pcz = " + figure(c.pcz) + " kPa，pz + pcz = " + figure(c.sum) + " kPa " +
           (c.ok ? "≤" : ">") + " faz = " + figure(c.faz) + " kPa，" + met(c.ok);
}

std::string verdictLine(const std::optional<bool>& verdict) {
    // An empty verdict means some soft layer could not be checked, so no overall yes or no is
    // printed.
    if (!verdict)
        return "结论：有软弱下卧层未能验算";
    return *verdict ? "结论：地基承载力满足要求" : "结论：地基承载力不满足要求";
}

} // namespace

std::vector<std::string> bearingLines(const BearingResult& r) {
    // A refused check yields a single line with the reason and nothing more.
    if (r.refused)
        return {"不能验算：" + bearingRefusalReason(*r.refused)};
    std::vector<std::string> lines;
    // When fkFromLoad is set, Fk is marked as taken from the settlement calculation's load rather
    // than given.
    lines.push_back("Fk = " + figure(r.fk) + " kN" +
                    (r.fkFromLoad ? "（未给出，取沉降计算的荷载，为准永久组合）" : "") +
                    "，Gk = " + figure(r.gk) + " kN，pk = " + figure(r.pk) + " kPa");
    // pkmax and pkmin are printed only when there is some eccentricity; a centred load shows pk
    // alone.
    if (r.eccentricity != Eccentricity::None)
        lines.push_back("pkmax = " + figure(r.pkmax) + " kPa，pkmin = " + figure(r.pkmin) + " kPa");
    lines.push_back("持力层" + layerWords(r.bearingLayer) + "，按第" +
                    std::string(bearingMethodCode(r.method)) + "条 fa = " + figure(r.fa) + " kPa");
    lines.push_back(checkLine("pk", "fa", r.checkAverage));
    // The edge check against 1.2fa is printed only when the result carries one.
    if (r.checkEdge)
        lines.push_back(checkLine("pkmax", "1.2fa", *r.checkEdge));
    for (const SoftLayerCheck& c : r.softLayers)
        lines.push_back(softLayerLine(c));
    lines.push_back(verdictLine(r.verdict));
    return lines;
}

} // namespace settlement
