// SPDX-License-Identifier: GPL-3.0-or-later
// The depth of the calculation zn (GB 50007-2011 §5.3.7, §5.3.8): the step Δz,
// the simplified zn, and the scan of candidate depths for the first one that
// passes.
#pragma once

#include "calc/code_method/code_method_result.h"
#include "calc/code_method/settlement_to_depth.h"

#include <array>
#include <optional>
#include <vector>

namespace settlement {

// Δz by the shorter side b of the base, m.
double depthStep(double shortSide);

// zn = b(2.5 − 0.4 ln b), which holds for 1 ≤ b ≤ 30 m; none outside.
std::optional<double> simplifiedDepth(double shortSide);

struct DepthChoice {
    double zn = 0;
    ZnRule rule = ZnRule::Auto;
    std::vector<CodeMethodNote> notes;
};

// No footing on soil gets near this many candidates (a 30 m wide base on 100
// m of soil has a hundred); a profile that would need more is too deep for
// the scan to finish in reasonable time.
inline constexpr double kMostCandidates = 100000;
bool tooManyCandidates(const CodeMethodSetting& setting);

// The first candidate k·Δz (then the bottom of the profile) that passes: its
// check slice settles no more than 0.025 s', and no typed layer lying wholly
// below it is softer (by whole-layer Es) than the one holding it. Where only
// a softer layer below stops it, the scan is carried through the shallowest
// such layer and goes on from its bottom + k·Δz. With a layer marked
// incompressible the profile ends at its top, and reaching it ends the scan.
DepthChoice scanCalculationDepth(const CodeMethodSetting& setting);

// The user's zn, taken at the bottom of the profile (the incompressible
// layer's top) when it lies below it.
DepthChoice givenCalculationDepth(const CodeMethodSetting& setting, double zn);

} // namespace settlement
