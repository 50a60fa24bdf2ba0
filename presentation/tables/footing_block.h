// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of footings as a spreadsheet copies them: one footing a line, its cells
// 名称 x y l b F separated by tabs (or by commas in a .csv copy), with or
// without a line of column names first. The 基础平面 window pastes such a
// block as new rows and copies its selected rows back in the same form.
#pragma once

#include "calc/plan/plan_input.h"

#include <string>
#include <string_view>
#include <vector>

namespace settlement {

// The footings of a copied block, in its order. A line of tabs is split at
// its tabs only (a cell may hold "1,400"); a line without a tab at its commas,
// where a cell in double quotes keeps its commas ("1,400" as a .csv writes
// it). Blank lines are skipped, and so is a first line whose coordinates are
// not numbers (名称 x(m) y(m) …). A line of five cells is x y l b F of a
// footing named by its place; an empty name the same. Cells beyond F are
// left out. Texts are kept as typed, spaces round them trimmed.
std::vector<PlanFootingTexts> readFootingBlock(std::string_view block);

// Whether text is a block of footings rather than one cell's text: it has a
// tab, a comma outside a number's digits, or more than one line.
bool isFootingBlock(std::string_view text);

// The footings as tab-separated lines 名称 x y l b F, each ended by a line
// break; names[k] is footing k's name as shown.
std::string footingBlockText(const std::vector<PlanFootingTexts>& footings,
                             const std::vector<std::string>& names);

} // namespace settlement
