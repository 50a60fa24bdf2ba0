// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/calculation/plan_calculation.h"

#include "calc/bearing/compute_bearing.h"
#include "calc/bearing/layer_modulus.h"
#include "presentation/calculation/run_messages.h"
#include "presentation/texts/number_patterns.h"

#include <array>

namespace settlement {
namespace {

constexpr std::string_view kSimplifiedDepthPrefix = "参考：zn = b(2.5 − 0.4ln b)";
constexpr std::string_view kSimplifiedDepthWithNeighbours =
    "参考：有相邻荷载影响，zn = b(2.5 − 0.4ln b) 不适用（GB 50007-2011 第5.3.8条）";

struct RefusalCode {
    PlanRefusalKind kind;
    std::string_view code;
};
constexpr std::array<RefusalCode, 11> kRefusalCodes{{
    {PlanRefusalKind::Count, "count"},
    {PlanRefusalKind::Depth, "depth"},
    {PlanRefusalKind::Value, "value"},
    {PlanRefusalKind::Size, "size"},
    {PlanRefusalKind::Footing, "footing"},
    {PlanRefusalKind::Overlap, "overlap"},
    {PlanRefusalKind::Structure, "structure"},
    {PlanRefusalKind::Compressibility, "compressibility"},
    {PlanRefusalKind::Height, "height"},
    {PlanRefusalKind::Bay, "bay"},
    {PlanRefusalKind::Pairs, "pairs"},
}};

std::string named(const PlanTexts& plan, int number) {
    return "基础" + footingName(plan, number);
}

std::string typedCodes(const auto& codes) {
    std::string text;
    for (const std::string_view code : codes)
        text += (text.empty() ? "" : "、") + std::string(code);
    return text;
}

} // namespace

std::string_view planRefusalCode(PlanRefusalKind kind) {
    for (const RefusalCode& row : kRefusalCodes) {
        if (row.kind == kind)
            return row.code;
    }
    return "";
}

std::string planRefusalText(const PlanRefusal& r, const PlanTexts& plan) {
    const auto footing = [&](std::size_t k) { return named(plan, r.footings.at(k)); };
    switch (r.kind) {
    case PlanRefusalKind::Count:
        return "基础平面须有1至" + std::to_string(kMostFootings) + "个基础，现有" +
               std::to_string(r.count) + "个。";
    case PlanRefusalKind::Depth:
        return "各基础须有同一基础埋深：" + footing(0) + "的埋深" + patterns::shortest(r.depth) +
               " m与基础埋深" + patterns::shortest(r.commonDepth) +
               " m不同。不同埋深的相邻基础本计算不适用。";
    case PlanRefusalKind::Value:
        return footing(0) + "的中心坐标" + std::string(1, r.axis) + "须为有限的数。";
    case PlanRefusalKind::Size:
    case PlanRefusalKind::Footing:
        return footing(0) + "：" + refusalReason(r.layerWise);
    case PlanRefusalKind::Overlap:
        return footing(0) + "与" + footing(1) +
               "重叠。相邻基础不得重叠（边缘相接或相距不超过1 mm者按所给位置计算）。";
    case PlanRefusalKind::Structure:
        return "结构类型“" + r.text + "”不是可选的类型（" + typedCodes(kStructureCodes) + "）。";
    case PlanRefusalKind::Compressibility:
        if (r.missing)
            return "基底以下没有土层，无法按持力层a1-2确定地基土的压缩性：按表5.3.4验算须给出"
                   "地基土的压缩性（medium-low 或 high）。";
        return "地基土压缩性“" + r.text + "”不是可选的类别（" + typedCodes(kCompressibilityCodes) +
               "）。";
    case PlanRefusalKind::Height:
        if (r.missing)
            return "验算" +
                   std::string(structureWords(r.structure.value_or(StructureKind::BuildingTilt))) +
                   "须给出建筑物高度Hg（m）。";
        if (r.structure)
            return "表5.3.4给出的高耸结构高度Hg至250 m为止，此处为" + patterns::shortest(r.value) +
                   " m。";
        return "建筑物高度Hg须大于0，此处为" + patterns::shortest(r.value) + "。";
    case PlanRefusalKind::Bay:
        return "柱距须大于0，此处为" + patterns::shortest(r.value) + "。";
    case PlanRefusalKind::Pairs:
        return "验算的基础对[" + std::to_string(r.pair[0]) + ", " + std::to_string(r.pair[1]) +
               "]有误：基础编号须在1至" + std::to_string(plan.footings.size()) +
               "之间、两个基础不同，且每对只列一次。";
    }
    return {};
}

std::string_view structureWords(StructureKind structure) {
    switch (structure) {
    case StructureKind::Frame:
        return "框架结构（相邻柱基的沉降差）";
    case StructureKind::MasonryInfillEdge:
        return "砌体墙填充的边排柱（相邻柱基的沉降差）";
    case StructureKind::NoAdditionalStress:
        return "当基础不均匀沉降时不产生附加应力的结构（相邻柱基的沉降差）";
    case StructureKind::BuildingTilt:
        return "多层和高层建筑的整体倾斜";
    case StructureKind::Bent6m:
        return "单层排架结构（柱距为6m）柱基的沉降量";
    case StructureKind::MasonryLocalTilt:
        return "砌体承重结构基础的局部倾斜";
    case StructureKind::HighRiseAverage:
        return "体型简单的高层建筑基础的平均沉降量";
    case StructureKind::TallStructure:
        return "高耸结构基础的倾斜和沉降量";
    }
    return {};
}

std::string_view compressibilityWords(Compressibility soil) {
    return soil == Compressibility::High ? "高压缩性土" : "中、低压缩性土";
}

std::string_view pairRuleKey(PairRule rule) {
    switch (rule) {
    case PairRule::Given:
        return "given";
    case PairRule::Bay:
        return "bay";
    case PairRule::None:
        return "none";
    }
    return {};
}

std::string_view deformationKindKey(DeformationKind kind) {
    switch (kind) {
    case DeformationKind::Difference:
        return "difference";
    case DeformationKind::Tilt:
        return "tilt";
    case DeformationKind::Settlement:
        return "settlement";
    case DeformationKind::Average:
        return "average";
    case DeformationKind::TiltAndSettlement:
        return "tilt-and-settlement";
    }
    return {};
}

// Each footing's bearing capacity with its own F (or Fk), l, b and moments;
// Es off a curve from its code method run alone. pz is the footing's own:
// §5.2.7-3 is for one footing, the neighbours' loads at the soft layer are
// not added.
std::vector<BearingResult> footingBearing(const PlanResult& result, const CodeMethodTexts& code,
                                          const BearingTexts& bearing) {
    std::vector<BearingResult> checks;
    for (std::size_t k = 0; k < result.footings.size(); ++k) {
        const InputTexts& input = result.footings[k].texts;
        const RunResult alone = computeSettlement(input);
        checks.push_back(computeBearing(readBearingInput(input, footingBearingTexts(bearing, k)),
                                        layerModulusOf(alone.records, code),
                                        code.incompressibleFrom));
    }
    return checks;
}

PlanCalculation calculatePlan(const BoxTexts& boxes, const CodeMethodTexts& codeMethod,
                              const PlanTexts& plan, const BearingTexts& bearing) {
    return calculatePlan(inputTextsOf(boxes), codeMethod, plan, bearing);
}

PlanCalculation calculatePlan(const InputTexts& input, const CodeMethodTexts& codeMethod,
                              const PlanTexts& plan, const BearingTexts& bearing) {
    PlanCalculation c;
    c.input = input;
    c.codeMethodTexts = codeMethod;
    c.texts = plan;
    c.result = computePlan(input, codeMethod, plan);
    if (c.result.refused) {
        c.refusal = planRefusalText(*c.result.refused, plan);
        return c;
    }
    if (bearing.checked)
        c.bearing = footingBearing(c.result, codeMethod, bearing);
    c.footings.reserve(c.result.footings.size());
    for (const PlanFooting& f : c.result.footings) {
        c.footings.push_back(calculationOf({f.texts, codeMethod}, f.layerWise, f.codeMethod));
        // §5.3.8's simplified zn holds for a footing without adjacent loads.
        if (c.result.footings.size() > 1) {
            for (std::string& line : c.footings.back().codeMethodView.figures) {
                if (line.starts_with(kSimplifiedDepthPrefix))
                    line = std::string(kSimplifiedDepthWithNeighbours);
            }
        }
    }
    return c;
}

} // namespace settlement
