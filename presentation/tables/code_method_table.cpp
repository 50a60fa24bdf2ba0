// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/tables/code_method_table.h"

#include "presentation/calculation/input_notes.h"
#include "presentation/texts/float_text.h"
#include "presentation/texts/number_patterns.h"

#include "calc/code_method_constants.h"

#include <array>
#include <cmath>
#include <optional>

namespace settlement {
namespace {

// A double with a fixed number of decimals; a value that rounds to zero shows
// no minus sign.
std::string fixed(double value, int decimals) {
    // Non-finite values are spelled out as NaN, ∞ or -∞ and never reach patterns::decimals.
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value > 0 ? "∞" : "-∞");
    std::string text = patterns::decimals(value, decimals);
    // A text made only of '-', '0' and '.' is a negative value that rounded to zero, so "-0.00"
    // from a tiny negative becomes "0.00".
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

// kNone fills a cell with no value; kGiven is appended to a figure the user typed.
constexpr std::string_view kNone = "—";
constexpr std::string_view kGiven = "（给定）";

// The columns of the table, with their decimals (the layer column has none).
struct CodeMethodColumn {
    std::string_view header;
    // weight is the column's share of the table's width; decimals is how many places its figures
    // show.
    int weight;
    int decimals;
};
// The order of these fourteen entries must match the Column enum below, which indexes both this
// array and Cells.
constexpr std::array<CodeMethodColumn, 14> kColumns{{
    {"土层", 2, 0},
    {"z (m)", 3, 2},
    {"l/b", 2, 2},
    {"z/(b/2)", 3, 2},
    {"ᾱ", 3, 4},
    {"zᾱ (m)", 3, 4},
    {"zᵢᾱᵢ − zᵢ₋₁ᾱᵢ₋₁ (m)", 5, 4},
    {"p1 (kPa)", 3, 2},
    {"p2 (kPa)", 3, 2},
    {"e1", 3, 3},
    {"e2", 3, 3},
    {"Es (MPa)", 4, 2},
    {"Δs' (mm)", 3, 2},
    {"ΣΔs' (mm)", 3, 2},
}};
// Layer is index 0; texts() fills that column from its own argument, so cells[Layer] is never
// read.
enum Column { Layer, Z, Ratio, N, AlphaBar, ZAlpha, Step, P1, P2, E1, E2, Es, DeltaS, SumS };

using Cells = std::array<std::optional<double>, kColumns.size()>;

// Builds one row: the layer label, then each numeric column at that column's decimals, or "—"
// where the cell is empty.
std::vector<std::string> texts(const Cells& cells, std::string layer, bool esGiven) {
    std::vector<std::string> row{std::move(layer)};
    for (std::size_t i = 1; i < kColumns.size(); ++i)
        row.push_back(cells[i] ? fixed(*cells[i], kColumns[i].decimals) : std::string(kNone));
    // The Es cell of a typed modulus is tagged so it stands apart from one the method found.
    if (esGiven)
        row[Es] += kGiven;
    return row;
}

// Fills the header and weights, then a base row at z = 0, then one row per layer; the Step column
// needs the zᾱ of the row above, carried in previous.
void table(const CodeMethodResult& r, CodeMethodView& view) {
    for (const CodeMethodColumn& column : kColumns) {
        view.header.emplace_back(column.header);
        view.weights.push_back(column.weight);
    }
    // l/b is the same on every row, and halfShort turns each depth into z/(b/2).
    const double sideRatio = r.longSide / r.shortSide;
    const double halfShort = r.shortSide / 2;
    Cells base{};
    base[Z] = 0.0;
    base[Ratio] = sideRatio;
    base[N] = 0.0;
    // With no rows the base's ᾱ shows 0.25; otherwise it shows the first row's ᾱ at its top.
    base[AlphaBar] = r.rows.empty() ? 0.25 : r.rows.front().alphaBarTop;
    base[ZAlpha] = 0.0;
    // The base row leaves Step, pressures, void ratios, Es and settlements empty, so they print as
    // "—".
    view.rows.push_back(texts(base, "基底", false));
    double previous = 0;
    for (const CodeMethodRow& row : r.rows) {
        Cells c{};
        // Example: a first row at 2.0 m with ᾱ 0.2 gives zᾱ 0.4 and Step 0.4 − 0 = 0.4; a next row
        // at 4.0 m with ᾱ 0.15 gives zᾱ 0.6 and Step 0.2.
        const double zAlpha = row.bottom * row.alphaBarBottom;
        c[Z] = row.bottom;
        c[Ratio] = sideRatio;
        c[N] = row.bottom / halfShort;
        c[AlphaBar] = row.alphaBarBottom;
        c[ZAlpha] = zAlpha;
        c[Step] = zAlpha - previous;
        c[P1] = row.p1;
        c[P2] = row.p2;
        c[E1] = row.e1;
        c[E2] = row.e2;
        c[Es] = row.es;
        c[DeltaS] = row.deltaS;
        c[SumS] = row.sumS;
        view.rows.push_back(texts(c, std::to_string(row.layer), row.esGiven));
        // previous is updated only after the row is built, so the next Step subtracts this row's
        // zᾱ.
        previous = zAlpha;
    }
}

std::string znRuleText(ZnRule rule) {
    switch (rule) {
    case ZnRule::Given:
        return "给定";
    case ZnRule::Auto:
        return "按 " + checkSliceCondition() + " 确定";
    case ZnRule::ProfileBottom:
        return "取至所给土层底面";
    case ZnRule::IncompressibleLayer:
        return "取至基岩或坚硬土层顶面";
    }
    // Reached only if rule holds a value outside the four listed cases; the other switches below
    // end the same way.
    return "";
}

// Without ψs the line asks for fak or ψs; a given ψs is tagged and ends there; a ψs from the table
// spells out Ēs, the two column values and any interpolation.
std::string psiSText(const CodeMethodResult& r) {
    if (!r.psiS)
        return "ψs：需给出fak或ψs";
    std::string text = "ψs = " + fixed(*r.psiS, 3);
    if (r.psiSGiven)
        return text + std::string(kGiven);
    // psiSTable and pressureRatio are dereferenced without checks here, so a result with a ψs that
    // was not given must carry both.
    const PsiSFromTable& t = *r.psiSTable;
    text += "（表5.3.5：Ēs = " + fixed(r.esBar, 2) + " MPa";
    // Ēs outside the table's range says which edge column was used instead.
    if (t.belowTable)
        text += "，小于2.5 MPa，取2.5 MPa一列";
    else if (t.aboveTable)
        text += "，大于20 MPa，取20 MPa一列";
    text += "；p0 ≥ fak 时 " + fixed(t.atFak, 3) + "，p0 ≤ " + lowerPressureRatioText() +
            "fak 时 " + fixed(t.atThreeQuartersFak, 3);
    const double ratio = *r.pressureRatio;
    // Interpolation is mentioned only for a ratio strictly between the lower ratio and 1; with the
    // lower ratio at 0.75, p0/fak = 0.9 adds "按 p0/fak = 0.900 内插", while 0.75 or 1.2 adds
    // nothing.
    if (ratio > kLowerPressureRatio && ratio < 1)
        text += "，按 p0/fak = " + fixed(ratio, 3) + " 内插";
    return text + "）";
}

// Pushes the figures in a fixed order: the depth check, zn, the simplified zn for reference, Ēs,
// p0 and fak, ψs, s' and s.
void figures(const CodeMethodResult& r, CodeMethodView& view) {
    const CodeMethodCheck& c = r.check;
    // The check line gives Δz, the last slice's settlement and depth range, and its share of ΣΔs'
    // to four decimals against the fraction, with the verdict from c.met.
    view.figures.push_back(
        "Δz = " + fixed(r.deltaZ, 2) + " m（表5.3.7）：Δs'n = " + fixed(c.deltaS, 2) + " mm（" +
        fixed(c.top, 2) + "～" + fixed(c.bottom, 2) + " m），Δs'n/ΣΔs' = " + fixed(c.ratio, 4) +
        (c.met ? " ≤ " + checkSliceFractionText() + "，满足"
               : " > " + checkSliceFractionText() + "，不满足"));
    view.figures.push_back("zn = " + fixed(r.zn, 2) + " m（" + znRuleText(r.znRule) + "）");
    // The simplified formula's value appears only when the result has one; otherwise the line
    // states the range of b it applies to.
    view.figures.push_back(r.znSimplified
                               ? "参考：zn = b(2.5 − 0.4ln b) = " + fixed(*r.znSimplified, 2) +
                                     " m（无相邻荷载影响）"
                               : std::string("参考：zn = b(2.5 − 0.4ln b) 只适用于 1 m ≤ b ≤ 30 "
                                             "m，此处不适用"));
    view.figures.push_back("Ēs = ΣAi/Σ(Ai/Esi) = " + fixed(r.esBar, 2) + " MPa（第5.3.6条）");
    view.figures.push_back(r.fak ? "p0 = " + fixed(r.netPressure, 2) +
                                       " kPa，fak = " + fixed(*r.fak, 2) +
                                       " kPa，p0/fak = " + fixed(*r.pressureRatio, 3)
                                 : "p0 = " + fixed(r.netPressure, 2) + " kPa，未给出fak");
    view.figures.push_back(psiSText(r));
    // s' and s are shown in mm to one decimal; s is also given in cm to two, e.g. 45.6 mm reads
    // 4.56 cm.
    view.figures.push_back("s' = ΣΔs' = " + fixed(r.sPrime, 1) + " mm");
    view.figures.push_back(r.s ? "s = ψs·s' = " + fixed(*r.s, 1) + " mm（" +
                                     fixed(*r.s / kMillimetresPerCentimetre, 2) + " cm）"
                               : std::string("s = ψs·s'：需给出fak或ψs"));
}

} // namespace

// The fraction's text is produced from the constant itself, so every message quoting it stays in
// step with the value the calculation uses.
std::string checkSliceFractionText() {
    return float_text::shortest(kCheckSliceFraction);
}

std::string lowerPressureRatioText() {
    return float_text::shortest(kLowerPressureRatio);
}

std::string checkSliceCondition() {
    return "Δs'n ≤ " + checkSliceFractionText() + "ΣΔs'";
}

std::string codeMethodDepthRule() {
    return "自基底向下每隔Δz试算，" + checkSliceCondition() +
           "且其下没有更软的土层（按整层的Es比较）时满足；其下有更软的土层时穿过该层，"
           "自该层底面起继续每隔Δz试算。标为基岩或坚硬土层（§5.3.8）的土层自顶面以下不可压缩，"
           "zn至多取至该层顶面。";
}

std::string codeMethodDialogNote() {
    return "空白表示由规范法确定：Es按该层实际受到的压力范围由e-p曲线求得，zn按 " +
           checkSliceCondition() + " 确定，ψs由表5.3.5按Ēs和p0/fak查得。fak与ψs都不给出时只算s'。";
}

std::string codeMethodBoxText(const CodeMethodBoxLabel& box) {
    std::string text(box.label);
    if (!box.unit.empty())
        text += "（" + std::string(box.unit) + "）";
    return text;
}

std::string modulusLabel(int layer) {
    return "第" + std::to_string(layer) + "层土 压缩模量 Es";
}

std::string_view znRuleKey(ZnRule rule) {
    switch (rule) {
    case ZnRule::Given:
        return "given";
    case ZnRule::Auto:
        return "auto";
    case ZnRule::ProfileBottom:
        return "profileBottom";
    case ZnRule::IncompressibleLayer:
        return "incompressibleLayer";
    }
    return "";
}

std::string codeMethodBoxName(CodeMethodBox box, int layer) {
    switch (box) {
    case CodeMethodBox::Fak:
        return "fak";
    case CodeMethodBox::PsiS:
        return "ψs";
    case CodeMethodBox::Zn:
        return "zn";
    case CodeMethodBox::Es:
        return "第" + std::to_string(layer) + "层的Es";
    }
    return "";
}

// The layer text is built for every kind but used only by the kinds that name a layer.
std::string codeMethodRefusalText(const CodeMethodRefusal& refusal) {
    const std::string layer = "第" + std::to_string(refusal.layer) + "层";
    const CodeMethodBoxProblem& box = refusal.box;
    switch (refusal.kind) {
    case CodeMethodRefusalKind::BoxNotPositive:
        // A text that reads as another number is quoted with what it reads as.
        if (readsOtherwise(box.text))
            return "规范法参数中" + codeMethodBoxName(box.box, box.layer) + "“" + box.text +
                   "”读作" + float_text::shortest(store(box.value)) + "，应为正数。";
        // ψs and Es quote the value typed, which may be a figure copied
        // from a report ("0").
        if (box.box == CodeMethodBox::PsiS || box.box == CodeMethodBox::Es)
            return "规范法参数中" + std::string(box.box == CodeMethodBox::Es ? "" : "的") +
                   codeMethodBoxName(box.box, box.layer) + "“" + box.text + "”应为正数。";
        // A nonpositive fak or zn is named without quoting what was typed; "的" is left out before
        // Es because its name already reads "第N层的Es".
        return "规范法参数中" + std::string(box.box == CodeMethodBox::Es ? "" : "的") +
               codeMethodBoxName(box.box, box.layer) + "应为正数。";
    case CodeMethodRefusalKind::BaseInIncompressibleLayer:
        return "基底位于" + layer + "（基岩或坚硬土层）内，规范法不计算。";
    case CodeMethodRefusalKind::NetPressureNotPositive:
        return "基底附加压力p0不大于0，规范法不计算。";
    case CodeMethodRefusalKind::NoSoilBelowBase:
        return "基底以下没有土层，规范法不计算。";
    case CodeMethodRefusalKind::TooDeepToScan:
        return "基底以下土层过厚，按Δz试算计算深度的次数超过十万次，规范法不计算；请在规范法参数中"
               "给出zn。";
    case CodeMethodRefusalKind::ModulusUnreadable:
        return layer +
               "的压缩模量Es无法由e-p曲线求得（压力超出0～400 kPa，或孔隙比不随压力减小），"
               "请在规范法参数中给出" +
               layer + "的Es。";
    }
    return "";
}

std::string codeMethodNoteText(const CodeMethodNote& note) {
    switch (note.kind) {
    case CodeMethodNoteKind::CarriedThroughSofterLayer:
        return "计算深度下部第" + std::to_string(note.layer) +
               "层土较软（Es = " + fixed(note.es, 2) + " MPa），已穿过该层继续计算。";
    case CodeMethodNoteKind::IncompressibleLayer:
        return "第" + std::to_string(note.layer) +
               "层为基岩或坚硬土层（§5.3.8），计算深度取至该层顶面。";
    case CodeMethodNoteKind::NoCandidatePasses:
        return "在所给土层范围内不满足 " + checkSliceCondition() +
               "，zn取至土层底面，其下按不可压缩考虑。";
    case CodeMethodNoteKind::GivenZnBelowProfile:
        return "给定的zn深于所给土层的底面，zn取至土层底面。";
    }
    return "";
}

CodeMethodView codeMethodView(const CodeMethodResult& result,
                              std::optional<Stored> layerWiseTotal) {
    CodeMethodView view;
    // A refused result yields only the refusal text; table, figures, notes and the side-by-side
    // line stay empty.
    if (result.refused) {
        view.refusal = codeMethodRefusalText(*result.refused);
        return view;
    }
    table(result, view);
    figures(result, view);
    for (const CodeMethodNote& note : result.notes)
        view.notes.push_back(codeMethodNoteText(note));
    // A layer-wise run refused for its sublayers has no total to set beside
    // the code method's: 0 cm would read as a figure.
    view.sideBySide = "分层总和法 " +
                      (layerWiseTotal ? patterns::totalText(*layerWiseTotal) + " cm"
                                      : std::string("—（拒绝计算）")) +
                      "；规范法 " +
                      (result.s ? fixed(*result.s / kMillimetresPerCentimetre, 2) + " cm"
                                : std::string("—（需给出fak或ψs）"));
    return view;
}

// A refused view copies as its reason alone, on one line.
std::string codeMethodCopiedText(const CodeMethodView& view) {
    if (!view.refusal.empty())
        return view.refusal + "\n";
    std::string text;
    // Cells within a line are joined by tabs, with none before the first, and every line ends with
    // a line feed.
    const auto line = [&text](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += (i > 0 ? "\t" : "") + cells[i];
        text += '\n';
    };
    line(view.header);
    for (const auto& row : view.rows)
        line(row);
    for (const std::string& figure : view.figures)
        text += figure + '\n';
    for (const std::string& note : view.notes)
        text += note + '\n';
    text += view.sideBySide + '\n';
    return text;
}

} // namespace settlement
