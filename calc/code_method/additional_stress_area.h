// SPDX-License-Identifier: GPL-3.0-or-later
// The footing as the code method loads the soil: the mean additional-stress
// coefficient ᾱ under the centre of the base and the area of the
// additional-stress diagram over a depth range (GB 50007-2011 §5.3.5).
#pragma once

#include <functional>

namespace settlement {

struct CodeMethodFooting {
    double sideRatio = 1;   // m = l/b, l the longer side, b the shorter
    double halfShort = 1;   // b/2, m
    double netPressure = 0; // p0, kPa
    // Other loads beside the footing (its neighbours in a plan): the area of
    // their additional-stress diagram under the centre from the base down to
    // z, kPa·m, 0 at z = 0. Empty: the footing alone.
    std::function<double(double z)> addedArea{};

    // z·ᾱ at depth z below the centre (four corners share the base).
    double depthTimesAlpha(double z) const;
    double alphaBar(double z) const;
    // The area of the additional-stress diagram from top to bottom, kPa·m:
    // 4·p0·(z·ᾱ at the bottom − z·ᾱ at the top), plus the other loads' area
    // over the same range when there are any.
    double area(double top, double bottom) const;
    // The footing's own part of it, and the other loads'.
    double ownArea(double top, double bottom) const;
    double addedAreaOver(double top, double bottom) const;
};

} // namespace settlement
