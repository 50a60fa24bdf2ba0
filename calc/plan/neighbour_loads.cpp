// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/plan/neighbour_loads.h"

#include <algorithm>
#include <cmath>

namespace settlement {

NeighbourLoads::NeighbourLoads(double x, double y, const std::vector<NeighbourLoad>& loads) {
    const auto cornerOf = [&](double u, double v) {
        Corner corner;
        if (u == 0 || v == 0)
            return corner;
        const std::array<double, 2> sides{std::fabs(u), std::fabs(v)};
        const auto known = std::find(rectangles_.begin(), rectangles_.end(), sides);
        corner.rectangle = static_cast<int>(known - rectangles_.begin());
        if (known == rectangles_.end())
            rectangles_.push_back(sides);
        corner.negative = (u > 0) != (v > 0);
        return corner;
    };
    for (const NeighbourLoad& load : loads) {
        const LoadedRectangle& r = load.rectangle;
        terms_.push_back({load.netPressure,
                          {cornerOf(r.x2 - x, r.y2 - y), cornerOf(r.x1 - x, r.y2 - y),
                           cornerOf(r.x2 - x, r.y1 - y), cornerOf(r.x1 - x, r.y1 - y)}});
    }
    values_.resize(rectangles_.size());
    const auto sideIndex = [this](double side) {
        const auto known = std::find(sides_.begin(), sides_.end(), side);
        if (known != sides_.end())
            return static_cast<std::size_t>(known - sides_.begin());
        sides_.push_back(side);
        return sides_.size() - 1;
    };
    for (const auto& [a, c] : rectangles_)
        sidesOf_.push_back({sideIndex(a), sideIndex(c)});
    sideLogs_.resize(sides_.size());
}

double NeighbourLoads::sum(double z, double (*corner)(double, double, double)) const {
    if (corner == &cornerDepthTimesAlpha) {
        for (std::size_t k = 0; k < sides_.size(); ++k)
            sideLogs_[k] = sideLogarithm(sides_[k], z);
        for (std::size_t k = 0; k < rectangles_.size(); ++k)
            values_[k] =
                cornerDepthTimesAlphaFromLogs(rectangles_[k][0], rectangles_[k][1], z,
                                              sideLogs_[sidesOf_[k][0]], sideLogs_[sidesOf_[k][1]]);
    } else {
        for (std::size_t k = 0; k < rectangles_.size(); ++k)
            values_[k] = corner(rectangles_[k][0], rectangles_[k][1], z);
    }
    const auto g = [this](const Corner& c) {
        if (c.rectangle < 0)
            return 0.0;
        const double f = values_[static_cast<std::size_t>(c.rectangle)];
        return c.negative ? -f : f;
    };
    double s = 0;
    for (const Term& t : terms_) {
        const double k = ((g(t.corners[0]) - g(t.corners[1])) - g(t.corners[2])) + g(t.corners[3]);
        s = s + t.netPressure * k;
    }
    return s;
}

double NeighbourLoads::stress(double z) const {
    return sum(z, &cornerCoefficient);
}

double NeighbourLoads::area(double z) const {
    if (z == 0)
        return 0;
    const auto known = areas_.find(z);
    if (known != areas_.end())
        return known->second;
    const double a = sum(z, &cornerDepthTimesAlpha);
    areas_.emplace(z, a);
    return a;
}

} // namespace settlement
