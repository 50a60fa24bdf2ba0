// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ep_curve.h"

#include "calc/constants.h"

namespace settlement {
namespace {

// Void ratio on the straight line from (lower, eLower) to (upper, eUpper).
Stored interpolate(Stored q, double lower, double upper, Stored eLower, Stored eUpper) {
    return store(eLower - (q - lower) * ((wide(eLower) - eUpper) / (upper - lower)));
}

} // namespace

std::optional<Stored> voidRatioAt(const EpCurve& e, Stored q) {
    const auto& p = kTestPressures;
    // A pressure on a test pressure belongs to the interval below it; 0 kPa
    // belongs to the first.
    if (q >= p[0] && q <= p[1])
        return interpolate(q, p[0], p[1], e[0], e[1]);
    for (int i = 1; i < kTestPressureCount - 1; ++i) {
        if (q > p[i] && q <= p[i + 1])
            return interpolate(q, p[i], p[i + 1], e[i], e[i + 1]);
    }
    return std::nullopt; // below 0, above 400, or not a number
}

} // namespace settlement
