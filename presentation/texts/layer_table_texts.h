// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the 土层表 window (计算 → 土层表…, and the form's soil table's
// context menu): its caption, buttons and the note that the input window
// shows when the ground has more layers than the form's five. The columns'
// headings are the table's (presentation/tables/layer_table.h).
#pragma once

#include <string>
#include <string_view>

namespace settlement {

inline constexpr std::string_view kLayerTableCaption = "土层表";
// The command in 计算 and in the context menu of the form's soil table.
inline constexpr std::string_view kLayerTableCommand = "土层表(&L)…";
inline constexpr std::string_view kLayerTableAdd = "添加土层";
inline constexpr std::string_view kLayerTableInsert = "插入土层";
inline constexpr std::string_view kLayerTableDelete = "删除土层";
inline constexpr std::string_view kLayerTableUp = "上移";
inline constexpr std::string_view kLayerTableDown = "下移";
inline constexpr std::string_view kLayerTableHint =
    "一行一层土，自地面向下；第1–5层即输入窗口的五行。可从电子表格复制多行后按 Ctrl+V "
    "粘贴（有无表头均可）。a1-2、Es1-2 由 e100、e200 算出，供与勘察报告核对，不参与计算。";

// "共 12 层土，第 6–12 层见 计算→土层表": the input window's status line and
// caption when the ground has more than the form's five layers; empty
// otherwise.
std::string moreLayersNote(int layers);

} // namespace settlement
