// SPDX-License-Identifier: GPL-3.0-or-later
// The results table as text for the clipboard: one line per row, the cells
// separated by tabs, so that it pastes into a spreadsheet cell by cell.
// No toolkit: the results window hands in the texts it shows.
#pragma once

#include "presentation/tables/result_columns.h"

#include <string>
#include <string_view>
#include <vector>

namespace settlement {

// The header row (序号 … 分层沉降量 (cm)), then the given rows in the order
// given, then the line "总沉降量(cm)" TAB totalText. Every line ends with
// "\n". Cells are copied as they are; a tab or line break inside a cell (the
// table never shows one) would break the grid and becomes a blank.
std::string tabSeparatedTable(const std::vector<RowTexts>& rows, std::string_view totalText);

} // namespace settlement
