// SPDX-License-Identifier: GPL-3.0-or-later
// The program's only dialog: a modal message titled 错误 (kErrorTitle) with one OK button
// and no icon. It blocks until the user closes it.
#pragma once

#include <QString>

class QWidget;

namespace settlement::ui {

// Shows the message over parent (the window the user is looking at) and
// returns when it is closed.
void showErrorMessage(QWidget* parent, const QString& text);

} // namespace settlement::ui
