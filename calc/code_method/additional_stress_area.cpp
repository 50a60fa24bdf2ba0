// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/additional_stress_area.h"

#include "calc/code_method/mean_stress_coefficient.h"

namespace settlement {
namespace {

// The rectangle under the base is four corner rectangles meeting under its centre.
constexpr double kCorners = 4;

} // namespace

double CodeMethodFooting::alphaBar(double z) const {
    // The coefficient is read by m and by depth in half-widths, as for one corner rectangle of the
    // quartered base.
    return meanStressCoefficient(sideRatio, z / halfShort);
}

double CodeMethodFooting::depthTimesAlpha(double z) const {
    return z * alphaBar(z);
}

double CodeMethodFooting::ownArea(double top, double bottom) const {
    // Example: p0 = 100 kPa, with z·ᾱ going from 0 at the top to 1.0 at the bottom, gives
    // 4·100·1.0 = 400 kPa·m.
    return kCorners * netPressure * (depthTimesAlpha(bottom) - depthTimesAlpha(top));
}

double CodeMethodFooting::addedAreaOver(double top, double bottom) const {
    // An empty function means there are no neighbouring loads, so they add nothing.
    return addedArea ? addedArea(bottom) - addedArea(top) : 0.0;
}

double CodeMethodFooting::area(double top, double bottom) const {
    // Without other loads the area is just the footing's own.
    if (!addedArea)
        return ownArea(top, bottom);
    return ownArea(top, bottom) + addedAreaOver(top, bottom);
}

} // namespace settlement
