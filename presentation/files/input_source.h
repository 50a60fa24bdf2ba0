// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs that compute without a window share: where the box texts
// come from (an input file, standard input or the worked example), how a
// message of the calculation is written on standard error, and the exit
// statuses. settlement-cli and settlement --report both use them.
#pragma once

#include "calc/bearing/bearing_input.h"
#include "calc/code_method/code_method_input.h"
#include "calc/consolidation/consolidation_input.h"
#include "calc/input_boxes.h"
#include "calc/input_texts.h"
#include "calc/plan/plan_input.h"
#include "presentation/report/project_info.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace settlement {

// Exit statuses. With several files, the worst of them: a usage or input
// error over a refusal over a completed calculation.
inline constexpr int kExitCompleted = 0; // the calculation ran (messages or not)
inline constexpr int kExitUsage = 1;     // bad command line, bad input file, output not written
inline constexpr int kExitRefused = 2;   // the calculation refused the input

// The file argument that reads standard input.
inline constexpr std::string_view kStandardInputArgument = "-";

// The box texts of one input, or what is wrong with it.
struct SourcedInput {
    std::string name;                // the file as given, "<stdin>" or "<worked example>"
    std::optional<InputTexts> texts; // the footing and every layer
    ProjectInfo project;             // the report's project information, when the file gives it
    std::string error;               // when there are no boxes: on one line, naming the file
    CodeMethodTexts codeMethod;      // the code method's inputs of the file
    std::optional<PlanTexts> plan{}; // a footing plan, when the file has one
    BearingTexts bearing{};          // the bearing-capacity check's inputs of the file
    std::optional<ConsolidationTexts> consolidation{}; // settlement over time, when given
};

// The box texts of file: "" the worked example the input window opens with,
// "-" an input file on in, anything else the input file at that path.
SourcedInput readInputSource(const std::string& file, std::istream& in);

// A message of the calculation as it is written on standard error, with its
// line end: "错误: TEXT\n".
std::string messageLine(std::string_view text);

} // namespace settlement
