// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/plan/neighbour_loads.h"

namespace settlement {

double NeighbourLoads::sum(double z, double (*corner)(double, double, double)) const {
    double s = 0;
    for (const NeighbourLoad& load : loads_)
        s = s + load.netPressure * superposed(load.rectangle, x_, y_, z, corner);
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
