// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/bearing_report.h"

#include "calc/bearing/bearing_input.h"
#include "presentation/calculation/bearing_texts.h"
#include "presentation/calculation/input_notes.h"
#include "presentation/report/bearing_picture.h"
#include "presentation/report/report_sections.h"
#include "presentation/texts/float_text.h"
#include "presentation/texts/number_patterns.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace settlement {

namespace {

// Radians per degree, so that std::tan can take θ, which is held in degrees.
constexpr double kDegree = 3.14159265358979323846 / 180;

std::string figure(double value) {
    return patterns::decimals(value, 2);
}

std::string met(bool ok) {
    return ok ? "满足" : "不满足";
}

// The table member is left empty, because a paragraph carries only its text.
void paragraph(std::vector<ReportBlock>& blocks, std::string text) {
    blocks.push_back({ReportBlock::Kind::Paragraph, std::move(text), {}});
}

// A text of the check and, where it does not read as itself, the value taken.
std::string usedText(const std::string& typed) {
    // The empty result is the signal to callers that there is nothing to note: a blank box, or a
    // text that reads as exactly its own value.
    if (typed.empty() || readsAsItself(typed))
        return {};
    // A text that bearingValue cannot read at all is reported as taken as 0.
    const double used = bearingValue(typed).value_or(0);
    // NaN and infinities get words of their own rather than a number.
    if (!std::isfinite(used))
        return "不是有限的数值";
    // The value is narrowed to Stored before it is printed, so the note shows the value as it is
    // kept, not the double that was read.
    return "按 " + float_text::shortest(static_cast<Stored>(used)) + " 计";
}

std::string typedAndUsed(const std::string& typed) {
    const std::string used = usedText(typed);
    // When there is a note it goes on a second line in brackets under the typed text; otherwise
    // the cell is just the typed text.
    return used.empty() ? typed : typed + "\n（" + used + "）";
}

// One row of the footing table: its label, the BearingTexts member it shows, and what the 计算采用
// column says when that member is blank.
struct FootingText {
    std::string_view name;
    std::string BearingTexts::*text;
    std::string_view unset; // what a blank text stands for
};

// This order gives both the rows of the footing table and the order of the misread lines.
constexpr std::array<FootingText, 4> kFootingTexts{{
    {"竖向荷载 Fk (kN)", &BearingTexts::fk, "取沉降计算的荷载 F"},
    {"力矩 Mkx (kN·m)", &BearingTexts::mkx, "0"},
    {"力矩 Mky (kN·m)", &BearingTexts::mky, "0"},
    {"计算 Gk 的深度 dG (m)", &BearingTexts::weightDepth, "取基础埋深 d"},
}};

struct LayerText {
    std::string_view name;
    std::string BearingLayerTexts::*text;
};

// The column order of the layer table; the part of each name before " (" also serves as the short
// name in misread lines.
constexpr std::array<LayerText, 9> kLayerTexts{{
    {"fak (kPa)", &BearingLayerTexts::fak},
    {"φk (°)", &BearingLayerTexts::phik},
    {"ck (kPa)", &BearingLayerTexts::ck},
    {"e", &BearingLayerTexts::e},
    {"IL", &BearingLayerTexts::il},
    {"αw", &BearingLayerTexts::alphaW},
    {"ρc (%)", &BearingLayerTexts::rhoC},
    {"ηb", &BearingLayerTexts::etaB},
    {"ηd", &BearingLayerTexts::etaD},
}};

std::string classText(const std::string& code) {
    if (code.empty())
        return {};
    const std::string_view name = soilClassName(code);
    // A code that soilClassName does not know is still shown, with a note under it; an empty code
    // leaves the cell empty.
    return name.empty() ? code + "\n（不是规定的类别）" : std::string(name);
}

std::string softLayersText(const BearingTexts& texts) {
    // There are three cases. No list means none was given and the layers are found by modulus. An
    // empty list means none was named. Otherwise the layers are joined with 、.
    if (!texts.softLayers)
        return "未指定（按压缩模量查找）";
    if (texts.softLayers->empty())
        return "指定为无";
    std::string text;
    for (const std::int64_t layer : *texts.softLayers)
        text += (text.empty() ? "" : "、") + layerWords(layer);
    return text;
}

// The check's own inputs, and each layer's that has any.
void inputs(const BearingTexts& texts, std::vector<ReportBlock>& blocks) {
    // Weights 4:3:3, with only the typed-input column marked numeric.
    ReportTable footing{{"项目", "输入", "计算采用"}, {4, 3, 3}, {},
                        {false, true, false},         {},        true};
    for (const FootingText& row : kFootingTexts) {
        const std::string& typed = texts.*row.text;
        footing.rows.push_back({std::string(row.name), typed,
                                typed.empty() ? std::string(row.unset) : usedText(typed)});
    }
    footing.rows.push_back(
        {"承载力特征值的确定方法", texts.method,
         texts.method.empty() ? "持力层有fak时按第5.2.4条，否则按第5.2.5条" : std::string()});
    footing.rows.push_back({"软弱下卧层", "", softLayersText(texts)});
    blocks.push_back({ReportBlock::Kind::Table, {}, std::move(footing)});

    ReportTable layers{{"土层", "土的类别"}, {3, 5}, {}, {false, false}, {}, true};
    // Each of the nine input columns is added with weight 3 and marked numeric, after the two
    // leading text columns.
    for (const LayerText& column : kLayerTexts) {
        layers.header.push_back(std::string(column.name));
        layers.weights.push_back(3);
        layers.numeric.push_back(true);
    }
    for (std::size_t i = 0; i < texts.layers.size(); ++i) {
        const BearingLayerTexts& layer = texts.layers[i];
        // Blank layers are skipped, but the label comes from the index. If layer 2 is blank, the
        // next row is still labelled as layer 3.
        if (layer.blank())
            continue;
        std::vector<std::string> row{layerWords(static_cast<std::int64_t>(i + 1)),
                                     classText(layer.soilClass)};
        for (const LayerText& column : kLayerTexts)
            row.push_back(typedAndUsed(layer.*column.text));
        layers.rows.push_back(std::move(row));
    }
    // With no layer inputs at all, no layer table is emitted.
    if (!layers.rows.empty())
        blocks.push_back({ReportBlock::Kind::Table, {}, std::move(layers)});
}

// The formulas as the program applies them, with their clauses.
void formulas(std::vector<ReportBlock>& blocks) {
    // Each element becomes one paragraph; adjacent string literals inside an element are joined
    // into one line.
    for (std::string line : {
             "荷载按正常使用极限状态下作用的标准组合（第3.0.5条）；Fk未给出时取沉降计算的荷载F"
             "（准永久组合）。Gk = A·(20·dG − 10·hw)，基础及其上土的平均重度取20 kN/m³，"
             "地下水位以下取10 kN/m³，hw为基底在地下水位以下的深度。",
             "轴心荷载：pk = (Fk + Gk)/A（5.2.2-1）。",
             "偏心荷载（e ≤ l/6）：pkmax = (Fk + Gk)/A + Mk/W（5.2.2-2），pkmin = (Fk + Gk)/A − "
             "Mk/W（5.2.2-3）；e > l/6：pkmax = 2(Fk + "
             "Gk)/(3la)（5.2.2-4），a为合力作用点至基础底面"
             "最大压力边缘的距离。",
             "pk ≤ fa（5.2.1-1），偏心荷载时还应 pkmax ≤ 1.2fa（5.2.1-2）。",
             "fa = fak + ηbγ(b − 3) + ηdγm(d − 0.5)（5.2.4），ηb、ηd按基底下土的类别查表5.2.4；"
             "b小于3 m按3 m、大于6 m按6 m取值，d ≤ 0.5 m时不作深度修正。",
             "fa = Mbγb + Mdγmd + Mcck（5.2.5），Mb、Md、Mc按φk查表5.2.5（表列之间按直线内插），"
             "b大于6 m按6 m取值，砂土小于3 m按3 m取值；只用于偏心距e ≤ 0.033倍基础底面边长。",
             "γ为基底以下一倍基础宽度（短边）范围内土的平均重度，γm为基底以上土的加权平均重度，"
             "地下水位以下均取有效重度。",
             "软弱下卧层：pz + pcz ≤ faz（5.2.7-1）；条形基础 pz = b(pk − pc)/(b + 2z·tanθ)"
             "（5.2.7-2），矩形基础 pz = lb(pk − pc)/((b + 2z·tanθ)(l + 2z·tanθ))（5.2.7-3）；"
             "θ为地基压力扩散线与垂直线的夹角，按Es1/Es2和z/b查表5.2.7（可内插；z/b < 0.25时"
             "取0°，z/b > 0.50时不变；Es1/Es2小于3按3、大于10按10查表）。faz为软弱下卧层顶面处"
             "经深度修正后的地基承载力特征值，只作深度修正，ηd按该层的类别。",
         })
        paragraph(blocks, std::move(line));
}

// A nonzero Mkx selects the x-moment form, with ey and side b; otherwise the y-moment form is
// used, with ex and side l. Biaxial leaves the switch and takes the two-moment sentence at the
// end.
std::string eccentricityText(const BearingResult& r) {
    const bool aboutX = r.mkx != 0;
    const std::string e = aboutX ? "ey = |Mkx|/(Fk + Gk)" : "ex = |Mky|/(Fk + Gk)";
    const double eValue = aboutX ? r.ey : r.ex;
    const std::string side = aboutX ? "b" : "l";
    switch (r.eccentricity) {
    // An empty text tells figures() to add no paragraph.
    case Eccentricity::None:
        return {};
    case Eccentricity::Small:
        return "单向偏心：" + e + " = " + patterns::decimals(eValue, 4) + " m ≤ " + side +
               "/6，pkmax = " + figure(r.pkmax) + " kPa，pkmin = " + figure(r.pkmin) +
               " kPa（5.2.2-2、5.2.2-3）。";
    case Eccentricity::Large:
        return "单向偏心：" + e + " = " + patterns::decimals(eValue, 4) + " m > " + side +
               "/6，a = " + side + "/2 − e = " + patterns::decimals(r.a.value_or(0), 4) +
               " m，pkmax = " + figure(r.pkmax) + " kPa，pkmin = 0（5.2.2-4）。";
    case Eccentricity::Biaxial:
        break;
    }
    return "双向偏心：pkmax = pk + |Mkx|/Wx + |Mky|/Wy = " + figure(r.pkmax) +
           " kPa，pkmin = " + figure(r.pkmin) + " kPa（Wx = lb²/6，Wy = bl²/6）。";
}

std::string capacityText(const BearingResult& r) {
    std::string text = "持力层为" + layerWords(r.bearingLayer);
    // The class name is added only when there is a class and soilClassName knows it.
    if (r.soilClass && !soilClassName(*r.soilClass).empty())
        text += "（" + std::string(soilClassName(*r.soilClass)) + "）";
    text += "，γ = " + figure(r.gamma) + " kN/m³，γm = " +
            (r.gammaM ? figure(*r.gammaM) + " kN/m³" : std::string("—（d = 0）")) +
            "，b = " + figure(r.width) + " m 按 " + figure(r.bUsed) + " m 计。";
    // Only Table524 prints the 5.2.4 terms; every other method is printed with the 5.2.5 terms.
    // Missing optional values show as 0.
    if (r.method == BearingMethod::Table524)
        return text + "按第5.2.4条：fak = " + figure(r.fak.value_or(0)) +
               " kPa，ηb = " + figure(r.etaB.value_or(0)) + "，ηd = " + figure(r.etaD.value_or(0)) +
               "（表5.2.4），fa = " + figure(r.fak.value_or(0)) + " + " +
               figure(r.widthTerm.value_or(0)) + " + " + figure(r.depthTerm.value_or(0)) + " = " +
               figure(r.fa) + " kPa。";
    return text + "按第5.2.5条：φk = " + figure(r.phik.value_or(0)) +
           "°，ck = " + figure(r.ck.value_or(0)) +
           " kPa，Mb = " + patterns::decimals(r.mb.value_or(0), 3) +
           "，Md = " + patterns::decimals(r.md.value_or(0), 3) +
           "，Mc = " + patterns::decimals(r.mc.value_or(0), 3) +
           "（表5.2.5），fa = " + figure(r.mbTerm.value_or(0)) + " + " +
           figure(r.mdTerm.value_or(0)) + " + " + figure(r.mcTerm.value_or(0)) + " = " +
           figure(r.fa) + " kPa。";
}

std::string checkText(std::string_view value, std::string_view limit, const PressureCheck& c,
                      std::string_view formula) {
    // For example, value 165.76 and limit 180 with ok set give "pk = 165.76 kPa ≤ fa = 180.00
    // kPa，满足（5.2.1-1）。".
    return std::string(value) + " = " + figure(c.value) + " kPa " + (c.ok ? "≤" : ">") + " " +
           std::string(limit) + " = " + figure(c.limit) + " kPa，" + met(c.ok) + "（" +
           std::string(formula) + "）。";
}

// The soft layers checked, one row each, with the widths the pressure
// spreads to at their tops.
void softLayers(const BearingResult& r, std::vector<ReportBlock>& blocks) {
    if (r.softLayers.empty()) {
        // An empty list has two causes, and the paragraph tells them apart: the layers were given
        // as none, or no layer below was softer.
        paragraph(blocks, r.softLayersGiven
                              ? "软弱下卧层：指定为无，不验算。"
                              : "软弱下卧层：持力层以下没有压缩模量小于持力层的土层，不验算。");
        return;
    }
    std::string head = std::string("软弱下卧层（") +
                       (r.softLayersGiven ? "按指定" : "持力层以下压缩模量小于持力层的土层") + "）";
    // pc goes in the heading from the first layer that was not refused; if every layer was
    // refused, the heading has no pc.
    for (const SoftLayerCheck& c : r.softLayers) {
        if (!c.refused) {
            head += "，基底处土的自重应力 pc = " + figure(c.pc) + " kPa";
            break;
        }
    }
    paragraph(blocks, head + "：");
    ReportTable table{{"土层", "z\n(m)", "z/b", "Es1/Es2\n(MPa)", "θ\n(°)", "b+2z·tanθ\n(m)",
                       "l+2z·tanθ\n(m)", "pz\n(kPa)", "pcz\n(kPa)", "pz+pcz\n(kPa)", "faz\n(kPa)",
                       "验算"},
                      {3, 3, 3, 4, 3, 4, 4, 3, 3, 3, 3, 3},
                      {},
                      {false, true, true, true, true, true, true, true, true, true, true, false},
                      {},
                      true};
    for (const SoftLayerCheck& c : r.softLayers) {
        // A refused layer gets a paragraph of reasons. Because the table is pushed only after this
        // loop, these paragraphs come before it.
        if (c.refused) {
            paragraph(blocks, softLayerRefusalReason(*c.refused, c.layer));
            continue;
        }
        // For example, z = 1.6 m and θ = 24.47° give tanθ ≈ 0.455 and a spread ≈ 1.46 m. With b =
        // 2.8 m, the width is 4.26 m.
        const double spread = 2 * c.z * std::tan(c.theta * kDegree);
        std::string ratio = figure(c.es1) + "/" + figure(c.es2);
        // The ratio cell notes when the table was read at 3 or at 10 instead of at the ratio
        // itself.
        if (c.ratioClamped == RatioClamp::Below3)
            ratio += "\n（按3查表）";
        else if (c.ratioClamped == RatioClamp::Above10)
            ratio += "\n（按10查表）";
        table.rows.push_back({layerWords(c.layer), figure(c.z), patterns::decimals(c.zOverB, 3),
                              ratio, figure(c.theta), figure(r.b + spread), figure(r.l + spread),
                              figure(c.pz), figure(c.pcz), figure(c.sum), figure(c.faz),
                              met(c.ok)});
    }
    // No table is emitted when every soft layer was refused.
    if (!table.rows.empty())
        blocks.push_back({ReportBlock::Kind::Table, {}, std::move(table)});
    for (const SoftLayerCheck& c : r.softLayers) {
        // Shows faz for each checked layer, using the depth of the layer's top from the ground, z
        // + d.
        if (!c.refused)
            paragraph(blocks, layerWords(c.layer) + "：faz = " + figure(c.fak) + " + " +
                                  figure(c.etaD) + "×" + figure(c.gammaM) + "×(" +
                                  figure(c.z + r.d) + " − 0.5) = " + figure(c.faz) + " kPa（γm = " +
                                  figure(c.gammaM) + " kN/m³，该层顶面以上土的加权平均重度）。");
    }
}

std::string verdictText(const std::optional<bool>& verdict) {
    // No verdict means some soft layer could not be checked, so no conclusion is stated.
    if (!verdict)
        return "地基承载力：有软弱下卧层未能验算，未作出结论";
    return *verdict ? "地基承载力满足要求" : "地基承载力不满足要求";
}

void figures(const BearingResult& r, std::vector<ReportBlock>& blocks) {
    paragraph(blocks, "本次验算：Fk = " + figure(r.fk) + " kN" +
                          (r.fkFromLoad ? "（未给出，取沉降计算的荷载，为准永久组合）" : "") +
                          "，Mkx = " + figure(r.mkx) + " kN·m，Mky = " + figure(r.mky) +
                          " kN·m；A = l·b = " + figure(r.l) + "×" + figure(r.b) + " = " +
                          figure(r.area) + " m²，dG = " + figure(r.weightDepth) +
                          " m，hw = " + figure(r.hw) + " m，Gk = " + figure(r.gk) +
                          " kN，pk = " + figure(r.pk) + " kPa。");
    if (const std::string eccentric = eccentricityText(r); !eccentric.empty())
        paragraph(blocks, eccentric);
    paragraph(blocks, capacityText(r));
    paragraph(blocks, checkText("pk", "fa", r.checkAverage, "5.2.1-1"));
    // The edge check appears only when the result carries one.
    if (r.checkEdge)
        paragraph(blocks, checkText("pkmax", "1.2fa", *r.checkEdge, "5.2.1-2"));
    softLayers(r, blocks);
    // The picture with its caption under it.
    blocks.push_back({ReportBlock::Kind::BearingPicture, {}, {}, false});
    ReportBlock caption{ReportBlock::Kind::Paragraph,
                        "图2 " + std::string(kBearingPictureCaption) +
                            "（沿基础宽度b的剖面，尺寸按比例）",
                        {},
                        true};
    blocks.push_back(std::move(caption));
    paragraph(blocks, "验算结论：" + verdictText(r.verdict) + "。");
}

} // namespace

