// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/tables/layer_table.h"

#include "calc/compressibility.h"
#include "calc/read_number.h"
#include "presentation/texts/number_patterns.h"

#include <algorithm>
#include <cstddef>

namespace settlement {

namespace {

// The decimals of a1-2 (MPa⁻¹) and Es1-2 (MPa) as a 勘察 report gives them.
constexpr int kA12Decimals = 3;
constexpr int kEs12Decimals = 2;

// Returns the list's text at index, or a shared static blank past its end, so the reference stays
// valid either way; layerRowsOf relies on this when the name or Es lists are shorter than the
// layers.
const std::string& textOf(const std::vector<std::string>& list, std::size_t index) {
    static const std::string blank;
    return index < list.size() ? list[index] : blank;
}

// Splits at every separator, with no quoting, and keeps empty cells: "a\t\tb" gives a, a blank and
// b, and an empty line gives one blank cell. The last find returns npos, and substr then takes the
// rest of the line.
std::vector<std::string> splitLine(std::string_view line, char separator) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        cells.emplace_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            return cells;
        start = end + 1;
    }
}

// A text that begins as a number does, read in full or not ("2.5", "2.5m").
bool beginsAsNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    const char c = text[first];
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == '&';
}

// A line with text where the table wants numbers, and no number there
// ("h(m)", "e100"); a misread number ("2.5m") is a value.
bool isHeader(const std::vector<std::string>& cells, int firstColumn) {
    // text records whether any cell in a number column reads as more than empty. One cell that
    // begins as a number marks the line as data at once. Example from firstColumn 0: 土名 is skipped
    // as the name column, and "h(m)" is non-empty but not number-like, so the line is a header;
    // "粘土 2.5 …" stops at "2.5".
    bool text = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::size_t column = static_cast<std::size_t>(firstColumn) + i;
        if (column >= kLayerTableColumns.size() || !isNumeric(kLayerTableColumns[column]))
            continue;
        if (beginsAsNumber(cells[i]))
            return false;
        text = text || readNumberInFull(cells[i]).fit != NumberFit::Empty;
    }
    return text;
}

} // namespace

// Only the two curve columns, a1-2 and Es1-2, are not typed; pasteInto stops a line at the first
// such column.
bool isTyped(const LayerColumn& column) {
    return column.kind != LayerColumnKind::A12 && column.kind != LayerColumnKind::Es12;
}

bool isNumeric(const LayerColumn& column) {
    return column.kind != LayerColumnKind::Name;
}

std::string a12Text(const LayerTexts& layer) {
    // The figures are worked out from the layer's texts on every call, so these cells follow the e
    // values without being stored.
    const std::optional<Compressibility> figures = compressibilityOf(layer);
    return figures ? patterns::decimals(figures->a12, kA12Decimals) : std::string();
}

std::string es12Text(const LayerTexts& layer) {
    const std::optional<Compressibility> figures = compressibilityOf(layer);
    return figures ? patterns::decimals(figures->es12, kEs12Decimals) : std::string();
}

std::string cellText(const LayerRow& row, const LayerColumn& column) {
    switch (column.kind) {
    case LayerColumnKind::Name:
        return row.name;
    case LayerColumnKind::Thickness:
        return row.texts.thickness;
    case LayerColumnKind::UnitWeight:
        return row.texts.unitWeight;
    case LayerColumnKind::VoidRatio:
        // column.voidRatio picks one of the six e texts, from 0 for 0 kPa up to 5 for 400 kPa, as
        // kLayerTableColumns sets it.
        return row.texts.voidRatios[static_cast<std::size_t>(column.voidRatio)];
    case LayerColumnKind::GivenEs:
        return row.es;
    case LayerColumnKind::A12:
        return a12Text(row.texts);
    case LayerColumnKind::Es12:
        return es12Text(row.texts);
    }
    return {};
}

void setCellText(LayerRow& row, const LayerColumn& column, std::string text) {
    switch (column.kind) {
    case LayerColumnKind::Name:
        row.name = std::move(text);
        break;
    case LayerColumnKind::Thickness:
        row.texts.thickness = std::move(text);
        break;
    case LayerColumnKind::UnitWeight:
        row.texts.unitWeight = std::move(text);
        break;
    case LayerColumnKind::VoidRatio:
        row.texts.voidRatios[static_cast<std::size_t>(column.voidRatio)] = std::move(text);
        break;
    case LayerColumnKind::GivenEs:
        row.es = std::move(text);
        break;
    case LayerColumnKind::A12:
    case LayerColumnKind::Es12:
        break;
    }
}

