// SPDX-License-Identifier: GPL-3.0-or-later
// The 土层表: the ground one row a layer, from the surface down — the soil's
// name, h, γ, e at the six pressures, the code method's given Es — and, from
// the curve, a1-2 and Es1-2 (calc/compressibility.h). The window places these
// rows; their order, texts, pasting and the row commands are here, so that
// every front end and the report read one table.
#pragma once

#include "calc/input_texts.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

// One layer as the table shows it: its texts as typed.
struct LayerRow {
    std::string name; // the soil's name, project.layerNames / a layer's "name"
    LayerTexts texts;
    std::string es; // the code method's given Es, MPa; blank: from the curve

    bool operator==(const LayerRow&) const = default;
};

enum class LayerColumnKind { Name, Thickness, UnitWeight, VoidRatio, GivenEs, A12, Es12 };

struct LayerColumn {
    std::string_view header;
    LayerColumnKind kind;
    int voidRatio = 0; // the pressure's place on the curve, for VoidRatio
};

inline constexpr std::array<LayerColumn, 12> kLayerTableColumns{{
    {"土名", LayerColumnKind::Name},
    {"h(m)", LayerColumnKind::Thickness},
    {"γ(kN/m³)", LayerColumnKind::UnitWeight},
    {"e(0kPa)", LayerColumnKind::VoidRatio, 0},
    {"e(50kPa)", LayerColumnKind::VoidRatio, 1},
    {"e(100kPa)", LayerColumnKind::VoidRatio, 2},
    {"e(200kPa)", LayerColumnKind::VoidRatio, 3},
    {"e(300kPa)", LayerColumnKind::VoidRatio, 4},
    {"e(400kPa)", LayerColumnKind::VoidRatio, 5},
    {"给定Es(MPa)", LayerColumnKind::GivenEs},
    {"a1-2(MPa⁻¹)", LayerColumnKind::A12},
    {"Es1-2(MPa)", LayerColumnKind::Es12},
}};

// Typed by the user (the rest are computed from the row).
bool isTyped(const LayerColumn& column);
// Read as a number (everything but the name).
bool isNumeric(const LayerColumn& column);

// a1-2 to three decimals and Es1-2 to two, blank when the curve gives none.
std::string a12Text(const LayerTexts& layer);
std::string es12Text(const LayerTexts& layer);

// The text of a cell; setting a computed cell changes nothing.
std::string cellText(const LayerRow& row, const LayerColumn& column);
void setCellText(LayerRow& row, const LayerColumn& column, std::string text);

// The rows of a ground: every layer of input (at least the form's five),
// each with its name and given Es from the lists (blank beyond them).
std::vector<LayerRow> layerRowsOf(const InputTexts& input, const std::vector<std::string>& names,
                                  const std::vector<std::string>& givenEs);

// The rows back into the ground, the names and the given Es: max(5, rows)
// layers, and as many names and Es (the file allows no more than layers).
// The footing's values of input stay.
void applyLayerRows(const std::vector<LayerRow>& rows, InputTexts& input,
                    std::vector<std::string>& names, std::vector<std::string>& givenEs);

// A block copied from a spreadsheet: lines of cells separated by tabs, or by
// commas when the text holds no tab. A first line whose cells landing in
// number columns (from firstColumn on) hold text but no number is a header
// and left out; so are empty lines at the end.
std::vector<std::vector<std::string>> pastedBlock(std::string_view text, int firstColumn);

// Writes block into rows from (row, column) to the right and down, adding
// rows at the end as needed (at most kMaxLayers in all); cells that land in
// a computed column or beyond the table are left out. Returns the rows
// written.
int pasteInto(std::vector<LayerRow>& rows, const std::vector<std::vector<std::string>>& block,
              int row, int column);

// The row commands of the window; each keeps 1 to kMaxLayers rows and says
// whether it did anything.
bool insertLayerRow(std::vector<LayerRow>& rows, int at);
bool removeLayerRow(std::vector<LayerRow>& rows, int at);
bool moveLayerRow(std::vector<LayerRow>& rows, int from, int to);

} // namespace settlement
