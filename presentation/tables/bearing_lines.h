// SPDX-License-Identifier: GPL-3.0-or-later
// The bearing-capacity check (地基承载力验算) as a few lines of text, for
// settlement-cli's table and CSV after the results.
#pragma once

#include "calc/bearing/bearing_result.h"

#include <string>
#include <string_view>
#include <vector>

namespace settlement {

inline constexpr std::string_view kBearingTitle = "地基承载力验算";

// The refusal, or Fk and Gk, the base pressures, fa, the checks of §5.2.1,
// each soft layer and the verdict; figures to two decimals.
std::vector<std::string> bearingLines(const BearingResult& result);

} // namespace settlement
