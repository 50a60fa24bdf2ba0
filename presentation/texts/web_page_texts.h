// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's own words: its questions, status lines and notices, the
// name a file is saved under when it has none, the button that undoes a
// replacement. The page takes them from the module (web/page_texts.cpp)
// with the soil table's headings and the diagram's caption of the desktop's
// windows, and keeps no words of its own. "%1" stands for a file's name.
#pragma once

#include <string_view>

namespace settlement::web_page {

// The name 保存 gives a calculation without one, before the file suffix.
inline constexpr std::string_view kDefaultFileStem = "计算";

// The questions asked before the boxes are replaced while they differ from
// what was last saved, opened or linked.
inline constexpr std::string_view kOpenQuestion = "打开“%1”将替换当前未保存的输入。继续吗？";
inline constexpr std::string_view kClearQuestion = "清除将清空当前未保存的输入。继续吗？";
inline constexpr std::string_view kNewQuestion = "新建将替换当前未保存的输入。继续吗？";
inline constexpr std::string_view kLinkQuestion = "打开链接将替换当前未保存的输入。继续吗？";

// A file or link that cannot be opened; nothing has changed.
inline constexpr std::string_view kCannotOpen = "无法打开“%1”。";
inline constexpr std::string_view kFileTooLarge = "文件大于 1 MiB。";
inline constexpr std::string_view kLinkRefused =
    "无法打开链接：链接中的输入不完整或有误（可能复制时被截断）。输入框未改动。";
inline constexpr std::string_view kLinkKept = "未打开链接，输入框未改动。";

// The status line after a command; the key is named only where the device
// has a keyboard.
inline constexpr std::string_view kCleared = "已清除";
inline constexpr std::string_view kRenewed = "已新建";
inline constexpr std::string_view kOpened = "已打开“%1”";
inline constexpr std::string_view kLinkOpened = "已打开链接中的输入";
inline constexpr std::string_view kUndoKey = "（Ctrl+Z 撤销）";
inline constexpr std::string_view kUndone = "已撤销";
inline constexpr std::string_view kCopied = "已复制";
inline constexpr std::string_view kLinkCopied = "已复制链接";

// The button that brings back the boxes a command replaced, shown for a
// while after it; the notice's close button.
inline constexpr std::string_view kUndo = "撤销";
inline constexpr std::string_view kUndoTitle = "恢复被替换的输入 (Ctrl+Z)";
inline constexpr std::string_view kDismiss = "关闭";

} // namespace settlement::web_page
