// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/consolidation/degree_of_consolidation.h"

#include "calc/consolidation_constants.h"

#include <cmath>
#include <numbers>

namespace settlement {
namespace {

double shortTimeDegree(double tv, const PorePressureShape& w) {
    return 4 * w.drained * std::sqrt(tv / std::numbers::pi) + 2 * (w.undrained - w.drained) * tv;
}

double seriesDegree(double tv, const PorePressureShape& w) {
    const double slope = w.undrained - w.drained;
    double remaining = 0;
    double sign = 1; // (−1)^m
    for (int m = 0;; ++m) {
        const double bigM = (2 * m + 1) * std::numbers::pi / 2;
        const double m2 = bigM * bigM;
        if (m2 * tv > kLargestExponent)
            break;
        const double c = 4 * (w.drained / m2 + slope * sign / (m2 * bigM));
        remaining += c * std::exp(-m2 * tv);
        sign = -sign;
    }
    return 1 - remaining;
}

} // namespace

double averageDegree(double timeFactor, const PorePressureShape& shape) {
    if (!(timeFactor > 0))
        return 0;
    if (timeFactor < kShortTimeFactor)
        return shortTimeDegree(timeFactor, shape);
    return seriesDegree(timeFactor, shape);
}

} // namespace settlement
