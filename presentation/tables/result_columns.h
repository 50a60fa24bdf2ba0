// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve columns of the results table, described once: header, width,
// which value of a row each shows and with which number pattern, what the
// row of the base shows, and the key of the value in JSON output. The results
// window, the copied text, the CSV, JSON and terminal outputs all loop over
// this table.
#pragma once

#include "calc/layer_wise/result_rows.h"
#include "presentation/texts/number_patterns.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

inline constexpr int kResultColumns = 12;
using RowTexts = std::array<std::string, kResultColumns>;

// What the row of point 0, the foundation base, shows in a column: a value of
// the base row with the pattern "###,###.00", or else a fixed text (which may
// be empty).
struct BaseCell {
    std::string_view text{};
    Stored BaseRow::*value = nullptr;
};

struct ResultColumn {
    std::string_view header;
    int widthTwips;
    std::string_view tooltip{}; // what the column holds, for its header
    // The value the row of point j (j >= 1) shows, and how; null for the
    // first column, which shows j itself.
    Stored PointRow::*value = nullptr;
    patterns::NumberPattern pattern = patterns::NumberPattern::Fixed2;
    BaseCell base{};
    std::string_view key{};  // the value's key in JSON output; empty for the row number
    bool keptAtBase = false; // point 0 has this value too (depth and the two stresses)
    // A void ratio: whether the row's value was read outside the curve (and
    // counts as 0), and the pressure it was read at.
    bool PointRow::*outOfRange = nullptr;
    Stored PointRow::*readAt = nullptr;
    std::string_view readAtName{}; // what that pressure is, e.g. "平均自重应力"
    // The settlement: suspect whenever a void ratio of its row is.
    bool suspectWithItsRow = false;
    // The header in the windows when it says more than the copied and
    // printed one ("应力系数(4αc)", the symbol of the report's column).
    std::string_view windowHeader{};
};

// The header a window shows over the column.
constexpr std::string_view windowHeader(const ResultColumn& column) {
    return column.windowHeader.empty() ? column.header : column.windowHeader;
}

// 序号, 深度(m), … 分层沉降量 (cm), with the widths the form gave them (the
// report's proportions; the results window sizes its columns to their texts).
extern const std::array<ResultColumn, kResultColumns> kResultTableColumns;

// Label of the total, as in the results window.
inline constexpr std::string_view kTotalLabel = "总沉降量(cm)";

RowTexts baseRowTexts(const BaseRow& row);
RowTexts pointRowTexts(const PointRow& row);

// A cell whose figure rests on a void ratio read outside the e-p curve: the
// column, and what to tell the user about it.
struct SuspectCell {
    int column = 0;
    std::string note;
};

// What is said of a void ratio read outside the curve, the one wording the
// results window's cells and the calculation report share:
// "e2：平均应力之和 476.99 kPa 超出孔隙比计算范围（0～400 kPa），按0计。"
std::string offCurveNote(const ResultColumn& column, const PointRow& row);

// The suspect cells of a row: e1 or e2 read at a pressure outside 0 to 400
// kPa (which count as 0), and then the row's settlement.
std::vector<SuspectCell> suspectCells(const PointRow& row);

// What the total box says when count sublayers (count > 0) have suspect
// void ratios.
std::string suspectTotalNote(int count);

} // namespace settlement
