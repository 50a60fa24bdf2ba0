// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/void_ratio_in_double.h"

#include "calc/constants.h"

#include <array>

namespace settlement {

std::optional<double> voidRatioInDouble(const EpCurve& curve, double q) {
    const auto& p = kTestPressures;
    const std::array<double, 6> e{curve.e0,   curve.e50,  curve.e100,
                                  curve.e200, curve.e300, curve.e400};
    for (std::size_t i = 0; i + 1 < e.size(); ++i) {
        // The first segment is closed at 0 kPa, the others open at the bottom.
        const bool above = i == 0 ? q >= p[i] : q > p[i];
        if (above && q <= p[i + 1])
            return e[i] - (q - p[i]) * ((e[i] - e[i + 1]) / (p[i + 1] - p[i]));
    }
    return std::nullopt;
}

} // namespace settlement
