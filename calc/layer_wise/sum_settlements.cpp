// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/sum_settlements.h"

namespace settlement {

Stored settlementDownTo(const CalcRecords& records, int point) {
    Stored sum = 0;
    for (int j = 1; j <= point; ++j)
        sum = store(wide(sum) + records.table.sublayers[j].sublayerSettlement);
    return sum;
}

void sumSettlements(CalcRecords& records) {
    // With sublayerTotal 0 the loop does not run and the total is 0.
    records.totalSettlement = settlementDownTo(records, records.sublayerTotal);
}

} // namespace settlement
