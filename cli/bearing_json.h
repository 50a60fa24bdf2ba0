// SPDX-License-Identifier: GPL-3.0-or-later
// The "bearing" key of settlement-cli's JSON: the bearing-capacity check's
// figures in double precision, written so that they read back exactly. The
// rest of the JSON keeps its 32-bit figures, so the object is written on its
// own and set into the run's text where a mark holds its place.
#pragma once

#include "calc/bearing/bearing_result.h"

#include <string>
#include <string_view>
#include <vector>

namespace settlement::cli {

// The string value that holds the place of the k-th "bearing" in a JSON:
// k = 0 for a run, the footing's index for a plan.
std::string bearingMark(std::size_t k);

// The object, indented by indent (-1: on one line), its inner lines after a
// margin of that many blanks.
std::string bearingJsonText(const BearingResult& result, int indent, std::size_t margin);

// text, a JSON dumped with indent, with the mark of each result (by its
// index; null: none) replaced by its object.
std::string withBearing(std::string text, const std::vector<const BearingResult*>& results,
                        int indent);

} // namespace settlement::cli
