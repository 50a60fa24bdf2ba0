// The twelve texts of a results-table row, and the column headers.
#pragma once

#include "calc/frontend.h"

#include <array>
#include <string>
#include <string_view>

namespace settlement {

inline constexpr int kResultColumns = 12;
using RowTexts = std::array<std::string, kResultColumns>;

struct ResultColumn {
    std::string_view header;
    int widthTwips;
};

// 序号, 深度(m), … 分层沉降量 (cm), with the widths of the results window.
extern const std::array<ResultColumn, kResultColumns> kResultTableColumns;

// Label of the total, as in the results window.
inline constexpr std::string_view kTotalLabel = "总沉降量(cm)";

RowTexts baseRowTexts(const BaseRow& row);
RowTexts pointRowTexts(const PointRow& row);

} // namespace settlement
