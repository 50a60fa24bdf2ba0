// SPDX-License-Identifier: GPL-3.0-or-later
// Base pressure, net pressure and the soil below the foundation base.
#pragma once

#include "calc/records.h"

namespace settlement {

enum class BaseLevel {
    InProfile,       // some soil lies below the base (or the base is at or above ground)
    AtOrBelowBottom, // the base lies at or below the bottom of the profile
};

// Writes basePressure (p), netPressure (p0) and the below-base profile into
// the records from the input and the calculation profile. Reports, rather
// than shows, a base at or below the bottom of the profile: the driver tells
// the user.
BaseLevel trimAtBase(CalcRecords& records);

} // namespace settlement
