// SPDX-License-Identifier: GPL-3.0-or-later
// The corrected characteristic value fa of the bearing layer: from fak with
// the width and depth corrections of §5.2.4, or from φk and ck by 5.2.5.
#pragma once

#include "calc/bearing/bearing_input.h"
#include "calc/bearing/bearing_result.h"

namespace settlement {

// §5.2.4 from the result's width, d, γ and γm and the layer's fak with ηb, ηd:
// fills bUsed, fak, etaB, etaD, widthTerm, depthTerm and fa.
void capacityFromFak(BearingResult& r, double fak, double etaB, double etaD);

// §5.2.5 from the result's width, d, γ and γm and the layer's φk (0–40°), ck
// (none: 0) and class: fills bUsed, phik, ck, Mb, Md, Mc, sandRule, the terms and fa.
void capacityFromStrength(BearingResult& r, const BearingLayer& layer);

} // namespace settlement
