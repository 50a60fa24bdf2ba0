// SPDX-License-Identifier: GPL-3.0-or-later
// The loads of a footing's neighbours under its centre: their additional
// stress at a depth and its area from the base down, each the sum over the
// other footings, in plan order, of p0 times the corner-point coefficient of
// their rectangle at the centre.
#pragma once

#include "calc/plan/corner_point.h"

#include <unordered_map>
#include <vector>

namespace settlement {

struct NeighbourLoad {
    LoadedRectangle rectangle;
    double netPressure = 0; // p0, kPa: the stored 32-bit value
};

class NeighbourLoads {
public:
    NeighbourLoads(double x, double y, std::vector<NeighbourLoad> loads)
        : x_(x), y_(y), loads_(std::move(loads)) {}

    bool empty() const { return loads_.empty(); }
    // σz,nb at depth z > 0 below the base, kPa.
    double stress(double z) const;
    // ∫0..z σz,nb, kPa·m; 0 at z = 0. The code method asks for the same depths
    // again and again while it scans for zn: each is summed once.
    double area(double z) const;

private:
    double x_;
    double y_;
    std::vector<NeighbourLoad> loads_;
    mutable std::unordered_map<double, double> areas_;

    double sum(double z, double (*corner)(double, double, double)) const;
};

} // namespace settlement
