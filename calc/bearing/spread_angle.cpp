// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/bearing/spread_angle.h"

#include "calc/bearing_constants.h"

#include <array>

namespace settlement {

namespace {

// The rows Es1/Es2 = 3, 5, 10: θ at z/b = 0.25 and at z/b = 0.50, degrees.
struct AngleRow {
    double ratio;
    double atQuarter;
    double atHalf;
};
constexpr std::array<AngleRow, 3> kAngleRows{{
    {kModulusRatioLeast, 6.0, 23.0},
    {kModulusRatioMiddle, 10.0, 25.0},
    {kModulusRatioMost, 20.0, 30.0},
}};

// θ at z/b = 0.25 and at 0.50 for a ratio within 3…10.
AngleRow rowAt(double ratio) {
    // The two rows around the ratio are picked: 3 and 5 up to 5, otherwise 5 and 10. For a ratio
    // of 4: t = 0.5, giving 8° at 0.25 and 24° at 0.50.
    const AngleRow& low = ratio <= kModulusRatioMiddle ? kAngleRows[0] : kAngleRows[1];
    const AngleRow& high = ratio <= kModulusRatioMiddle ? kAngleRows[1] : kAngleRows[2];
    const double t = (ratio - low.ratio) / (high.ratio - low.ratio);
    return {ratio, low.atQuarter + (high.atQuarter - low.atQuarter) * t,
            low.atHalf + (high.atHalf - low.atHalf) * t};
}

} // namespace

SpreadAngle spreadAngle(double esRatio, double zOverB) {
    SpreadAngle angle;
    double ratio = esRatio;
    // The ratio is held inside the table. The clamp records which end was applied so the result
    // can report it; theta is still read at the clamped ratio.
    if (esRatio < kModulusRatioLeast) {
        ratio = kModulusRatioLeast;
        angle.clamp = RatioClamp::Below3;
    } else if (esRatio > kModulusRatioMost) {
        ratio = kModulusRatioMost;
        angle.clamp = RatioClamp::Above10;
    }
    const AngleRow row = rowAt(ratio);
    // Continuing ratio 4 at z/b = 0.375: 8 + (24 − 8)·0.5 = 16°.
    if (zOverB < kSpreadDepthNone)
        angle.theta = 0;
    else if (zOverB >= kSpreadDepthFull)
        angle.theta = row.atHalf;
    else
        angle.theta = row.atQuarter + (row.atHalf - row.atQuarter) * (zOverB - kSpreadDepthNone) /
                                          (kSpreadDepthFull - kSpreadDepthNone);
    return angle;
}

} // namespace settlement
