// SPDX-License-Identifier: GPL-3.0-or-later
// Section 七 of the calculation report: the code method (规范法, GB
// 50007-2011) beside the layer-wise summation, with the same table, check,
// figures and side-by-side line as the 规范法 window.
#pragma once

#include "presentation/report/calculation_report.h"
#include "presentation/tables/code_method_table.h"

#include <optional>
#include <vector>

namespace settlement {

inline constexpr std::string_view kCodeMethodHeading = "七、规范法（GB 50007-2011）";
// The method's name where the conclusion judges its settlement.
inline constexpr std::string_view kCodeMethodName = "规范法";

// Appends the section when the calculation has code-method inputs or asked
// is true; otherwise appends nothing. Gives the code method's settlement s in
// mm when the section shows one, for the conclusion to judge. A layer-wise
// run refused for its sublayers still has the code method: its refusal
// (one line) is said in the section.
std::optional<double> appendCodeMethodSection(const Calculation& calculation, bool asked,
                                              std::vector<ReportBlock>& blocks);

// The method's table as the report sets it: the units under the symbols,
// the figures flush right.
ReportTable codeMethodReportTable(const CodeMethodView& view);

} // namespace settlement
