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

// What a box was taken as, when its text does not read as itself (empty,
// "1,19", "abc", "3.2m", "64o", "&H10"): "按 1 计"; the empty water-table
// box "0（地下水位于地面）". Empty for a plain decimal number. The value is
// the one the calculation keeps: readNumber's, rounded once to 32 bits.
std::string valueUsed(int box, std::string_view typed);

// Runs of consecutive sublayers: {28, 29, 30, 45} → "第28–30、45分层".
std::string sublayerRanges(const std::vector<int>& sublayers);

// The figures the conclusion judges: the layer-wise total, and another
// method's settlement when it was computed (the code method's s).
struct ConclusionInput {
    bool computed = true;             // false: no sublayer below the base
    Stored layerWiseTotal = 0;        // cm, the run's total
    int suspectSublayers = 0;         // sublayers with a void ratio read off the curve
    std::optional<Stored> otherTotal; // cm
    std::string_view otherMethod;     // e.g. "规范法"
    std::optional<double> allowableMm;
    std::string_view layerWiseRefusal; // why the layer-wise method refused, if it did
};

// The paragraphs of 结论, in order.
std::vector<std::string> conclusion(const ConclusionInput& input);

// The table under 结论: 计算 / 校核 / 审核, each with a name and a date line.
struct SignatureRow {
    std::string role;
    std::string name;
    std::string date;
};
std::vector<SignatureRow> signatureRows(const ProjectInfo& project);

inline constexpr std::string_view kConclusionHeading = "结论";
inline constexpr std::string_view kDateLine = "    年    月    日";
// The mark beside a figure that rests on a void ratio read off the curve.
inline constexpr std::string_view kSuspectMark = "※";

} // namespace settlement
