// SPDX-License-Identifier: GPL-3.0-or-later
// The total settlement.
#pragma once

#include "calc/records.h"

namespace settlement {

// Adds the sublayer settlements 1 to N in order into totalSettlement, keeping
// the running sum as a 32-bit value at every step.
void sumSettlements(CalcRecords& records);

} // namespace settlement
