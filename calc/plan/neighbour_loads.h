// SPDX-License-Identifier: GPL-3.0-or-later
// The loads of a footing's neighbours under its centre: their additional
// stress at a depth and its area from the base down, each the sum over the
// other footings, in plan order, of p0 times the corner-point coefficient of
// their rectangle at the centre (superposed, corner_point.h).
#pragma once

#include "calc/plan/corner_point.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace settlement {

struct NeighbourLoad {
    LoadedRectangle rectangle;
    double netPressure = 0; // p0, kPa: the stored 32-bit value
};

// z·ᾱ of a set of distinct corner rectangles at one depth: the logarithms
// that belong to one side length are taken once per depth for all the
// rectangles that have that side.
class CornerAreas {
public:
    // rectangles: sorted, each once.
    CornerAreas() = default;
    explicit CornerAreas(std::vector<std::array<double, 2>> rectangles);
    const std::vector<std::array<double, 2>>& rectangles() const { return rectangles_; }
    // values[k]: z·ᾱ of rectangle k at depth z; values has their size.
    void at(double z, std::vector<double>& values) const;

private:
    std::vector<std::array<double, 2>> rectangles_;
    std::vector<double> sides_;                       // the distinct side lengths
    std::vector<std::array<std::size_t, 2>> sidesOf_; // each rectangle's two of them
    mutable std::vector<double> sideLogs_;
};

// z·ᾱ of a set of corner rectangles, computed once per depth for all the
// footings that share it (those of one width ask the code method's scan for
// the same depths).
class SharedCornerAreas {
public:
    // rectangles: sorted, each once.
    explicit SharedCornerAreas(std::vector<std::array<double, 2>> rectangles);
    std::size_t indexOf(const std::array<double, 2>& rectangle) const;
    const std::vector<double>& at(double z);

private:
    CornerAreas areas_;
    std::unordered_map<double, std::vector<double>> values_;
};

class NeighbourLoads {
public:
    NeighbourLoads(double x, double y, const std::vector<NeighbourLoad>& loads);

    bool empty() const { return terms_.empty(); }
    // σz,nb at depth z > 0 below the base, kPa.
    double stress(double z) const;
    // ∫0..z σz,nb, kPa·m; 0 at z = 0. The code method asks for the same depths
    // again and again while it scans for zn: each is summed once.
    double area(double z) const;

    // The distinct corner rectangles (a, c) the sums take, and σz,nb from
    // their αc at one depth, given in that order: footings at the same depths
    // share the corner rectangles' values.
    const std::vector<std::array<double, 2>>& rectangles() const { return areas_.rectangles(); }
    double stressFrom(const std::vector<double>& values) const;
    // Takes z·ᾱ from shared, which holds every rectangle of rectangles().
    void shareAreas(SharedCornerAreas* shared);

private:
    SharedCornerAreas* shared_ = nullptr;
    std::vector<std::size_t> sharedIndex_;
    // A corner rectangle of one neighbour seen from the centre: which of the
    // distinct corner rectangles it is (none: a side of length 0) and whether
    // it counts negative. Neighbours placed symmetrically about the centre, or
    // one straddling its line, share corner rectangles: each distinct one is
    // evaluated once per depth, and the sum is still formed neighbour by
    // neighbour, corner by corner, in plan order.
    struct Corner {
        int rectangle = -1;
        bool negative = false;
    };
    struct Term {
        double netPressure = 0;
        std::array<Corner, 4> corners{}; // (X2, Y2), (X1, Y2), (X2, Y1), (X1, Y1)
    };
    CornerAreas areas_; // of the distinct corner rectangles (a, c)
    std::vector<Term> terms_;
    mutable std::vector<double> values_;
    mutable std::unordered_map<double, double> areaAt_;
};

} // namespace settlement
