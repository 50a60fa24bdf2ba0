// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/bearing/corrected_capacity.h"

#include "calc/bearing/soil_class_factors.h"
#include "calc/bearing/strength_factors.h"
#include "calc/bearing_constants.h"

#include <algorithm>

namespace settlement {

void capacityFromFak(BearingResult& r, double fak, double etaB, double etaD) {
    // The width is clamped between kCorrectionWidthLeast and kCorrectionWidthMost, so the width
    // term is zero for a footing at or under the least width.
    r.bUsed = std::min(std::max(r.width, kCorrectionWidthLeast), kCorrectionWidthMost);
    r.fak = fak;
    r.etaB = etaB;
    r.etaD = etaD;
    r.widthTerm = etaB * r.gamma * (r.bUsed - kCorrectionWidthLeast);
    // No correction at a depth of 0.5 m or less: the term is never negative.
    r.depthTerm = r.d > kDepthCorrectionFrom
                      ? etaD * r.gammaM.value_or(0.0) * (r.d - kDepthCorrectionFrom)
                      : 0.0;
    // The sum is grouped as (fak + width term) + depth term, fixing the rounding order of the
    // double result.
    r.fa = (fak + *r.widthTerm) + *r.depthTerm;
}

void capacityFromStrength(BearingResult& r, const BearingLayer& layer) {
    const double phik = layer.phik.value_or(0.0);
    const double ck = layer.ck.value_or(0.0);
    r.sandRule = layer.soilClass && isSandClass(*layer.soilClass);
    // The width is capped at kStrengthWidthMost; for a sand class it is then raised to
    // kSandWidthLeast when smaller.
    r.bUsed = std::min(r.width, kStrengthWidthMost);
    if (*r.sandRule && r.bUsed < kSandWidthLeast)
        r.bUsed = kSandWidthLeast;
    const StrengthFactors m = strengthFactors(phik);
    r.phik = phik;
    r.ck = ck;
    r.mb = m.mb;
    r.md = m.md;
    r.mc = m.mc;
    r.mbTerm = m.mb * r.gamma * r.bUsed;
    // gammaM is none only when d = 0, where the depth term would be zero anyway.
    r.mdTerm = r.gammaM ? m.md * *r.gammaM * r.d : 0.0;
    r.mcTerm = m.mc * ck;
    r.fa = (*r.mbTerm + *r.mdTerm) + *r.mcTerm;
}

} // namespace settlement
