// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/texts/bearing_window_texts.h"

#include "presentation/calculation/bearing_texts.h"
#include "presentation/texts/number_patterns.h"

namespace settlement {

namespace {

// Every figure in the window's lines and rows has two decimals; the few that need 3 or 4 call
// patterns::decimals directly.
std::string figure(double value) {
    return patterns::decimals(value, 2);
}

std::string met(bool ok) {
    return ok ? "满足" : "不满足";
}

// One check of §5.2.1 as a line: the value, "≤" when it passes and ">" when it fails, the limit,
// the verdict and the clause. For example, "pk = 180.00 kPa ≤ fa = 200.00 kPa，满足（5.2.1-1）".
std::string check(std::string_view value, std::string_view limit, const PressureCheck& c,
                  std::string_view clause) {
    return std::string(value) + " = " + figure(c.value) + " kPa " + (c.ok ? "≤ " : "> ") +
           std::string(limit) + " = " + figure(c.limit) + " kPa，" + met(c.ok) + "（" +
           std::string(clause) + "）";
}

std::string pressures(const BearingResult& r) {
    std::string line = "pk = (Fk + Gk)/A = (" + figure(r.fk) + " + " + figure(r.gk) + ")/" +
                       figure(r.area) + " = " + figure(r.pk) + " kPa";
    // The note tells the reader that Fk was taken from the settlement load, which is a
    // quasi-permanent combination rather than the standard one.
    if (r.fkFromLoad)
        line += "（Fk取沉降计算的荷载F，为准永久组合）";
    return line;
}

std::string edges(const BearingResult& r) {
    std::string line = "pkmax = " + figure(r.pkmax) + " kPa，pkmin = " + figure(r.pkmin) + " kPa";
    switch (r.eccentricity) {
    case Eccentricity::None:
        return line + "（轴心荷载）";
    case Eccentricity::Small:
        return line + "（ex = " + patterns::decimals(r.ex, 4) +
               " m，ey = " + patterns::decimals(r.ey, 4) + " m，5.2.2-2、5.2.2-3）";
    case Eccentricity::Large:
        // A missing a is printed as 0.0000.
        return line + "（a = " + patterns::decimals(r.a.value_or(0), 4) + " m，5.2.2-4）";
    case Eccentricity::Biaxial:
        // Biaxial leaves the switch, so it is given its words after the switch.
        break;
    }
    return line + "（双向偏心）";
}

std::string capacity(const BearingResult& r) {
    std::string head = "持力层" + layerWords(r.bearingLayer) + "，γ = " + figure(r.gamma) +
                       " kN/m³，γm = " + (r.gammaM ? figure(*r.gammaM) : std::string("—")) +
                       " kN/m³，b按 " + figure(r.bUsed) + " m 计";
    return head;
}

std::string fa(const BearingResult& r) {
    // Table524 lists fak and the width and depth terms of §5.2.4. Any other method prints the Mb,
    // Md and Mc terms of §5.2.5 with coefficients to 3 decimals. Any missing term prints as 0.00.
    if (r.method == BearingMethod::Table524)
        return "fa = fak + ηb·γ·(b−3) + ηd·γm·(d−0.5) = " + figure(r.fak.value_or(0)) + " + " +
               figure(r.widthTerm.value_or(0)) + " + " + figure(r.depthTerm.value_or(0)) + " = " +
               figure(r.fa) + " kPa（第5.2.4条，ηb = " + figure(r.etaB.value_or(0)) +
               "，ηd = " + figure(r.etaD.value_or(0)) + "）";
    return "fa = Mb·γ·b + Md·γm·d + Mc·ck = " + figure(r.mbTerm.value_or(0)) + " + " +
           figure(r.mdTerm.value_or(0)) + " + " + figure(r.mcTerm.value_or(0)) + " = " +
           figure(r.fa) + " kPa（第5.2.5条，φk = " + figure(r.phik.value_or(0)) +
           "°，Mb = " + patterns::decimals(r.mb.value_or(0), 3) +
           "，Md = " + patterns::decimals(r.md.value_or(0), 3) +
           "，Mc = " + patterns::decimals(r.mc.value_or(0), 3) + "）";
}

std::string verdict(const std::optional<bool>& v) {
    // An absent verdict gets its own line and does not count as a failure.
    if (!v)
        return "结论：有软弱下卧层未能验算，未作出结论";
    return *v ? "结论：地基承载力满足要求" : "结论：地基承载力不满足要求";
}

} // namespace

bool bearingColumnNeeded(std::string_view soilClass, BearingColumn column) {
    switch (column) {
    case BearingColumn::E:
    case BearingColumn::Il:
        return soilClass == "clay";
    case BearingColumn::AlphaW:
        return soilClass == "red-clay";
    case BearingColumn::RhoC:
        return soilClass == "silt";
    case BearingColumn::EtaB:
    case BearingColumn::EtaD:
        return soilClass == "other";
    // Layer, SoilClass, Fak, Phik and Ck are needed for every class. The class code is compared
    // exactly, so an unknown code needs only those five.
    default:
        return true;
    }
}

std::vector<std::string> bearingFigureLines(const BearingResult& r) {
    // The order is fixed: pressures, edges, capacity, fa and the average check. The edge check
    // follows only when one was made, and the verdict is always last, so there are six or seven
    // lines.
    std::vector<std::string> lines{pressures(r), edges(r), capacity(r), fa(r),
                                   check("pk", "fa", r.checkAverage, "5.2.1-1")};
    if (r.checkEdge)
        lines.push_back(check("pkmax", "1.2fa", *r.checkEdge, "5.2.1-2"));
    lines.push_back(verdict(r.verdict));
    return lines;
}

std::vector<std::vector<std::string>> softLayerRows(const BearingResult& r) {
    std::vector<std::vector<std::string>> rows;
    for (const SoftLayerCheck& c : r.softLayers) {
        // A refused layer gets a two-cell row, so its reason falls under the z column. Every other
        // row has nine cells, matching kSoftLayerColumns.
        if (c.refused) {
            rows.push_back({layerWords(c.layer), softLayerRefusalReason(*c.refused, c.layer)});
            continue;
        }
        rows.push_back({layerWords(c.layer), figure(c.z), patterns::decimals(c.zOverB, 3),
                        figure(c.es1) + "/" + figure(c.es2), figure(c.theta), figure(c.pz),
                        figure(c.pcz), figure(c.faz), met(c.ok)});
    }
    return rows;
}

} // namespace settlement
