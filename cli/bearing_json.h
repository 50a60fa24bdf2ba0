// SPDX-License-Identifier: GPL-3.0-or-later
// The "bearing" key of settlement-cli's JSON: the bearing-capacity check's
// figures in double precision, written so that they read back exactly. The
// rest of the JSON keeps its 32-bit figures, so the object is written on its
// own and set into the run's text where a mark holds its place.
#pragma once

#include "calc/bearing/bearing_result.h"

#include <string>
#include <string_view>

namespace settlement::cli {

// The string value that holds the place of "bearing" in a run's JSON.
inline constexpr std::string_view kBearingMark = "\x01" "bearing" "\x01";

// The object, indented by indent (-1: on one line) at the given depth.
std::string bearingJsonText(const BearingResult& result, int indent, int depth);

// text, a JSON dumped with indent, with the mark of "bearing" (at depth 1)
// replaced by the object; unchanged when it holds no mark.
std::string withBearing(std::string text, const BearingResult* result, int indent);

} // namespace settlement::cli
