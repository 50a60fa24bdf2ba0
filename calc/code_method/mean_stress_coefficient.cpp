// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/mean_stress_coefficient.h"

#include <cmath>
#include <numbers>

namespace settlement {

double meanStressCoefficient(double m, double n) {
    if (n == 0)
        return 0.25; // the stress right under the corner is a quarter of the load
    const double r = std::sqrt(1 + m * m + n * n);
    const double r0 = std::sqrt(1 + m * m);
    const double bracket = n * std::atan(m / (n * r)) +
                           std::log((r - m) * (r0 + m) / ((r + m) * (r0 - m))) +
                           m * std::log((r - 1) * (r0 + 1) / ((r + 1) * (r0 - 1)));
    return bracket / (2 * std::numbers::pi * n);
}

} // namespace settlement
