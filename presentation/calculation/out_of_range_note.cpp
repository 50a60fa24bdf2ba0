// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/calculation/out_of_range_note.h"

#include "presentation/calculation/run_messages.h"
#include "presentation/tables/result_columns.h"
#include "presentation/texts/number_patterns.h"

namespace settlement {

namespace {

// The result column of the void ratio: its header names it, and it says what
// the pressure it is read at is called.
const ResultColumn& columnOf(VoidRatioKind which) {
    bool PointRow::*flag =
        which == VoidRatioKind::E1 ? &PointRow::e1OutOfRange : &PointRow::e2OutOfRange;
    for (const ResultColumn& column : kResultTableColumns) {
        if (column.outOfRange == flag)
            return column;
    }
    return kResultTableColumns.front(); // every void ratio has its column
}

} // namespace

std::string outOfRangeMessage(const OutOfRangeRead& where) {
    const ResultColumn& column = columnOf(where.which);
    const std::string name(column.header);
    return std::string(kOutOfRangeMessage) + "\n第" + std::to_string(where.sublayer) + "分层的" +
           name + "：" + std::string(column.readAtName) + " " + patterns::fixed2(where.pressure) +
           " kPa 超出 0～400 kPa，" + name + "按0计。";
}

} // namespace settlement