// Lists each input whose value differs from its text. The name is cut at " (", so "竖向荷载 Fk (kN)"
// becomes "竖向荷载 Fk"; a name without " (" is kept whole.
std::vector<std::string> bearingMisreadLines(const BearingTexts& texts) {
    std::vector<std::string> lines;
    const auto note = [&lines](std::string name, const std::string& typed) {
        if (const std::string used = usedText(typed); !used.empty())
            lines.push_back(name + "输入“" + typed + "”，" + used);
    };
    for (const FootingText& row : kFootingTexts)
        note(std::string(row.name.substr(0, row.name.find(" ("))), texts.*row.text);
    for (std::size_t i = 0; i < texts.layers.size(); ++i) {
        for (const LayerText& column : kLayerTexts)
            note(layerWords(static_cast<std::int64_t>(i + 1)) + " " +
                     std::string(column.name.substr(0, column.name.find(" ("))),
                 texts.layers[i].*column.text);
    }
    return lines;
}

// Returns false and adds nothing when there is no check. A refused check still gets its heading,
// inputs, misread lines and formulas, then the reason, and returns true.
bool appendBearingSection(const Calculation& run, std::vector<ReportBlock>& blocks) {
    if (!run.bearing)
        return false;
    blocks.push_back({ReportBlock::Kind::Heading, sectionHeading(blocks, kBearingSectionName), {}});
    inputs(run.bearingTexts, blocks);
    for (const std::string& line : bearingMisreadLines(run.bearingTexts))
        paragraph(blocks, line + "。");
    formulas(blocks);
    if (run.bearing->refused) {
        paragraph(blocks, "不能验算：" + bearingRefusalReason(*run.bearing->refused));
        return true;
    }
    figures(*run.bearing, blocks);
    return true;
}

