// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/consolidation_report.h"

#include "presentation/tables/consolidation_table.h"
#include "presentation/texts/number_patterns.h"

#include <algorithm>

namespace settlement {
namespace {

ReportBlock paragraphOf(std::string text) {
    return {ReportBlock::Kind::Paragraph, std::move(text), {}};
}

// Depths and thicknesses to the centimetre, settlements to 0.01 mm, every
// other figure to six significant digits, as the tables of the program.
std::string metres(double value) {
    return patterns::decimals(value, 2);
}
std::string millimetres(double value) {
    return patterns::decimals(value, 2);
}
std::string figure(double value) {
    return patterns::significant(value, 6);
}

// Any value other than Top or Bottom reads as two-way drainage (双面).
std::string drainageWords(Drainage drainage) {
    switch (drainage) {
    case Drainage::Top:
        return "单面向上";
    case Drainage::Bottom:
        return "单面向下";
    default:
        return "双面";
    }
}

// The method's words: 分层总和法 or 规范法.
std::string methodTitle(std::string_view blockTitle) {
    // The text between the first full-width opening bracket and the last full-width closing one: a
    // title "沉降（规范法）" gives "规范法". Without either bracket, the whole title is kept.
    std::string title(blockTitle);
    const std::string open = "（";
    const std::size_t at = title.find(open);
    const std::size_t close = title.rfind("）");
    if (at == std::string::npos || close == std::string::npos)
        return title;
    return title.substr(at + open.size(), close - at - open.size());
}

// Each stored value in its shortest written form, in the order given.
std::vector<std::string> listed(const std::vector<Stored>& values) {
    std::vector<std::string> texts;
    for (const Stored value : values)
        texts.push_back(patterns::shortest(value));
    return texts;
}

// Values are joined by the Chinese enumeration comma. An empty list reads 无, so the sentence of
// times and degrees never has a blank.
std::string joined(const std::vector<std::string>& texts) {
    std::string text;
    for (const std::string& t : texts)
        text += (text.empty() ? "" : "、") + t;
    return text.empty() ? "无" : text;
}

// Five fixed paragraphs, the same for every calculation: they state the formulas, not this
// calculation's values.
void formulas(std::vector<ReportBlock>& blocks) {
    for (const char* line : {
             "按太沙基一维固结理论，将分层总和法和规范法的最终沉降量按土层分配于时间t（年）："
             "给了固结系数cv或渗透系数k的土层在t时的沉降为U·s∞，s∞为该层在本方法中的最终沉降量；"
             "其余土层的沉降按瞬时完成计。总沉降s(t)为各层之和，总固结度U = s(t)/s∞总。",
             "时间因数Tv = cv·t/H²，H为排水距离Hdr：双面排水取土层厚度的一半，单面排水取土层厚度。"
             "初始超静孔隙水压力u0在土层顶面、底面之间按直线分布，取本方法在该两面的附加应力σz。",
             "单面排水线性分布：U = 1 − Σ cm·exp(−M²·Tv)，M = (2m + 1)π/2，"
             "cm = 4[wd/M² + (wu − wd)(−1)^m/M³]，m = 0, 1, 2, …；wd、wu为排水面、不排水面的u0"
             "各占两面之和的比例，α = u0排水面/u0不排水面。Tv < 0.001时U = 4wd·√(Tv/π) + "
             "2(wu − wd)·Tv。",
             "双面排水：U = 1 − Σ 2/M²·exp(−M²·Tv)，u0按直线分布时与其形状无关。",
             "由渗透系数k求固结系数：cv = k(1 + e1)/(a·γw) = k·Es/γw，γw = 10 kN/m³；"
             "mv = s∞′/A为该层按本方法的沉降（未乘ψs）与其附加应力面积之比，Es = 1/mv，"
             "a = mv(1 + e1)（规范法不给e1和a，cv = k·Es/γw）。",
         })
        blocks.push_back(paragraphOf(line));
}

// Each layer with a share, as used.
ReportTable layerTable(const MethodConsolidation& m) {
    // Twelve columns. cv gets weight 4 and every other column 3, so over the 170 mm body cv is
    // about 18.4 mm wide and each other column about 13.8 mm. The layer name and the drainage
    // words are text; the rest are figures.
    ReportTable table{{"土层", "顶面\n(m)", "底面\n(m)", "s∞\n(mm)", "排水", "Hdr\n(m)",
                       "u0顶\n(kPa)", "u0底\n(kPa)", "α", "cv\n(m²/a)", "k\n(m/a)", "Es\n(MPa)"},
                      {3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 3, 3},
                      {},
                      {},
                      {},
                      true};
    table.numeric.assign(table.header.size(), true);
    table.numeric[0] = false;
    table.numeric[4] = false;
    for (const ConsolidationLayer& layer : m.layers) {
        std::vector<std::string> row{"第" + std::to_string(layer.layer) + "层", metres(layer.top),
                                     metres(layer.bottom), millimetres(layer.sFinal)};
        // A consolidating layer fills the eight remaining columns in header order; α and k are
        // optional and show a dash when absent.
        if (const auto& c = layer.consolidation) {
            for (std::string cell :
                 {drainageWords(c->drainage), metres(c->drainagePath), figure(c->u0Top),
                  figure(c->u0Bottom), c->alpha ? figure(*c->alpha) : std::string("—"),
                  figure(c->cv), c->k ? figure(*c->k) : std::string("—"), figure(c->es)})
                row.push_back(std::move(cell));
        } else {
            // A layer without consolidation data settles at once: 瞬时 goes under 排水, and the
            // remaining seven columns are padded with dashes up to the header's twelve.
            row.emplace_back("瞬时");
            row.resize(table.header.size(), "—");
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// At the times asked for: Tv and U of every consolidating layer, s(t) and U of
// the total.
ReportTable timeTable(const MethodConsolidation& m) {
    // The header grows with the consolidating layers: one t column, a Tv and a U column per such
    // layer, then s(t) and U. Two timed layers give seven columns.
    ReportTable table;
    table.header = {"t\n(a)"};
    std::vector<const ConsolidationLayer*> timed;
    for (const ConsolidationLayer& layer : m.layers) {
        if (!layer.consolidation)
            continue;
        timed.push_back(&layer);
        const std::string n = "第" + std::to_string(layer.layer) + "层\n";
        table.header.push_back(n + "Tv");
        table.header.push_back(n + "U");
    }
    table.header.push_back("s(t)\n(mm)");
    table.header.push_back("U");
    table.weights.assign(table.header.size(), 3);
    table.numeric.assign(table.header.size(), true);
    // Rows follow m.atTimes. Each timed layer's atTimes must hold an entry for every index i,
    // because at() throws std::out_of_range otherwise.
    for (std::size_t i = 0; i < m.atTimes.size(); ++i) {
        std::vector<std::string> row{figure(m.atTimes[i].t)};
        for (const ConsolidationLayer* layer : timed) {
            const LayerAtTime& at = layer->atTimes.at(i);
            // A missing time factor shows a dash, while that layer's U is still printed.
            row.push_back(at.timeFactor ? figure(*at.timeFactor) : std::string("—"));
            row.push_back(figure(at.degree));
        }
        row.push_back(millimetres(m.atTimes[i].settlement));
        row.push_back(figure(m.atTimes[i].degree));
        table.rows.push_back(std::move(row));
    }
    return table;
}

void methodPart(std::string_view title, const MethodConsolidation& m,
                std::vector<ReportBlock>& blocks) {
    // A refused method gets one line. Otherwise the section shows the totals, the layer table, the
    // time table only when times were asked for, one line per degree asked and t99. Notes follow
    // in both cases.
    const std::string name = methodTitle(title);
    if (m.refused) {
        blocks.push_back(paragraphOf(name + "：不计算：" + consolidationRefusalText(*m.refused)));
    } else {
        blocks.push_back(paragraphOf(name + "：最终沉降量s∞总 = " + millimetres(m.sFinal) +
                                     " mm，其中固结土层 " + millimetres(m.sConsolidating) +
                                     " mm，瞬时完成 " + millimetres(m.sImmediate) + " mm。"));
        blocks.push_back({ReportBlock::Kind::Table, {}, layerTable(m)});
        if (!m.atTimes.empty())
            blocks.push_back({ReportBlock::Kind::Table, {}, timeTable(m)});
        for (const DegreeTime& d : m.degreeTimes)
            blocks.push_back(paragraphOf("总固结度达到U = " + figure(d.degree) +
                                         "的时间：t = " + figure(d.t) + " a。"));
        // The U written here is whatever curveEndDegree() returns, while the time shown beside it
        // is always m.t99.
        blocks.push_back(paragraphOf("总固结度达到U = " + figure(curveEndDegree()) +
                                     "的时间：t99 = " + figure(m.t99) + " a。"));
    }
    for (const ConsolidationNote& note : m.notes)
        blocks.push_back(paragraphOf("注：" + consolidationNoteText(note) + "。"));
}

// The s–t curve with its caption under it, numbered after the figures before
// it (the 计算简图 and the bearing check's picture), when a method was timed.
void curve(const ConsolidationResult& result, std::vector<ReportBlock>& blocks) {
    // The curve appears only when at least one method is present and not refused; otherwise
    // neither the picture block nor its caption is added.
    const bool timed = (result.layerWise && !result.layerWise->refused) ||
                       (result.codeMethod && !result.codeMethod->refused);
    if (!timed)
        return;
    // The caption's number counts the sketch and bearing-picture blocks appended so far: with one
    // of each before it, the caption reads 图3.
    const auto figuresBefore =
        std::count_if(blocks.begin(), blocks.end(), [](const ReportBlock& b) {
            return b.kind == ReportBlock::Kind::Sketch ||
                   b.kind == ReportBlock::Kind::BearingPicture;
        });
    blocks.push_back({ReportBlock::Kind::SettlementTimeCurve, {}, {}, false});
    ReportBlock caption = paragraphOf("图" + std::to_string(figuresBefore + 1) + " " +
                                      std::string(kSettlementTimeCurveCaption) +
                                      "（实线为沉降s(t)，圆点为所求时间的沉降，虚线为最终沉降量）");
    // Marked as kept with the curve block, so keptWithNext ties the picture to its caption in the
    // document writers.
    caption.keepWithPrevious = true;
    blocks.push_back(std::move(caption));
}

} // namespace

bool appendConsolidationSection(const Calculation& calculation, std::vector<ReportBlock>& blocks) {
    // A missing result, or one refused as a whole, adds nothing and returns false. A refusal of
    // one method is reported inside that method's part instead.
    if (!calculation.consolidation || calculation.consolidation->refused)
        return false;
    const ConsolidationResult& result = *calculation.consolidation;
    blocks.push_back(
        {ReportBlock::Kind::Heading, sectionHeading(blocks, kConsolidationSectionName), {}});
    formulas(blocks);
    // The times and degrees asked for, stated once before either method's part.
    blocks.push_back(paragraphOf("计算时间t（a）：" + joined(listed(result.times)) +
                                 "；所求固结度U：" + joined(listed(result.degrees)) + "。"));
    if (result.layerWise)
        methodPart(kLayerWiseConsolidationTitle, *result.layerWise, blocks);
    if (result.codeMethod)
        methodPart(kCodeMethodConsolidationTitle, *result.codeMethod, blocks);
    // Last, after both methods' parts, so the curve closes the section.
    curve(result, blocks);
    return true;
}

} // namespace settlement
