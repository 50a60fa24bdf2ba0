// SPDX-License-Identifier: GPL-3.0-or-later
// The compression modulus Es of a layer for the stress range it actually
// sees (GB 50007-2011 §5.3.5).
#pragma once

#include "calc/code_method/additional_stress_area.h"
#include "calc/code_method/code_method_layers.h"

#include <optional>

namespace settlement {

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
LayerModulus layerModulus(const CodeMethodProfile& profile, const CodeMethodLayer& layer,
                          double top, double bottom, const CodeMethodFooting& footing,
                          std::optional<double> givenEs);

// Es of a typed layer whole, to judge which layer is softer: the given one,
// or read off its curve with p1 the mean self-weight stress over its whole
// thickness (σc bends at the water table) and p2 = p1 + A/h.
LayerModulus wholeLayerModulus(const CodeMethodProfile& profile, const TypedLayerSpan& span,
                               const CodeMethodFooting& footing, std::optional<double> givenEs);

} // namespace settlement
