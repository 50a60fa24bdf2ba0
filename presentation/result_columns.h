// The twelve columns of the results table, described once: header, width,
// which value of a row each shows and with which number pattern, what the
// row of the base shows, and the key of the value in JSON output. The results
// window, the copied text, the CSV, JSON and terminal outputs all loop over
// this table.
#pragma once

#include "calc/frontend.h"
#include "presentation/number_patterns.h"

#include <array>
#include <string>
#include <string_view>

namespace settlement {

inline constexpr int kResultColumns = 12;
using RowTexts = std::array<std::string, kResultColumns>;

// What the row of point 0, the foundation base, shows in a column: a value of
// the base row with the pattern "###,###.00", or else a fixed text (which may
// be empty).
struct BaseCell {
    std::string_view text;
    Stored BaseRow::*value = nullptr;
};

struct ResultColumn {
    std::string_view header;
    int widthTwips;
    // The value the row of point j (j >= 1) shows, and how; null for the
    // first column, which shows j itself.
    Stored PointRow::*value;
    patterns::NumberPattern pattern;
    BaseCell base;
    std::string_view key; // the value's key in JSON output; empty for the row number
    bool keptAtBase;      // point 0 has this value too (depth and the two stresses)
};

// 序号, 深度(m), … 分层沉降量 (cm), with the widths of the results window.
extern const std::array<ResultColumn, kResultColumns> kResultTableColumns;

// Label of the total, as in the results window.
inline constexpr std::string_view kTotalLabel = "总沉降量(cm)";

RowTexts baseRowTexts(const BaseRow& row);
RowTexts pointRowTexts(const PointRow& row);

} // namespace settlement
