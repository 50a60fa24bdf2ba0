// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the calculation report that make it a document one signs: the
// project information under the title, the value each box was taken as where
// its text does not read as itself, the sublayers read off their curve as
// ranges, the conclusion against the allowable settlement and the signature
// block. No toolkit.
#pragma once

#include "calc/records.h"
#include "presentation/report/project_info.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

// Whether a text is a plain decimal as a number is written: optional sign,
// digits with at most one point, optional exponent; blanks around it allowed.
bool readsAsItself(std::string_view text);

// What a box was taken as, when its text does not read as itself (empty,
// "1,19", "abc", "3.2m", "64o", "&H10"): "按 1 计"; the empty water-table
// box "0（地下水位于地面）". Empty for a plain decimal number. The value is
// the one the calculation keeps: readNumber's, rounded once to 32 bits.
std::string valueUsed(int box, std::string_view typed);

// Runs of consecutive sublayers: {28, 29, 30, 45} → "第28–30、45分层".
std::string sublayerRanges(const std::vector<int>& sublayers);

// The figures the conclusion judges: the layer-wise total, and the code
// method's settlement s = ψs·s' when it was computed, which is then the
// design value and governs.
struct ConclusionInput {
    bool computed = true;      // false: no sublayer below the base
    Stored layerWiseTotal = 0; // cm, the run's total
    int suspectSublayers = 0;  // sublayers with a void ratio read off the curve
    // Their settlements' share of the total (0.25 for a quarter); none when
    // the total is 0 or not finite.
    std::optional<double> suspectShare;
    std::optional<double> codeMethodMm; // s = ψs·s', mm
    std::optional<double> allowableMm;
    std::string_view layerWiseRefusal; // why the layer-wise method refused, if it did
    // The soil given ends above the depth either method needs: σz ≤ 0.2σc is
    // not reached (layer-wise), or no depth passes the code method's check.
    bool profileTooShallow = false;
    int misreadInputs = 0; // inputs used as another number than typed (said in 五)
};

// The share of the total below which the settlement of sublayers read off
// the curve is negligible.
inline constexpr double kNegligibleShare = 0.01;

// What is said of the sublayers read off the curve, after their settlement
// and its share: "，占总沉降量的66%。总沉降量不可靠。" or, below 1 %,
// "，不足总沉降量的1%，其沉降量可忽略。".
std::string suspectShareText(std::optional<double> share);

// Said in 五 and in 结论 when the soil given ends too high.
inline constexpr std::string_view kProfileTooShallow = "土层资料深度不足，沉降量可能偏小";

// In place of a verdict when an input was read otherwise than typed.
inline constexpr std::string_view kVerdictWithheld =
    "本计算有输入按读出的数值计算，结论待核对这些输入后作出（见五）。";

// A settlement (mm) against [s]: " ≤ 容许沉降量 [s] = 200 mm，满足要求。", the
// verdict withheld when an input was read otherwise than typed.
std::string settlementAgainst(double mm, std::optional<double> allowableMm, bool withheld);

// The paragraphs of 结论, in order: the governing settlement against [s],
// the other figure beside it, which governs and why, then the caveats.
std::vector<std::string> conclusion(const ConclusionInput& input);

// The table under 结论: 计算 / 校核 / 审核, each with the typed name, and a
// 签名 and a 日期 cell left blank for ink.
struct SignatureRow {
    std::string role;
    std::string name;
    std::string signature; // blank
    std::string date;      // blank
};
std::vector<SignatureRow> signatureRows(const ProjectInfo& project);

inline constexpr std::string_view kConclusionName = "结论";
// The mark beside a figure that rests on a void ratio read off the curve.
inline constexpr std::string_view kSuspectMark = "※";

} // namespace settlement
