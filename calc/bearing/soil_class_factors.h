// SPDX-License-Identifier: GPL-3.0-or-later
// Table 5.2.4 of GB 50007-2011: the correction factors ηb, ηd of the bearing
// capacity by the class of the soil, by its code.
#pragma once

#include "calc/bearing/bearing_input.h"

#include <optional>
#include <string_view>

namespace settlement {

struct CorrectionFactors {
    std::optional<double> etaB; // none: cannot be determined
    std::optional<double> etaD;
};

// Whether text is one of the codes of the table (muck, fill, clay, red-clay,
// compacted-silt, compacted-gravel, silt, fine-sand, coarse-sand, gravel,
// rock, other).
bool isSoilClassCode(std::string_view text);

// Whether the code is a sand (砂土) for §5.2.5's b of 3 m.
bool isSandClass(std::string_view code);

// ηb and ηd of a layer: the table's by its class and the figures the class
// needs, each replaced by etaB or etaD when given. A class that is not a code
// determines nothing.
CorrectionFactors correctionFactors(const BearingLayer& layer);

} // namespace settlement
