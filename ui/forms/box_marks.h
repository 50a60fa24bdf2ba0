// SPDX-License-Identifier: GPL-3.0-or-later
// How a box of the input window shows the way its text is read: a box whose
// text reads as another number ("64o" reads 64) is marked light yellow while
// the user types, and its tooltip begins with what it is read as; no dialog.
#pragma once

#include <QColor>

class QLineEdit;

namespace settlement::ui {

inline const QColor kMarkedBoxColour(0xFF, 0xFF, 0xC0);

// Marks box TextN (or takes the mark off) after its text has changed.
void showHowBoxReads(QLineEdit* box, int number);

// The same for a box outside the 45 (the boxes of 规范法参数), with its hint.
void showHowTextReads(QLineEdit* box, const QString& hint);

// Whether box shows the mark.
bool isMarked(const QLineEdit* box);

} // namespace settlement::ui
