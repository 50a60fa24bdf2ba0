// SPDX-License-Identifier: GPL-3.0-or-later
// The program's only dialog: a modal message titled 错误 (kErrorTitle) with one OK button
// and no icon. It blocks until the user closes it.
#pragma once

#include <QString>

class QWidget;

namespace settlement::ui {

// The object name of the question before computing, for finding it.
inline const QString kInputNotesQuestionName = QStringLiteral("inputNotesQuestion");

// Shows the message over parent (the window the user is looking at) and
// returns when it is closed. With a checkBox text, the box carries a check
// box of that text; returns whether the user ticked it.
bool showErrorMessage(QWidget* parent, const QString& text, const QString& checkBox = {});

// The question before computing with boxes that read as another number:
// 继续 or 返回修改, and a check box 不再询问.
struct InputNotesAnswer {
    bool goOn = false;
    bool askAgain = true;
};
InputNotesAnswer askAboutInputNotes(QWidget* parent, const QString& question);

} // namespace settlement::ui
