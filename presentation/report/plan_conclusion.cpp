// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/plan_conclusion.h"

#include "calc/plan/bearing_layer.h"
#include "presentation/calculation/input_notes.h"
#include "presentation/report/report_sections.h"
#include "presentation/tables/settlement_difference.h"
#include "presentation/texts/number_patterns.h"

namespace settlement {
namespace {

// Names of the two methods as they appear in the conclusion's sentences.
constexpr std::string_view kCodeMethodWords = "规范法（GB 50007-2011第5.3.5条，s = ψs·s'）";
constexpr std::string_view kLayerWiseWords = "分层总和法（未乘ψs）";

std::string methodWords(GoverningMethod method) {
    return std::string(method == GoverningMethod::CodeMethod ? kCodeMethodWords : kLayerWiseWords);
}

// Chooses which method's check results the sentences report.
const MethodCheck& methodCheck(const PlanCheck& check, GoverningMethod method) {
    return method == GoverningMethod::CodeMethod ? check.codeMethod : check.layerWise;
}

// Names the footing and its settlement to two decimals.
std::string largestWords(const PlanCalculation& plan, const LargestSettlement& largest) {
    return "基础" + footingName(plan.texts, largest.footing) +
           "的 s = " + patterns::decimals(largest.settlement, 2) + " mm";
}

// Table 5.3.4's verdict of the governing method, with its largest difference.
std::string tableVerdict(const PlanCalculation& plan, GoverningMethod method, bool withheld) {
    const PlanCheck& check = plan.result.check;
    // Without a structure type there is no row of Table 5.3.4 to compare against, so the verdict
    // is replaced by this sentence.
    if (!check.structure)
        return "未给出结构类型，未按表5.3.4验算地基变形。";
    const MethodCheck& m = methodCheck(check, method);
    // Dereferences the compressibility without checking it, so a structure type is expected to
    // come with a soil class.
    std::string line = "按表5.3.4验算（" + std::string(structureWords(*check.structure)) + "，" +
                       std::string(compressibilityWords(*check.compressibility)) + "，" +
                       methodWords(method) + "）：";
    // The pair that differs most is given with its tilt to five decimals; without such a pair that
    // clause is left out.
    if (const std::optional<PairCheck> pair = largestDifference(m))
        line += "最大沉降差为" + settlesMoreText(plan.texts, *pair, 2) + "，倾斜 " +
                patterns::decimals(*tiltMagnitude(*pair), 5) + "；";
    if (m.average && m.average->mean)
        line += "平均沉降量 " + patterns::decimals(*m.average->mean, 2) + " mm；";
    // Even when the verdict is withheld the figures above are still stated; only the judgement is
    // dropped.
    if (withheld)
        return line + std::string(kVerdictWithheld);
    // An empty verdict means the check could not be made, which is said apart from a failed check.
    if (!m.verdict)
        return line + "无法判断（缺少验算或沉降量）。";
    return line + (*m.verdict ? "满足表5.3.4的要求。" : "不满足表5.3.4的要求。");
}

} // namespace

std::string compressibilityLine(const PlanCheck& check) {
    std::string bearing;
    std::optional<Compressibility> bearingClass;
    // The bearing-layer reasoning needs both the layer number and its a1-2; the class follows from
    // a1-2, and High is written with ≥ 0.5, any other class with < 0.5.
    if (check.bearingLayer && check.a12) {
        bearingClass = compressibilityOf(*check.a12);
        bearing = "持力层第" + std::to_string(*check.bearingLayer) +
                  "层a1-2 = " + patterns::decimals(*check.a12, 2) + " MPa⁻¹ " +
                  (*bearingClass == Compressibility::High ? "≥" : "<") + " 0.5，" +
                  std::string(compressibilityWords(*bearingClass)) + "（GB 50007-2011第4.2.6条）";
    }
    // With no class at all there is no line, even when the bearing layer's text was built.
    if (!check.compressibility)
        return {};
    const std::string words(compressibilityWords(*check.compressibility));
    if (check.compressibilitySource == CompressibilitySource::Given) {
        std::string line = "地基土压缩性按给定：" + words;
        // A given class that disagrees with the bearing layer's is kept but flagged for checking;
        // one that agrees just cites the layer in brackets.
        if (bearingClass && *bearingClass != *check.compressibility)
            line += "；而" + bearing + "，与给定不同，请核对";
        else if (bearingClass)
            line += "（" + bearing + "）";
        return line + "。";
    }
    // When the class was not given it came from the bearing layer, so the bearing text is the
    // reason.
    return "地基土压缩性按持力层确定：" + bearing + "。";
}

std::vector<std::string> planConclusion(const PlanCalculation& plan,
                                        std::optional<double> allowableMm,
                                        std::size_t misreadInputs) {
    const PlanCheck& check = plan.result.check;
    // Any input read otherwise than typed withholds every verdict in the conclusion.
    const bool withheld = misreadInputs > 0;
    const GoverningMethod governing = check.governing;
    // The method that does not govern is still reported, for comparison only.
    const GoverningMethod other = governing == GoverningMethod::CodeMethod
                                      ? GoverningMethod::LayerWise
                                      : GoverningMethod::CodeMethod;
    std::vector<std::string> lines;
    const std::string plants = "基础平面（共" + std::to_string(plan.result.footings.size()) +
                               "个基础，计入相邻荷载）按" + methodWords(governing);
    // The first line is the governing method's largest settlement, compared with the allowable
    // value when one is given.
    if (const auto& largest = methodCheck(check, governing).largest)
        lines.push_back(plants + "计算的最大沉降量为" + largestWords(plan, *largest) +
                        settlementAgainst(largest->settlement, allowableMm, withheld));
    else
        lines.push_back(plants + "计算时部分基础没有沉降量，无法给出最大沉降量。");
    lines.push_back(tableVerdict(plan, governing, withheld));
    // The other method's largest settlement is added only when it has one.
    if (const auto& largest = methodCheck(check, other).largest)
        lines.push_back(methodWords(other) + "的最大沉降量为" + largestWords(plan, *largest) +
                        "，只供比较。");
    // States which method's figures count and why, depending on the governing method.
    lines.push_back(governing == GoverningMethod::CodeMethod
                        ? "以规范法的沉降量为准：它按规范乘以沉降计算经验系数ψs，是规范规定的"
                          "地基最终沉降量；分层总和法计算值未乘ψs，只供比较。"
                        : "以分层总和法计算值为准：规范法未给出每个基础的沉降量（需给定fak或ψs）；"
                          "该值未乘ψs。");
    if (std::string line = compressibilityLine(check); !line.empty())
        lines.push_back(std::move(line));
    // With misread inputs the count is given and the reader is pointed to section 五.
    if (withheld)
        lines.push_back(misreadCount(misreadInputs) + "，见五。");
    return lines;
}

} // namespace settlement
