// SPDX-License-Identifier: GPL-3.0-or-later
// The report's section 沉降与时间: both methods' final settlements spread
// over time by Terzaghi's one-dimensional consolidation, after the settlement
// sections and before the conclusion, which it leaves as it is (time is
// information, not a verdict). The inputs as used (each layer's faces,
// drainage, drainage path Hdr, α and cv or k), the formulas (Tv = cv·t/Hdr²,
// the series of U named by its drainage, cv from k), per method the table at
// the times asked for (Tv and U of each consolidating layer, s(t), U of the
// total) and the times of the degrees asked for, then the s–t curve of the
// methods timed, numbered after the report's figures before it.
#pragma once

#include "presentation/report/calculation_report.h"

#include <string>
#include <string_view>
#include <vector>

namespace settlement {

inline constexpr std::string_view kConsolidationSectionName = "沉降与时间";
// The s–t curve's name: its caption in the report and in the editable copies.
inline constexpr std::string_view kSettlementTimeCurveCaption = "沉降–时间曲线";

// The scope sentence of 二 when the report has the section.
inline constexpr std::string_view kScopeSentenceWithTime =
    "本计算书计算地基的最终沉降量及其随时间的发展（固结过程，见沉降与时间一节），不包括地基承载力"
    "验算和相邻基础荷载的影响。";

// Appends the section when the calculation has settlement over time that was
// not refused as a whole; returns whether it did.
bool appendConsolidationSection(const Calculation& calculation, std::vector<ReportBlock>& blocks);

} // namespace settlement
