// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/plan/corner_point.h"

#include <cmath>
#include <numbers>

namespace settlement {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

} // namespace

double cornerCoefficient(double a, double c, double z) {
    const double r = std::sqrt((a * a + c * c) + z * z);
    const double angle = std::atan(a * c / (z * r));
    const double f =
        (a * c * z) * ((a * a + c * c) + 2 * z * z) / ((a * a + z * z) * (c * c + z * z) * r);
    return (f + angle) / kTwoPi;
}

double sideLogarithm(double side, double z) {
    const double zz = z * z;
    // log1p keeps full precision when z is tiny beside the side, where log(1 + z²/s²) would round
    // to 0.
    return std::log1p(zz / (side * side));
}

double cornerDepthTimesAlphaFromLogs(double a, double c, double z, double logA, double logC) {
    // Returns before z divides in the arctangent below.
    if (z == 0)
        return 0;
    const double r0 = std::sqrt(a * a + c * c);
    const double r = std::sqrt((a * a + c * c) + z * z);
    const double zz = z * z;
    // R − a, R0 − a and R − R0 written as quotients of sums: log1p of small
    // ratios instead of logarithms of differences.
    const double t1 = z * std::atan(a * c / (z * r));
    // t2 and t3 are the log terms weighted by the other side. Each takes the shared side logarithm
    // less twice a small log1p, built from sums only.
    const double t2 = c * (logC - 2 * std::log1p(zz / ((r + r0) * (r0 + a))));
    const double t3 = a * (logA - 2 * std::log1p(zz / ((r + r0) * (r0 + c))));
    return ((t1 + t2) + t3) / kTwoPi;
}

double cornerDepthTimesAlpha(double a, double c, double z) {
    return cornerDepthTimesAlphaFromLogs(a, c, z, sideLogarithm(a, z), sideLogarithm(c, z));
}

double superposed(const LoadedRectangle& rect, double x, double y, double z,
                  double (*corner)(double a, double c, double z)) {
    // g signs each corner rectangle: positive when u and v share a sign, negative otherwise, and 0
    // when a side has length 0. For the point (0, 0) under the rectangle −1..1 × −1..1, all four
    // corners are (1, 1) with a positive net sign, so the result is 4·f(1, 1, z).
    const auto g = [&](double u, double v) {
        if (u == 0 || v == 0)
            return 0.0;
        const double f = corner(std::fabs(u), std::fabs(v), z);
        return (u > 0) == (v > 0) ? f : -f;
    };
    return ((g(rect.x2 - x, rect.y2 - y) - g(rect.x1 - x, rect.y2 - y)) -
            g(rect.x2 - x, rect.y1 - y)) +
           g(rect.x1 - x, rect.y1 - y);
}

} // namespace settlement
