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

// exp(−M_m²·Tv) term by term: M_{m+1}² − M_m² = 2(m + 1)π², so each
// exponential is the one before times q^(m+1), q = exp(−2π²·Tv); two calls of
// exp for the whole series.
double seriesDegree(double tv, const PorePressureShape& w) {
    constexpr double kPiSquared = std::numbers::pi * std::numbers::pi;
    const double slope = w.undrained - w.drained;
    const double q = std::exp(-2 * kPiSquared * tv);
    double decay = std::exp(-kPiSquared / 4 * tv); // exp(−M_m²·Tv)
    double step = q;                               // q^(m+1)
    double remaining = 0;
    double sign = 1; // (−1)^m
    for (int m = 0;; ++m) {
        const double bigM = (2 * m + 1) * std::numbers::pi / 2;
        const double m2 = bigM * bigM;
        if (m2 * tv > kLargestExponent)
            break;
        const double c = 4 * (w.drained / m2 + slope * sign / (m2 * bigM));
        remaining += c * decay;
        decay *= step;
        step *= q;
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
