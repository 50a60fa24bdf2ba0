// SPDX-License-Identifier: GPL-3.0-or-later
// The bearing-capacity section of the calculation report (地基承载力验算, GB
// 50007-2011 §5.2), printed before the settlement sections: the inputs of the
// check as typed and as used, the formulas with their clauses and tables,
// this footing's figures, the soft underlying layers and the verdict; and
// what 结论 says of it beside the settlement. No toolkit.
#pragma once

#include "presentation/report/calculation_report.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

inline constexpr std::string_view kBearingSectionName = "地基承载力验算";

// Appends the section, numbered after the blocks before it, when the
// calculation has the bearing check; otherwise appends nothing. Gives
// whether it did.
bool appendBearingSection(const Calculation& run, std::vector<ReportBlock>& blocks);

// The bearing check's texts that do not read as themselves, one line each:
// "竖向荷载 Fk 输入“1350kN”，按 1350 计".
std::vector<std::string> bearingMisreadLines(const BearingTexts& texts);

// The line of 结论 on the bearing capacity, which names the section it is
// shown in; withheld when any input of the calculation was read otherwise
// than typed.
std::string bearingConclusionLine(const Calculation& run, std::string_view section);

// After a section put in before others: every heading numbered again from
// the first ("二、计算方法" becomes "三、计算方法"), and every "见五" in the
// paragraphs after the heading at `from` follows its section.
void renumberSections(std::vector<ReportBlock>& blocks, std::size_t from);

// After 结论 (the last section so far): the sections renumbered after the
// bearing section at blocks[sectionAt], and its line put first in 结论.
void concludeBearing(const Calculation& run, std::size_t sectionAt,
                     std::vector<ReportBlock>& blocks);

// The sentence of what the report leaves out, with the bearing check
// included in it: "…地基承载力验算见二。".
std::string withBearingScope(std::string sentence, std::string_view section);

} // namespace settlement
