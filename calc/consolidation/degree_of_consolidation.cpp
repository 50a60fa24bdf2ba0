// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/consolidation/degree_of_consolidation.h"

#include "calc/consolidation_constants.h"

#include <array>
#include <cmath>
#include <numbers>

namespace settlement {
namespace {

double shortTimeDegree(double tv, const PorePressureShape& w) {
    return 4 * w.drained * std::sqrt(tv / std::numbers::pi) + 2 * (w.undrained - w.drained) * tv;
}

// M_m = (2m + 1)π/2 with 1/M_m² and 1/M_m³, for every term the series takes
// from Tv = kShortTimeFactor on (M_m²·Tv ≤ kLargestExponent).
struct SeriesTerm {
    double squared = 0;       // M_m²
    double inverseSquare = 0; // 1/M_m²
    double inverseCube = 0;   // 1/M_m³
};
constexpr int kSeriesTerms = 120; // m = 100 is the last one at Tv = 0.001
constexpr std::array<SeriesTerm, kSeriesTerms> kSeries = [] {
    std::array<SeriesTerm, kSeriesTerms> terms{};
    for (int m = 0; m < kSeriesTerms; ++m) {
        const double bigM = (2 * m + 1) * std::numbers::pi / 2;
        terms[static_cast<std::size_t>(m)] = {bigM * bigM, 1 / (bigM * bigM),
                                              1 / (bigM * bigM * bigM)};
    }
    return terms;
}();
static_assert(kSeries.back().squared * kShortTimeFactor > kLargestExponent);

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
    for (const SeriesTerm& term : kSeries) {
        if (term.squared * tv > kLargestExponent)
            break;
        const double c = 4 * (w.drained * term.inverseSquare + slope * sign * term.inverseCube);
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
