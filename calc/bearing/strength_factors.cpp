// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/bearing/strength_factors.h"

#include "calc/bearing_constants.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace settlement {

namespace {

// The rows φk = 0°, 2°, … 40°.
constexpr std::array<StrengthFactors, 21> kRows{{
    {0.00, 1.00, 3.14},   {0.03, 1.12, 3.32}, {0.06, 1.25, 3.51}, {0.10, 1.39, 3.71},
    {0.14, 1.55, 3.93},   {0.18, 1.73, 4.17}, {0.23, 1.94, 4.42}, {0.29, 2.17, 4.69},
    {0.36, 2.43, 5.00},   {0.43, 2.72, 5.31}, {0.51, 3.06, 5.66}, {0.61, 3.44, 6.04},
    {0.80, 3.87, 6.45},   {1.10, 4.37, 6.90}, {1.40, 4.93, 7.40}, {1.90, 5.59, 7.95},
    {2.60, 6.35, 8.55},   {3.40, 7.21, 9.22}, {4.20, 8.25, 9.97}, {5.00, 9.44, 10.80},
    {5.80, 10.84, 11.73},
}};

double between(double low, double high, double t) {
    return low + (high - low) * t;
}

} // namespace

StrengthFactors strengthFactors(double phik) {
    // i is at most 19, so i + 1 never passes row 20. φk = 40 gives i = 19 and t = 1, which is
    // exactly the last row.
    const int lastStep = static_cast<int>(kRows.size()) - 2;
    const int i = std::min(static_cast<int>(std::floor(phik / kFrictionAngleStep)), lastStep);
    // For φk = 25: i = 12 and t = 0.5, so Mb = 0.95, Md = 4.12 and Mc = 6.675.
    const double t = (phik - kFrictionAngleStep * i) / kFrictionAngleStep;
    const StrengthFactors& low = kRows[static_cast<std::size_t>(i)];
    const StrengthFactors& high = kRows[static_cast<std::size_t>(i) + 1];
    return {between(low.mb, high.mb, t), between(low.md, high.md, t), between(low.mc, high.mc, t)};
}

} // namespace settlement
