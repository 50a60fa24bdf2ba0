// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the 基础平面 window (计算 → 基础平面…): its caption, frames,
// buttons, the columns of its tables, the choices of structure type and soil
// class, and its plan drawing's labels. The window only places them.
#pragma once

#include "calc/plan/deformation_limits.h"
#include "presentation/calculation/plan_calculation.h"

#include <array>
#include <string>
#include <string_view>

namespace settlement {

// What the web page, which computes no plan, says of a file that holds one.
inline std::string planKeptNote(std::size_t footings) {
    return "此文件含基础平面（" + std::to_string(footings) +
           " 个基础）。网页只计算表单中的基础，不计其余基础的荷载；基础平面在保存时原样保留，"
           "计算它请用桌面程序（计算 → 基础平面…）或 settlement-cli。";
}

inline constexpr std::string_view kPlanCaption = "基础平面与相邻荷载";
inline constexpr std::string_view kPlanFootingsFrame = "基础";
inline constexpr std::string_view kPlanCheckFrame = "验算（GB 50007-2011 表5.3.4）";
inline constexpr std::string_view kPlanDrawingFrame = "基础平面图";
inline constexpr std::string_view kPlanResultsFrame = "计算结果";
inline constexpr std::array<std::string_view, 6> kPlanFootingColumns{"名称", "x(m)", "y(m)",
                                                                     "l(m)", "b(m)", "F(kN)"};
inline constexpr std::string_view kPlanAddRow = "添加";
inline constexpr std::string_view kPlanDeleteRow = "删除";
inline constexpr std::string_view kPlanCopyRow = "复制";
inline constexpr std::string_view kPlanCompute = "计  算";
inline constexpr std::string_view kPlanStructureLabel = "结构类型";
inline constexpr std::string_view kPlanNoStructure = "（不验算）";
inline constexpr std::string_view kPlanCompressibilityLabel = "地基土压缩性";
inline constexpr std::string_view kPlanHeightLabel = "Hg(m)";
inline constexpr std::string_view kPlanBayLabel = "柱距(m)";
inline constexpr std::string_view kPlanPairsLabel = "基础对";
inline constexpr std::string_view kPlanPairsHint =
    "如 1-2, 2-3（按表中序号）；留空时按柱距取中心距不大于柱距的各对基础";
inline constexpr std::string_view kPlanFootingDetailsCaption = "基础计算结果";
inline constexpr std::string_view kPlanSelectHint = "选中一个基础可查看其逐层计算结果。";
// The first choice of the soil class box, the default: the class of the
// bearing layer's a1-2 (GB 50007-2011 §4.2.6).
inline constexpr std::string_view kPlanDerivedCompressibility = "自动（按持力层a1-2）";
inline constexpr std::string_view kPlanComputing = "正在计算各基础…";
inline constexpr std::string_view kPlanPasteHint =
    "Ctrl+V 粘贴从表格软件复制的多行（名称 x y l b F，以制表符或逗号分隔，可带表头行）；"
    "Ctrl+C 复制选中的行";

// Under the table: "共 12 个基础（最多 200 个）".
std::string planCountText(std::size_t footings);
// Next to the 柱距 box: what to give when the structure's pairs are found by
// the bay and neither the bay nor the pairs are given; empty otherwise.
std::string planBayHint(const PlanTexts& plan);
// Next to the Hg box: what to give when the structure's limit depends on the
// height and none is given; empty otherwise.
std::string planHeightHint(const PlanTexts& plan);
// What to give when the code method, the design basis, has no settlement
// for want of fak (ψs not given either): the footings are then judged by the
// layer-wise method only; empty otherwise.
std::string planFakHint(const PlanCalculation& plan);
// A column header on two lines, the method's name over the quantity:
// "分层总和法 s(mm)" → "分层总和法\ns(mm)".
std::string twoLineHeader(std::string_view header);
// A pair's label on the drawing as lines: |Δs| over the tilt.
std::string stackedPairLabel(std::string_view label);

// The choices of the structure type box after kPlanNoStructure, in the order
// of kStructureCodes, and of the soil class, in the order of
// kCompressibilityCodes.
std::string_view structureChoice(StructureKind structure);
std::string_view compressibilityChoice(Compressibility soil);

// The label of a checked pair on the drawing: "Δs = 12.3 mm，倾斜 0.0021"
// with the code method's figures (the layer-wise ones when it has none).
std::string planPairLabel(const PlanCalculation& plan, std::size_t pair);
// Whether the pair is drawn as within its limit (true), beyond it (false) or
// not judged (none): the code method's check, the layer-wise one without it.
std::optional<bool> planPairWithinLimit(const PlanCalculation& plan, std::size_t pair);

// The caption of a footing's full results, and the line under its table (the
// total, both methods side by side; or the refusal of its layer-wise figures).
std::string footingDetailsCaption(const PlanFooting& footing);
std::string footingDetailsTotal(const Calculation& run);

// "1-2, 2-3" as pairs of numbers; none when a part is not two whole numbers.
std::optional<std::vector<PlanPairNumbers>> readPairList(std::string_view text);
std::string pairListText(const std::vector<PlanPairNumbers>& pairs);

} // namespace settlement
