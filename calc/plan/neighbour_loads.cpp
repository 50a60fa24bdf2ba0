// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/plan/neighbour_loads.h"

#include <algorithm>
#include <cmath>

namespace settlement {

namespace {

// The distinct values of a list, sorted, and where each item stands among them.
template <typename T>
std::vector<std::size_t> distinct(const std::vector<T>& items, std::vector<T>& values) {
    // Items {3, 1, 3} give values {1, 3} and positions {1, 0, 1}. T needs < and ==, which
    // std::array has.
    values = items;
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<std::size_t> at;
    at.reserve(items.size());
    for (const T& item : items)
        at.push_back(static_cast<std::size_t>(std::lower_bound(values.begin(), values.end(), item) -
                                              values.begin()));
    return at;
}

} // namespace

CornerAreas::CornerAreas(std::vector<std::array<double, 2>> rectangles)
    : rectangles_(std::move(rectangles)) {
    std::vector<double> sides;
    // Sides are pushed a then c for each rectangle, so rectangle k's positions sit at 2k and 2k +
    // 1.
    for (const auto& [a, c] : rectangles_) {
        sides.push_back(a);
        sides.push_back(c);
    }
    const std::vector<std::size_t> sideOf = distinct(sides, sides_);
    for (std::size_t k = 0; k < rectangles_.size(); ++k)
        sidesOf_.push_back({sideOf[2 * k], sideOf[2 * k + 1]});
    // Sized once here and reused as scratch by the const at().
    sideLogs_.resize(sides_.size());
}

// values must already hold one slot per rectangle. Each distinct side's logarithm is taken once,
// then every rectangle reads its two.
void CornerAreas::at(double z, std::vector<double>& values) const {
    for (std::size_t k = 0; k < sides_.size(); ++k)
        sideLogs_[k] = sideLogarithm(sides_[k], z);
    for (std::size_t k = 0; k < rectangles_.size(); ++k)
        values[k] =
            cornerDepthTimesAlphaFromLogs(rectangles_[k][0], rectangles_[k][1], z,
                                          sideLogs_[sidesOf_[k][0]], sideLogs_[sidesOf_[k][1]]);
}

SharedCornerAreas::SharedCornerAreas(std::vector<std::array<double, 2>> rectangles)
    : areas_(std::move(rectangles)) {}

std::size_t SharedCornerAreas::indexOf(const std::array<double, 2>& rectangle) const {
    const auto& rectangles = areas_.rectangles();
    // lower_bound relies on the sorted, each-once order the rectangles were given in.
    return static_cast<std::size_t>(
        std::lower_bound(rectangles.begin(), rectangles.end(), rectangle) - rectangles.begin());
}

// Results are kept per exact depth value. The returned reference stays valid as the map grows,
// since unordered_map does not move its elements on rehash.
const std::vector<double>& SharedCornerAreas::at(double z) {
    const auto known = values_.find(z);
    if (known != values_.end())
        return known->second;
    std::vector<double> values(areas_.rectangles().size());
    areas_.at(z, values);
    return values_.emplace(z, std::move(values)).first->second;
}

// Maps each of this footing's rectangles to its place in shared, for area() to copy from.
void NeighbourLoads::shareAreas(SharedCornerAreas* shared) {
    shared_ = shared;
    sharedIndex_.clear();
    for (const auto& rectangle : rectangles())
        sharedIndex_.push_back(shared->indexOf(rectangle));
}

NeighbourLoads::NeighbourLoads(double x, double y, const std::vector<NeighbourLoad>& loads) {
    // Every corner rectangle of every neighbour, then each distinct one once.
    std::vector<std::array<double, 2>> all;
    all.reserve(4 * loads.size());
    // Records each corner rectangle's place in all and remaps it after deduplication. A zero side
    // keeps rectangle −1. The sign rule matches superposed's g.
    const auto cornerOf = [&](double u, double v) {
        Corner corner;
        if (u == 0 || v == 0)
            return corner;
        corner.rectangle = static_cast<int>(all.size());
        all.push_back({std::fabs(u), std::fabs(v)});
        corner.negative = (u > 0) != (v > 0);
        return corner;
    };
    for (const NeighbourLoad& load : loads) {
        const LoadedRectangle& r = load.rectangle;
        terms_.push_back({load.netPressure,
                          {cornerOf(r.x2 - x, r.y2 - y), cornerOf(r.x1 - x, r.y2 - y),
                           cornerOf(r.x2 - x, r.y1 - y), cornerOf(r.x1 - x, r.y1 - y)}});
    }
    std::vector<std::array<double, 2>> rectangles;
    // The distinct list comes out sorted, as CornerAreas and SharedCornerAreas::indexOf expect.
    const std::vector<std::size_t> rectangleOf = distinct(all, rectangles);
    for (Term& term : terms_) {
        for (Corner& corner : term.corners) {
            if (corner.rectangle >= 0)
                corner.rectangle =
                    static_cast<int>(rectangleOf[static_cast<std::size_t>(corner.rectangle)]);
        }
    }
    values_.resize(rectangles.size());
    areas_ = CornerAreas(std::move(rectangles));
}

// values may be αc or z·ᾱ. Each neighbour's four corners combine as g(X2,Y2) − g(X1,Y2) − g(X2,Y1)
// + g(X1,Y1), are scaled by p0 and summed in plan order.
double NeighbourLoads::stressFrom(const std::vector<double>& values) const {
    const auto g = [&values](const Corner& c) {
        if (c.rectangle < 0)
            return 0.0;
        const double f = values[static_cast<std::size_t>(c.rectangle)];
        return c.negative ? -f : f;
    };
    double s = 0;
    for (const Term& t : terms_) {
        const double k = ((g(t.corners[0]) - g(t.corners[1])) - g(t.corners[2])) + g(t.corners[3]);
        s = s + t.netPressure * k;
    }
    return s;
}

// Unlike area, nothing is cached here: each call fills values_ afresh.
double NeighbourLoads::stress(double z) const {
    const auto& rectangles = areas_.rectangles();
    for (std::size_t k = 0; k < rectangles.size(); ++k)
        values_[k] = cornerCoefficient(rectangles[k][0], rectangles[k][1], z);
    return stressFrom(values_);
}

double NeighbourLoads::area(double z) const {
    if (z == 0)
        return 0;
    const auto known = areaAt_.find(z);
    if (known != areaAt_.end())
        return known->second;
    // A shared set fills values_ by sharedIndex_ from the per-depth cache. Otherwise this
    // footing's own CornerAreas computes them.
    if (shared_) {
        const std::vector<double>& values = shared_->at(z);
        for (std::size_t k = 0; k < sharedIndex_.size(); ++k)
            values_[k] = values[sharedIndex_[k]];
    } else {
        areas_.at(z, values_);
    }
    const double a = stressFrom(values_);
    areaAt_.emplace(z, a);
    return a;
}

} // namespace settlement
