// SPDX-License-Identifier: GPL-3.0-or-later
// The depth of the calculation zn (GB 50007-2011 §5.3.7, §5.3.8): the figures
// of the layers above a depth and of the check slice just above it, and the
// scan of candidate depths for the first one that passes.
#pragma once

#include "calc/code_method/code_method_result.h"
#include "calc/code_method/compression_modulus.h"

#include <array>
#include <optional>
#include <vector>

namespace settlement {

// Two depths less than this apart are the same depth, m.
inline constexpr double kSameDepth = 0.001;
// The check slice settles no more than this fraction of s'(zn).
inline constexpr double kCheckSliceFraction = 0.025;

struct CodeSetting {
    const CodeProfile& profile;
    CodeFooting footing;
    std::array<std::optional<double>, kInputLayers> givenEs{}; // index 0 = layer 1
    double deltaZ = 0;
};

// The figures of s'(zn): the rows above zn (the layer holding zn cut there)
// and the check slice from max(0, zn − Δz) to zn.
struct DepthFigures {
    std::vector<CodeMethodRow> rows;
    CodeMethodCheck check;
    double sPrime = 0;       // mm
    double areaSum = 0;      // ΣA, kPa·m
    int unreadableLayer = 0; // the shallowest typed layer whose Es cannot be read; 0: none
};

DepthFigures figuresAt(const CodeSetting& setting, double zn);

// A depth within 1 mm of a layer boundary below the base, taken at that boundary.
double atBoundary(const CodeProfile& profile, double z);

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
bool tooManyCandidates(const CodeSetting& setting);

// The first candidate k·Δz (then the bottom of the profile) that passes.
DepthChoice scanCalculationDepth(const CodeSetting& setting);

// The user's zn, taken at the bottom of the profile when it lies below it.
DepthChoice givenCalculationDepth(const CodeSetting& setting, double zn);

} // namespace settlement
