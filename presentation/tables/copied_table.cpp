// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/tables/copied_table.h"

namespace settlement {

namespace {

// Tabs, line feeds and carriage returns become spaces so a cell cannot split a row or a column;
// every other character is copied as it is.
void appendCell(std::string& text, std::string_view cell) {
    for (char c : cell)
        text += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

// Takes any range whose elements convert to string_view; tabs go only between cells and the line
// ends with '\n'.
template <typename Cells> void appendLine(std::string& text, const Cells& cells) {
    bool first = true;
    for (std::string_view cell : cells) {
        if (!first)
            text += '\t';
        appendCell(text, cell);
        first = false;
    }
    text += '\n';
}

} // namespace

std::string tabSeparatedTable(const std::vector<RowTexts>& rows, std::string_view totalText) {
    std::string text;
    std::vector<std::string_view> headers;
    for (const ResultColumn& column : kResultTableColumns)
        headers.push_back(column.header);
    appendLine(text, headers);
    for (const RowTexts& row : rows)
        appendLine(text, row);
    // The total is a two-cell line after the rows, in the same tab-separated form.
    appendLine(text, std::array<std::string_view, 2>{kTotalLabel, totalText});
    return text;
}

} // namespace settlement
