// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/bearing/base_pressure.h"

#include "calc/bearing_constants.h"
#include "calc/constants.h"

#include <algorithm>
#include <cmath>

namespace settlement {

namespace {

// W = t·s²/6 of the side s in the moment's direction, t the other.
double sectionModulus(double s, double t) {
    return t * s * s / kKernDivisor;
}

// One moment M with its eccentricity e along side s (t the other side).
std::optional<BearingRefusalKind> oneMoment(BearingResult& r, double e, double s, double t,
                                            double m) {
    // Inside the kern (e ≤ s/6) the whole base stays in compression, and |M|/W is added to and
    // taken from pk; since |M|/W = pk·6e/s ≤ pk, pkmin stays ≥ 0. Example: s = 3, t = 2, M = 90
    // gives W = 2·9/6 = 3 and q = 30.
    if (e <= s / kKernDivisor) {
        r.eccentricity = Eccentricity::Small;
        const double q = std::fabs(m) / sectionModulus(s, t);
        r.pkmax = r.pk + q;
        r.pkmin = r.pk - q;
        return std::nullopt;
    }
    // a is the distance from the resultant to the edge of greater pressure; e ≥ s/2 leaves a ≤ 0,
    // so no contact remains and the load would overturn the footing.
    const double a = s / 2 - e;
    if (a <= 0)
        return BearingRefusalKind::Overturn;
    r.eccentricity = Eccentricity::Large;
    r.a = a;
    // Beyond the kern the pressure is a triangle over the length 3a with pkmin 0, so pkmax =
    // 2N/(3·t·a).
    r.pkmax = 2 * r.n / (3 * t * a);
    r.pkmin = 0;
    return std::nullopt;
}

} // namespace

std::optional<BearingRefusalKind> basePressure(BearingResult& r, double waterTableDepth) {
    r.area = r.l * r.b;
    // hw is the part of the base depth below the water table; a negative water depth means no
    // water, so there is no buoyancy.
    r.hw = waterTableDepth >= 0 ? std::max(0.0, r.d - waterTableDepth) : 0.0;
    // Buoyancy over hw is subtracted from Gk, so N can reach zero or less, which is the Load
    // refusal.
    r.gk = r.area * (kFoundationUnitWeight * r.weightDepth - kWaterUnitWeight * r.hw);
    r.n = r.fk + r.gk;
    if (r.n <= 0)
        return BearingRefusalKind::Load;
    r.pk = r.n / r.area;
    // Mky (about the y axis) shifts the resultant along x and l, so it gives ex; Mkx gives ey
    // along b.
    r.ex = std::fabs(r.mky) / r.n;
    r.ey = std::fabs(r.mkx) / r.n;
    const bool aboutX = r.mkx != 0;
    const bool aboutY = r.mky != 0;
    if (!aboutX && !aboutY) {
        r.eccentricity = Eccentricity::None;
        r.pkmax = r.pk;
        r.pkmin = r.pk;
        return std::nullopt;
    }
    // With exactly one moment, oneMoment works along the side it acts on. With both moments there
    // is only the small-eccentricity form, so a negative pkmin is refused.
    if (aboutX != aboutY)
        return aboutX ? oneMoment(r, r.ey, r.b, r.l, r.mkx) : oneMoment(r, r.ex, r.l, r.b, r.mky);
    r.eccentricity = Eccentricity::Biaxial;
    const double q =
        std::fabs(r.mkx) / sectionModulus(r.b, r.l) + std::fabs(r.mky) / sectionModulus(r.l, r.b);
    r.pkmax = r.pk + q;
    r.pkmin = r.pk - q;
    return r.pkmin < 0 ? std::optional(BearingRefusalKind::Biaxial) : std::nullopt;
}

} // namespace settlement