std::vector<LayerRow> layerRowsOf(const InputTexts& input, const std::vector<std::string>& names,
                                  const std::vector<std::string>& givenEs) {
    // There is one row per layer of input.layerCount(). A row past the stored layers keeps default
    // texts, and names or Es past their lists come out blank.
    std::vector<LayerRow> rows(static_cast<std::size_t>(input.layerCount()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < input.layers.size())
            rows[i].texts = input.layers[i];
        rows[i].name = textOf(names, i);
        rows[i].es = textOf(givenEs, i);
    }
    return rows;
}

void applyLayerRows(const std::vector<LayerRow>& rows, InputTexts& input,
                    std::vector<std::string>& names, std::vector<std::string>& givenEs) {
    // Every list is cleared to blank before it is filled, so nothing of an earlier, longer list
    // survives; with three rows, the layers from the fourth up to kInputLayers are blank.
    const std::size_t layers = std::max<std::size_t>(kInputLayers, rows.size());
    input.layers.assign(layers, LayerTexts{});
    names.assign(layers, std::string());
    givenEs.assign(layers, std::string());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        input.layers[i] = rows[i].texts;
        names[i] = rows[i].name;
        givenEs[i] = rows[i].es;
    }
}

std::vector<std::vector<std::string>> pastedBlock(std::string_view text, int firstColumn) {
    // The separator is chosen once for the whole text: one tab anywhere makes every line split at
    // tabs only.
    const char separator = text.find('\t') != std::string_view::npos ? '\t' : ',';
    std::vector<std::vector<std::string>> block;
    std::size_t start = 0;
    // A final line break ends the loop with start at the end, so it adds no empty line; a trailing
    // "\r" is dropped for text with CRLF line ends.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        block.push_back(splitLine(line, separator));
        start = end + 1;
    }
    // Only trailing lines that split to a single blank cell are removed; a blank line inside the
    // block stays as one blank cell, which pasteInto writes into the start column.
    while (!block.empty() && block.back().size() == 1 && block.back().front().empty())
        block.pop_back();
    if (!block.empty() && isHeader(block.front(), firstColumn))
        block.erase(block.begin());
    return block;
}

int pasteInto(std::vector<LayerRow>& rows, const std::vector<std::vector<std::string>>& block,
              int row, int column) {
    int written = 0;
    for (const std::vector<std::string>& cells : block) {
        // Example: row 3, column 1 and two lines of three cells write h, γ and e(0kPa) of rows 3
        // and 4, appending default rows if the table had fewer.
        const std::size_t at = static_cast<std::size_t>(row + written);
        // Lines that would land at or past kMaxLayers are dropped, and the returned count covers
        // only the lines written.
        if (at >= static_cast<std::size_t>(kMaxLayers))
            break;
        if (at >= rows.size())
            rows.resize(at + 1);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::size_t place = static_cast<std::size_t>(column) + i;
            // A line's cells stop at the first computed column or at the table's end; since a1-2
            // and Es1-2 come last, this drops just the cells beyond 给定Es.
            if (place >= kLayerTableColumns.size() || !isTyped(kLayerTableColumns[place]))
                break;
            setCellText(rows[at], kLayerTableColumns[place], cells[i]);
        }
        ++written;
    }
    return written;
}

bool insertLayerRow(std::vector<LayerRow>& rows, int at) {
    // at may equal the row count, which appends a row; a full table refuses.
    if (std::ssize(rows) >= kMaxLayers || at < 0 || at > std::ssize(rows))
        return false;
    rows.insert(rows.begin() + at, LayerRow{});
    return true;
}

bool removeLayerRow(std::vector<LayerRow>& rows, int at) {
    if (rows.size() <= 1 || at < 0 || at >= std::ssize(rows))
        return false;
    rows.erase(rows.begin() + at);
    return true;
}

bool moveLayerRow(std::vector<LayerRow>& rows, int from, int to) {
    const auto count = std::ssize(rows);
    if (from < 0 || to < 0 || from >= count || to >= count || from == to)
        return false;
    // The row is copied before the erase, and to then indexes the shortened list, so the row ends
    // at index to: A B C D with from 0 and to 2 gives B C A D.
    const LayerRow moved = rows[static_cast<std::size_t>(from)];
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin() + to, moved);
    return true;
}

} // namespace settlement
