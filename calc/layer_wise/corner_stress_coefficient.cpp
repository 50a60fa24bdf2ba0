// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/corner_stress_coefficient.h"

#include "calc/constants.h"

#include <cmath>

namespace settlement {

// Depth 0 divides by zero in both the arctangent and the algebraic term below.
double cornerStressCoefficient(Stored halfLength, Stored halfWidth, Stored depth) {
    const double l = halfLength;
    const double b = halfWidth;
    const double z = depth;
    // r is the diagonal from the quarter's corner to the point at depth z.
    const double r = std::pow((l * l + b * b) + z * z, 0.5);
    const double angle = std::atan(l * b / (z * r));
    const double f =
        (l * b * z) * ((l * l + b * b) + 2 * z * z) / ((l * l + z * z) * (b * b + z * z) * r);
    // The bracket is 2 pi times one quarter's corner coefficient; 4 / (2 pi) turns it into four
    // quarters.
    return (4 / (2 * kPi)) * (f + angle);
}

} // namespace settlement
