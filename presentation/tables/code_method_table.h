// SPDX-License-Identifier: GPL-3.0-or-later
// The code method (规范法, GB 50007-2011) as the user reads it: the table a
// textbook prints, the check of the calculation depth, the figures down to s,
// the notes, the line beside the layer-wise total and the refusal reasons.
// No toolkit: the 规范法 window, the report, settlement-cli and the tests use
// these texts.
#pragma once

#include "calc/code_method/code_method_result.h"
#include "calc/number.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

inline constexpr std::string_view kCodeMethodTitle = "规范法（GB 50007-2011）";
// The code method works in mm; the layer-wise total is in cm.
inline constexpr double kMillimetresPerCentimetre = 10;

// The 规范法参数 dialog: its title, what an empty box means, and its boxes.
inline constexpr std::string_view kCodeMethodDialogTitle = "规范法参数";
std::string codeMethodDialogNote();
// How zn is found, in words, for the report and the guide.
std::string codeMethodDepthRule();
// The check of the calculation depth, "Δs'n ≤ 0.025ΣΔs'".
std::string checkSliceCondition();
// The check's fraction and the lower pressure ratio of Table 5.3.5 as the
// texts quote them: "0.025", "0.75".
std::string checkSliceFractionText();
std::string lowerPressureRatioText();
struct CodeMethodBoxLabel {
    std::string_view label;
    std::string_view unit;
};
inline constexpr CodeMethodBoxLabel kFakLabel{"地基承载力特征值 fak", "kPa"};
inline constexpr CodeMethodBoxLabel kPsiSLabel{"沉降计算经验系数 ψs", ""};
inline constexpr CodeMethodBoxLabel kZnLabel{"沉降计算深度 zn（基底以下）", "m"};
// "第1层土 压缩模量 Es" … "第5层土 压缩模量 Es", in MPa.
std::string modulusLabel(int layer);
inline constexpr std::string_view kModulusUnit = "MPa";
// A box's label with its unit, "地基承载力特征值 fak（kPa）"; without a unit,
// the label alone.
std::string codeMethodBoxText(const CodeMethodBoxLabel& box);
// In an empty box: the code method decides; fak is an input, and without
// it (or ψs) there is no ψs.
inline constexpr std::string_view kCodeMethodBoxHint = "由规范法确定";
inline constexpr std::string_view kFakBoxHint = "不填则不计算ψs";
// Beside each layer's Es: the one layer from whose top down nothing is
// compressible.
inline constexpr std::string_view kIncompressibleLabel = "基岩/坚硬土层（§5.3.8）";
// Before each of the code method's notes, in its window and in the report.
inline constexpr std::string_view kCodeMethodNotePrefix = "注：";
// What the 规范法 window shows of a refused code method.
inline constexpr std::string_view kCodeMethodRefusedPrefix = "规范法不计算：";

struct CodeMethodView {
    std::string refusal;                        // the reason, when the method was refused
    std::vector<std::string> header;            // the fourteen columns
    std::vector<int> weights;                   // their widths, in proportion
    std::vector<std::vector<std::string>> rows; // the base (z = 0), then one row per layer
    std::vector<std::string> figures; // the check, zn, Ēs, p0/fak, ψs, s', s, in that order
    std::vector<std::string> notes;
    std::string sideBySide; // 分层总和法 … cm；规范法 … cm
};

// The texts of a result; layerWiseTotal is the layer-wise method's 32-bit total (cm).
// layerWiseTotal: none when the layer-wise run was refused.
CodeMethodView codeMethodView(const CodeMethodResult& result, std::optional<Stored> layerWiseTotal);

// A code-method box in a message: "fak", "ψs", "zn", "第2层的Es".
std::string codeMethodBoxName(CodeMethodBox box, int layer);
// The reason for a refusal, naming the box or the layer.
std::string codeMethodRefusalText(const CodeMethodRefusal& refusal);
// A note, as shown.
std::string codeMethodNoteText(const CodeMethodNote& note);
// What znRule is called in JSON: "given", "auto", "profileBottom" or
// "incompressibleLayer".
std::string_view znRuleKey(ZnRule rule);

// The view as text for the clipboard: the header and rows with their cells
// separated by tabs, then the figures, the notes and the side-by-side line,
// one a line (or the refusal alone). Every line ends with "\n".
std::string codeMethodCopiedText(const CodeMethodView& view);

} // namespace settlement
