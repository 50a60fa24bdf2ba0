// SPDX-License-Identifier: GPL-3.0-or-later
// The total settlement.
#pragma once

#include "calc/records.h"

namespace settlement {

// The settlement of sublayers 1 to point added in order, the running sum kept
// as a 32-bit value at every step: at point N, the total.
Stored settlementDownTo(const CalcRecords& records, int point);

// Puts the settlement down to the last point, N, into totalSettlement.
void sumSettlements(CalcRecords& records);

} // namespace settlement
