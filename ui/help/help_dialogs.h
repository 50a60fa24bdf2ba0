// SPDX-License-Identifier: GPL-3.0-or-later
// 帮助 menu: the user's guide and the about box.
#pragma once

class QWidget;

namespace settlement::ui {

// 使用说明: what the program computes, the units, the notes of the input
// window and the files, in a window of its own.
void showUserGuide(QWidget* parent);

// 关于: name, version, what it computes, where to report problems.
void showAbout(QWidget* parent);

} // namespace settlement::ui
