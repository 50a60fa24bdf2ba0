// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ep_curve.h"

#include "calc/constants.h"

namespace settlement {

std::optional<double> voidRatioInDouble(const EpCurve& curve, double q) {
    const auto& p = kTestPressures;
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        // The first segment is closed at 0 kPa, the others open at the bottom.
        const bool above = i == 0 ? q >= p[i] : q > p[i];
        if (above && q <= p[i + 1]) {
            const double lower = wide(curve[i]);
            const double upper = wide(curve[i + 1]);
            return lower - (q - p[i]) * ((lower - upper) / (p[i + 1] - p[i]));
        }
    }
    return std::nullopt;
}

std::optional<Stored> voidRatioAt(const EpCurve& curve, Stored q) {
    if (const std::optional<double> e = voidRatioInDouble(curve, q))
        return store(*e);
    return std::nullopt; // below 0, above 400, or not a number
}

} // namespace settlement
