// SPDX-License-Identifier: GPL-3.0-or-later
// Where the void-ratio interpolation was asked for a pressure off the e-p
// curve: the sublayer, which of its two void ratios, and the pressure.
#pragma once

#include "calc/number.h"

namespace settlement {

// e1 is read at the sublayer's mean self-weight stress, before loading; e2
// at that plus its mean additional stress, after.
enum class VoidRatioKind { E1, E2 };

struct OutOfRangeRead {
    int sublayer = 0; // 1 to N
    VoidRatioKind which = VoidRatioKind::E1;
    Stored pressure = 0; // kPa, below 0, above 400 or not a number
};

} // namespace settlement
