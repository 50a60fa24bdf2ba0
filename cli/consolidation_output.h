// SPDX-License-Identifier: GPL-3.0-or-later
// Settlement over time in settlement-cli's output: the "consolidation" key of
// the JSON, whose figures are doubles written so that they read back as the
// same double, and each method's block after the tables of a terminal or CSV.
#pragma once

#include "calc/consolidation/consolidation_result.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace settlement::cli {

// What stands in the JSON of a run, as a string, where the consolidation
// object goes; spliceConsolidation puts the object there.
inline constexpr std::string_view kConsolidationPlaceholder = "\x01consolidation";

// The JSON text of a run or plan whose file asks for settlement over time
// (asked) with the placeholder replaced by the object (null without one),
// indented as at depth 1 of a document dumped with two blanks, or compact;
// the text unchanged when the file does not ask.
std::string spliceConsolidation(std::string text, bool asked,
                                const std::optional<ConsolidationResult>& result, bool indented);

// The object alone, compact or with two blanks of indent.
std::string consolidationJsonText(const ConsolidationResult& result, bool indented);

// Each method's block (layers, the times asked for, the times of the degrees
// asked for, notes) as aligned tables, or as CSV records.
void writeConsolidationTable(std::ostream& out, const ConsolidationResult& result);
void writeConsolidationCsv(std::ostream& out, const ConsolidationResult& result);

} // namespace settlement::cli
