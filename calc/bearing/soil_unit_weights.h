// SPDX-License-Identifier: GPL-3.0-or-later
// γ and γm of §5.2.4 and §5.2.5: the mean effective unit weight of the soil
// from the base down one width, and the weighted one above the base.
#pragma once

#include "calc/bearing/bearing_profile.h"

#include <optional>

namespace settlement {

// (σc(zg) − σc(d))/(zg − d), zg = min(d + width, the bottom of the soil);
// the base is above the bottom.
double unitWeightBelowBase(const BearingProfile& profile, double d, double width);

// σc(d)/d; none when d = 0.
std::optional<double> unitWeightAboveBase(const BearingProfile& profile, double d);

} // namespace settlement
