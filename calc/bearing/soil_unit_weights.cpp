// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/bearing/soil_unit_weights.h"

#include <algorithm>

namespace settlement {

double unitWeightBelowBase(const BearingProfile& profile, double d, double width) {
    const double zg = std::min(d + width, profile.bottom());
    // The range is cut off at the bottom of the soil. For d = 1.5, width 2 and bottom 10: zg =
    // 3.5, and γ is the stress gained over those 2 m divided by 2.
    return (profile.selfWeightStress(zg) - profile.selfWeightStress(d)) / (zg - d);
}

std::optional<double> unitWeightAboveBase(const BearingProfile& profile, double d) {
    // This avoids 0/0 when the base is at the surface.
    if (d == 0)
        return std::nullopt;
    return profile.selfWeightStress(d) / d;
}

} // namespace settlement
