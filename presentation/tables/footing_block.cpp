// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/tables/footing_block.h"

#include <cctype>

namespace settlement {
namespace {

constexpr std::size_t kBlockColumns = 6; // 名称 x y l b F

// Strips spaces, tabs and carriage returns from both ends only; inner blanks stay.
std::string trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Splits on '\n', drops a trailing '\r' so CRLF text reads like LF, and skips lines that are blank
// after trimming; the views point into block, which must outlive the result.
std::vector<std::string_view> lines(std::string_view block) {
    std::vector<std::string_view> result;
    while (!block.empty()) {
        const std::size_t end = block.find('\n');
        std::string_view line = block.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!trimmed(line).empty())
            result.push_back(line);
        if (end == std::string_view::npos)
            break;
        block.remove_prefix(end + 1);
    }
    return result;
}

// A trailing tab yields a last empty cell: "A\t1\t" gives "A", "1" and "".
std::vector<std::string> tabCells(std::string_view line) {
    std::vector<std::string> cells;
    for (;;) {
        const std::size_t tab = line.find('\t');
        cells.push_back(trimmed(line.substr(0, tab)));
        if (tab == std::string_view::npos)
            return cells;
        line.remove_prefix(tab + 1);
    }
}

// Comma-separated cells; "…" keeps its commas, "" inside it is one ".
std::vector<std::string> commaCells(std::string_view line) {
    // Starts with one empty cell so an empty line still gives one cell and each unquoted comma
    // opens another; e.g. a,"b,c","""" gives a, then b,c, then a lone ".
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (quoted && c == '"' && at + 1 < line.size() && line[at + 1] == '"') {
            cells.back() += '"';
            ++at;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    for (std::string& cell : cells)
        cell = trimmed(cell);
    return cells;
}

// A tab anywhere makes the whole line tab-separated; otherwise commas separate the cells.
std::vector<std::string> cellsOf(std::string_view line) {
    return line.find('\t') != std::string_view::npos ? tabCells(line) : commaCells(line);
}

// Only the first character is checked, so "1e3" and "-x" both count as starting like a number.
bool startsLikeNumber(const std::string& cell) {
    return !cell.empty() && (std::isdigit(static_cast<unsigned char>(cell.front())) ||
                             cell.front() == '-' || cell.front() == '+' || cell.front() == '.');
}

// The cells as 名称 x y l b F: five cells have no name.
PlanFootingTexts footingOf(std::vector<std::string> cells) {
    // Five cells get an empty name put in front; resize then pads a shorter line with empty cells
    // and drops any past the sixth.
    if (cells.size() == kBlockColumns - 1)
        cells.insert(cells.begin(), std::string());
    cells.resize(kBlockColumns);
    PlanFootingTexts footing;
    if (!cells[0].empty())
        footing.name = cells[0];
    footing.x = cells[1];
    footing.y = cells[2];
    footing.l = cells[3];
    footing.b = cells[4];
    footing.load = cells[5];
    return footing;
}

// A line of column names: neither x nor y begins like a number.
bool isHeaderLine(const std::vector<std::string>& cells) {
    // With five cells x is the first cell, otherwise the second; a line too short to hold both x
    // and y is never a header.
    const std::size_t x = cells.size() == kBlockColumns - 1 ? 0 : 1;
    return cells.size() > x + 1 && !startsLikeNumber(cells[x]) && !startsLikeNumber(cells[x + 1]);
}

} // namespace

std::vector<PlanFootingTexts> readFootingBlock(std::string_view block) {
    std::vector<PlanFootingTexts> footings;
    const std::vector<std::string_view> found = lines(block);
    for (std::size_t k = 0; k < found.size(); ++k) {
        std::vector<std::string> cells = cellsOf(found[k]);
        // Only the first line can be taken as a header.
        if (k == 0 && isHeaderLine(cells))
            continue;
        footings.push_back(footingOf(std::move(cells)));
    }
    return footings;
}

bool isFootingBlock(std::string_view text) {
    // Text counts as a block when it has more than one non-blank line, any tab, or one line of at
    // least five comma-separated cells.
    return lines(text).size() > 1 || text.find('\t') != std::string_view::npos ||
           commaCells(trimmed(text)).size() >= kBlockColumns - 1;
}

std::string footingBlockText(const std::vector<PlanFootingTexts>& footings,
                             const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t k = 0; k < footings.size(); ++k) {
        const PlanFootingTexts& f = footings[k];
        // names overrides by position; past the end of names the footing's own name is used, or an
        // empty cell.
        const std::string name = k < names.size() ? names[k] : f.name.value_or("");
        for (const std::string* cell : {&name, &f.x, &f.y, &f.l, &f.b, &f.load})
            text += (cell == &name ? "" : "\t") + *cell;
        text += '\n';
    }
    return text;
}

} // namespace settlement