// Expects run.bearing to be set, since it is dereferenced. Any misread text, in either the
// settlement inputs or the bearing inputs, withholds the verdict.
std::string bearingConclusionLine(const Calculation& run, std::string_view section) {
    const std::string see = "（见" + std::string(section) + "）。";
    const BearingResult& r = *run.bearing;
    if (r.refused)
        return "地基承载力未能验算：" + bearingRefusalReason(*r.refused);
    const std::size_t misread =
        run.misreadLines.size() + bearingMisreadLines(run.bearingTexts).size();
    if (misread > 0)
        return misreadCount(misread) + "，地基承载力验算暂不作出结论，应核对输入后重新计算" + see;
    return "按GB 50007-2011第5.2节验算，" + verdictText(r.verdict) + see;
}

// Numbers the headings in order from the first. A heading without 、 still uses up a numeral. Each
// changed numeral is then replaced where it follows 见 in paragraphs after the section at from.
void renumberSections(std::vector<ReportBlock>& blocks, std::size_t from) {
    std::vector<std::pair<std::string, std::string>> renamed; // old numeral, new
    std::size_t index = 0;
    for (ReportBlock& block : blocks) {
        if (block.kind != ReportBlock::Kind::Heading)
            continue;
        const std::size_t mark = block.text.find("、");
        const std::string numeral = sectionNumeral(index++);
        // A heading already carrying its numeral is left alone and records no rename.
        if (mark == std::string::npos || block.text.compare(0, mark, numeral) == 0)
            continue;
        renamed.emplace_back(block.text.substr(0, mark), numeral);
        block.text.replace(0, mark, numeral);
    }
    // The longest numeral first: "十一" before "十".
    std::sort(renamed.begin(), renamed.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    const std::string see = "见";
    // Only paragraphs after the section are changed, so the earlier text keeps its numerals.
    for (std::size_t i = from + 1; i < blocks.size(); ++i) {
        std::string& text = blocks[i].text;
        if (blocks[i].kind != ReportBlock::Kind::Paragraph)
            continue;
        for (std::size_t at = text.find(see); at != std::string::npos;
             at = text.find(see, at + see.size())) {
            // Only the first matching rename is applied at each 见, so a replaced numeral is not
            // renamed a second time.
            for (const auto& [before, after] : renamed) {
                if (text.compare(at + see.size(), before.size(), before) == 0) {
                    text.replace(at + see.size(), before.size(), after);
                    break;
                }
            }
        }
    }
}

void concludeBearing(const Calculation& run, std::size_t sectionAt,
                     std::vector<ReportBlock>& blocks) {
    // Renumbering comes first, so that the section heading read below already has its final
    // numeral.
    renumberSections(blocks, sectionAt);
    // The check is made before the settlement: its line opens the conclusion.
    std::size_t conclusionAt = blocks.size();
    // Walks back to just after the last heading, so the line becomes the first block of the last
    // section. With no heading, it goes at the start.
    while (conclusionAt > 0 && blocks[conclusionAt - 1].kind != ReportBlock::Kind::Heading)
        --conclusionAt;
    // The numeral is the heading text before 、; a heading without 、 is taken whole.
    const std::string section = blocks[sectionAt].text.substr(0, blocks[sectionAt].text.find("、"));
    blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(conclusionAt),
                  {ReportBlock::Kind::Paragraph, bearingConclusionLine(run, section), {}});
}

std::string withBearingScope(std::string sentence, std::string_view section) {
    // Removes only the first occurrence of each phrase, then names the section at the end.
    for (const std::string_view words : {"地基承载力验算、", "地基承载力验算和"}) {
        if (const std::size_t at = sentence.find(words); at != std::string::npos)
            sentence.erase(at, words.size());
    }
    return sentence + "地基承载力验算见" + std::string(section) + "。";
}

} // namespace settlement
