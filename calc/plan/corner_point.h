// SPDX-License-Identifier: GPL-3.0-or-later
// The corner-point method (角点法, GB 50007-2011 §5.3.9): the vertical
// additional stress, and its integral over depth, under any point of the plan
// from a uniformly loaded rectangle, by superposing corner rectangles with
// their signs. Neighbouring footings load each other through it.
#pragma once

namespace settlement {

// αc under the corner of a loaded rectangle with sides a, c > 0 at depth
// z > 0, with true π (the layer-wise method's own coefficient keeps 3.14).
double cornerCoefficient(double a, double c, double z);

// z·ᾱ under the corner of a rectangle with sides a, c > 0: the integral of αc
// over the depth 0 to z, m (Table K.0.1-2's ᾱ times z). Written so that no
// two nearly equal numbers are subtracted: a corner rectangle 10⁻⁷ m thin, or
// 10⁸ times as long as it is wide, keeps its full precision. 0 at z = 0.
double cornerDepthTimesAlpha(double a, double c, double z);
// The same, given log1p(z²/a²) and log1p(z²/c²), which corner rectangles with
// a side in common share.
double cornerDepthTimesAlphaFromLogs(double a, double c, double z, double logA, double logC);
// log1p(z²/s²) of a side s, as cornerDepthTimesAlpha takes it.
double sideLogarithm(double side, double z);

// A rectangle loaded over x1 ≤ X ≤ x2, y1 ≤ Y ≤ y2 of the plan.
struct LoadedRectangle {
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;
};

// The coefficient of the rectangle at the point (x, y) of the plan, depth z,
// from the corner function f (cornerCoefficient or cornerDepthTimesAlpha):
// four corner rectangles meeting at the point, each with its sign, so that the
// point may lie inside, on an edge (or its extension) or outside.
double superposed(const LoadedRectangle& rectangle, double x, double y, double z,
                  double (*corner)(double a, double c, double z));

} // namespace settlement
