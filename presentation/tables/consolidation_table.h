// SPDX-License-Identifier: GPL-3.0-or-later
// The words and figures of settlement over time (固结沉降随时间的发展): the
// keys of its kinds in JSON, its refusals and notes in Chinese, and each
// method's block of tables for a terminal or CSV.
#pragma once

#include "calc/consolidation/consolidation_result.h"

#include <string>
#include <string_view>
#include <vector>

namespace settlement {

inline constexpr std::string_view kLayerWiseConsolidationTitle = "固结沉降与时间（分层总和法）";
inline constexpr std::string_view kCodeMethodConsolidationTitle = "固结沉降与时间（规范法）";

// The keys of the kinds as JSON writes them: "plan", "cvAndK", "outside"...
std::string_view consolidationRefusalKey(ConsolidationRefusalKind kind);
std::string_view drainageKey(Drainage drainage);
std::string_view cvFromKey(CvFrom from);
std::string_view consolidationNoteKey(ConsolidationNoteKind kind);

// What the user is told, in Chinese.
std::string consolidationRefusalText(const ConsolidationRefusal& refusal);
std::string consolidationNoteText(const ConsolidationNote& note);

// One method's block: its title, then its refusal or its tables (the
// layers, the settlement at the times asked for, the times of the degrees
// asked for), then its notes; every row a line of cells, the first its header.
struct ConsolidationBlock {
    std::string title;
    std::string refusal; // empty when the method was timed
    std::vector<std::vector<std::string>> layers;
    std::vector<std::vector<std::string>> atTimes;
    std::vector<std::vector<std::string>> degreeTimes;
    std::vector<std::string> notes;
};

// The whole object's refusal (one line), or a block per method.
struct ConsolidationView {
    std::string refusal;
    std::vector<ConsolidationBlock> blocks;
};
ConsolidationView consolidationView(const ConsolidationResult& result);

// The degree whose time ends the s–t curve (t99), for the words of a table.
double curveEndDegree();

} // namespace settlement
