// SPDX-License-Identifier: GPL-3.0-or-later
// The pressure-spread angle θ of Table 5.2.7 (GB 50007-2011 §5.2.7) by
// Es1/Es2 and z/b, read on straight lines in both directions.
#pragma once

#include "calc/bearing/bearing_result.h"

namespace settlement {

struct SpreadAngle {
    double theta = 0; // degrees
    RatioClamp clamp = RatioClamp::None;
};

// Es1/Es2 held to the table's 3…10; z/b below 0.25 gives 0 (note 2), from
// 0.50 on the 0.50 column (the angle does not grow), between them a straight line.
SpreadAngle spreadAngle(double esRatio, double zOverB);

} // namespace settlement
