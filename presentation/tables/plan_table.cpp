// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/tables/plan_table.h"

#include "presentation/tables/settlement_difference.h"
#include "presentation/texts/number_patterns.h"

namespace settlement {
namespace {

// A pair's distance is divided by this to show L in metres.
constexpr double kMillimetresPerMetre = 1000;

// Two decimals, or — when the value is absent; every mm cell goes through here.
std::string mm(const std::optional<double>& value) {
    return value ? patterns::decimals(*value, 2) : std::string(kNotJudged);
}

// Five decimals, or — when the tilt is absent.
std::string tiltText(const std::optional<double>& tilt) {
    return tilt ? patterns::decimals(*tilt, 5) : std::string(kNotJudged);
}

// |Δs| (mm) with the footing that settles more: "45.00（A2多沉）".
std::string differenceText(const PlanCalculation& plan, const PairCheck& pair) {
    // A zero or missing difference prints without a name, since neither footing settles more.
    // Otherwise the sign of the difference picks the footing: a positive one names footing i, any
    // other names j, so a difference of −45 shows 45.00 with j's name.
    const std::optional<double> magnitude = differenceMagnitude(pair);
    if (!magnitude || *magnitude == 0)
        return mm(magnitude);
    const bool firstMore = *pair.difference > 0;
    return mm(magnitude) + "（" + footingName(plan.texts, firstMore ? pair.i : pair.j) + "多沉）";
}

// The allowed difference (mm), or the allowed tilt of a structure whose
// pairs are checked by their tilt.
std::string allowedText(const PlanCheck& check, const PairCheck& pair) {
    // The tilt form is used only when the pair has an allowed value and the structure type has a
    // tilt ratio limit. It shows 倾斜 and six significant digits, e.g. 倾斜0.002; otherwise the
    // allowed value is given in mm.
    if (pair.allowed && check.structure && tiltRatioLimit(*check.structure))
        return "倾斜" + patterns::significant(*pair.allowed, 6);
    return mm(pair.allowed);
}

std::string pairName(const PlanCalculation& plan, const PairCheck& pair) {
    // An en dash joins the two names: A1–A2.
    return footingName(plan.texts, pair.i) + "–" + footingName(plan.texts, pair.j);
}

// The layer-wise settlement without the neighbours' stress, mm: the share
// the neighbours add is the difference.
std::optional<double> neighbourShare(const PlanCalculation& plan, std::size_t k) {
    const PlanFooting& f = plan.result.footings[k];
    // If either settlement is missing, the share is absent and shows as —.
    if (!f.layerWiseMm || !f.layerWiseAloneMm)
        return std::nullopt;
    // Example: 52.30 mm with the neighbours and 47.10 mm without them give a share of 5.20 mm.
    return *f.layerWiseMm - *f.layerWiseAloneMm;
}

std::string heightText(const PlanCheck& check) {
    // This is blank when no height is given, so the limit text then ends without it.
    return check.height ? "（Hg = " + patterns::significant(*check.height, 6) + " m）" : "";
}

std::string limitText(const PlanCheck& check) {
    // Without a structure type or a limit, the line says that only differences and tilts are
    // listed and nothing is checked.
    if (!check.structure || !check.limit)
        return "未给出结构类型，只列出沉降差和倾斜，不作验算";
    std::string text = std::string(structureWords(*check.structure)) + "，" +
                       std::string(compressibilityWords(*check.compressibility)) + "，允许值";
    // The limit's form follows the deformation kind: a multiple of L for differences, a bare ratio
    // for tilts, mm for settlements and averages, and both a tilt and a settlement for the
    // combined kind.
    switch (*check.kind) {
    case DeformationKind::Difference:
        text += patterns::significant(*check.limit, 6) + "L";
        break;
    case DeformationKind::Tilt:
        text += patterns::significant(*check.limit, 6);
        if (check.structure == StructureKind::BuildingTilt)
            text += heightText(check);
        break;
    case DeformationKind::Settlement:
        text += patterns::significant(*check.limit, 6) + " mm";
        if (check.bracketed)
            text += std::string(kBracketedLimitNote);
        break;
    case DeformationKind::Average:
        text += "平均沉降量" + patterns::significant(*check.limit, 6) + " mm";
        break;
    case DeformationKind::TiltAndSettlement:
        text += "倾斜" + patterns::significant(*check.limit, 6) + "、沉降量" +
                patterns::significant(check.footingLimit.value_or(0), 6) + " mm" +
                heightText(check);
        break;
    }
    return text;
}

std::string pairRuleText(const PlanCalculation& plan) {
    // Pairs are either the given ones, those within the bay spacing typed in plan.texts.bay, or
    // none at all.
    switch (plan.result.pairRule) {
    case PairRule::Given:
        return "验算给定的基础对";
    case PairRule::Bay:
        return "验算中心距不大于柱距" + plan.texts.bay + " m的各对基础";
    case PairRule::None:
        return "未给出基础对或柱距，不验算沉降差";
    }
    return {};
}

std::string verdictLine(std::string_view method, const MethodCheck& check) {
    std::string text = std::string(method) + "：";
    if (!check.verdict)
        return text + "无法判断（缺少验算或沉降量）";
    return text + (*check.verdict ? "满足表5.3.4的要求" : "不满足表5.3.4的要求");
}

} // namespace

std::string_view okText(const std::optional<bool>& ok) {
    // Absent gives —, true gives 满足 and false gives 不满足.
    return !ok ? kNotJudged : *ok ? kWithinLimit : kBeyondLimit;
}

std::string footingHeading(const PlanFooting& f) {
    return "基础" + f.name + "：x = " + patterns::shortest(f.x) +
           " m，y = " + patterns::shortest(f.y) + " m，l = " + patterns::shortest(f.l) +
           " m，b = " + patterns::shortest(f.b) + " m，F = " + patterns::shortest(f.load) + " kN";
}

std::string neighbourStressText(const PlanFooting& footing, std::size_t point) {
    // Past the footing's points the cell is blank rather than —.
    return point < footing.neighbourStress.size()
               ? patterns::fixed2(store(footing.neighbourStress[point]))
               : std::string();
}

std::vector<std::string> footingTableHeader() {
    return {"基础",
            "x(m)",
            "y(m)",
            "l(m)",
            "b(m)",
            "F(kN)",
            "分层总和法 s(mm)",
            "其中相邻荷载(mm)",
            "规范法 s(mm)"};
}

std::vector<std::vector<std::string>> footingTableRows(const PlanCalculation& plan) {
    std::vector<std::vector<std::string>> rows;
    // There is one row per computed footing, in result order; the neighbours' column is the
    // layer-wise settlement with neighbours less the one without them.
    for (std::size_t k = 0; k < plan.result.footings.size(); ++k) {
        const PlanFooting& f = plan.result.footings[k];
        rows.push_back({f.name, patterns::shortest(f.x), patterns::shortest(f.y),
                        patterns::shortest(f.l), patterns::shortest(f.b),
                        patterns::shortest(f.load), mm(f.layerWiseMm), mm(neighbourShare(plan, k)),
                        mm(f.codeMethodMm)});
    }
    return rows;
}

std::vector<std::string> pairTableHeader() {
    return {"基础对",        "L(m)", "分层总和法 Δs(mm)", "倾斜", "允许值(mm)", "验算",
            "规范法 Δs(mm)", "倾斜", "允许值(mm)",        "验算"};
}

std::vector<std::vector<std::string>> pairTableRows(const PlanCalculation& plan) {
    std::vector<std::vector<std::string>> rows;
    const PlanCheck& check = plan.result.check;
    // Both methods' pair lists are read at the same index k, so row k joins one pair's layer-wise
    // and code-method figures.
    const auto& layerWise = check.layerWise.pairs;
    const auto& code = check.codeMethod.pairs;
    for (std::size_t k = 0; k < layerWise.size(); ++k) {
        const PairCheck& a = layerWise[k];
        const PairCheck& b = code[k];
        // |Δs| and |tilt| against a positive allowed value, and which
        // footing settles more.
        rows.push_back({pairName(plan, a), patterns::decimals(a.distance / kMillimetresPerMetre, 2),
                        differenceText(plan, a), tiltText(tiltMagnitude(a)), allowedText(check, a),
                        std::string(okText(a.ok)), differenceText(plan, b),
                        tiltText(tiltMagnitude(b)), allowedText(check, b),
                        std::string(okText(b.ok))});
    }
    return rows;
}

std::vector<std::string> settlementCheckHeader() {
    return {"基础", "分层总和法 s(mm)", "验算", "规范法 s(mm)", "验算", "允许值(mm)"};
}

std::vector<std::vector<std::string>> settlementCheckRows(const PlanCalculation& plan) {
    std::vector<std::vector<std::string>> rows;
    const auto& layerWise = plan.result.check.layerWise.footings;
    const auto& code = plan.result.check.codeMethod.footings;
    // Rows follow the layer-wise footing list, with the code method's entry taken at the same
    // index; the allowed settlement is shown in whole millimetres.
    for (std::size_t k = 0; k < layerWise.size(); ++k) {
        rows.push_back({footingName(plan.texts, layerWise[k].footing), mm(layerWise[k].settlement),
                        std::string(okText(layerWise[k].ok)), mm(code[k].settlement),
                        std::string(okText(code[k].ok)),
                        patterns::decimals(layerWise[k].allowed, 0)});
    }
    return rows;
}

std::vector<std::string> checkLines(const PlanCalculation& plan) {
    // Three lines: what is checked with the pair rule, then each method's verdict, with the code
    // method's marked as the design basis.
    const PlanCheck& check = plan.result.check;
    return {"验算（GB 50007-2011 表5.3.4）：" + limitText(check) + "；" + pairRuleText(plan) + "。",
            verdictLine(kLayerWiseName, check.layerWise),
            verdictLine(kCodeMethodName, check.codeMethod) + "（规范法的结果为设计依据）"};
}

} // namespace settlement
