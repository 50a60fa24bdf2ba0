// SPDX-License-Identifier: GPL-3.0-or-later
// The compression modulus Es of a layer for the stress range it actually
// sees (GB 50007-2011 §5.3.5), and the area of the additional-stress diagram
// over it.
#pragma once

#include "calc/code_method/code_method_layers.h"

#include <optional>

namespace settlement {

// The footing as the mean stress coefficient needs it.
struct CodeFooting {
    double sideRatio = 1;   // m = l/b, l the longer side, b the shorter
    double halfShort = 1;   // b/2, m
    double netPressure = 0; // p0, kPa

    // z·ᾱ at depth z below the centre (four corners share the base).
    double depthTimesAlpha(double z) const;
    double alphaBar(double z) const;
    // The area of the additional-stress diagram from top to bottom, kPa·m:
    // 4·p0·(z·ᾱ at the bottom − z·ᾱ at the top).
    double area(double top, double bottom) const;
};

// One layer, or the part of it from top to bottom, in the code method.
struct LayerModulus {
    double area = 0;          // kPa·m
    double p1 = 0;            // mean self-weight stress, kPa
    double p2 = 0;            // p1 + mean additional stress, kPa
    std::optional<double> e1; // none when Es is given or p1 is off the curve
    std::optional<double> e2;
    std::optional<double> es; // MPa; none when it cannot be read off the curve
    bool esGiven = false;
};

// Es of the part of `layer` from top to bottom: the given one, or read off the
// layer's curve between p1 and p2. It cannot be read when p1 or p2 lies off
// the curve (0 to 400 kPa), when e1 ≤ e2 or when 1 + e1 ≤ 0.
LayerModulus layerModulus(const CodeProfile& profile, const CodeLayer& layer, double top,
                          double bottom, const CodeFooting& footing, std::optional<double> givenEs);

} // namespace settlement
