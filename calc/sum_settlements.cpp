// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/sum_settlements.h"

namespace settlement {

void sumSettlements(CalcRecords& records) {
    Stored total = 0;
    // Every partial sum is widened, added to and stored again, so it is rounded at each step; a
    // sublayerTotal of 0 leaves the total at 0.
    for (int j = 1; j <= records.sublayerTotal; ++j)
        total = store(wide(total) + records.table.sublayers[j].sublayerSettlement);
    records.totalSettlement = total;
}

} // namespace settlement
