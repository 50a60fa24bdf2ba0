// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks of the two forms: controls named and placed as on the forms,
// in twips relative to their parent.
#pragma once

#include <QString>

#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace settlement::ui {

// The calculation and the number patterns speak UTF-8.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A push button that Enter and Space press while it has the focus, as on
// Windows forms (Qt only does this for Enter inside dialogs).
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, int left,
                        int top, int width, int height);

// A plain single-line text box, without input filtering.
QLineEdit* makeBox(QWidget* parent, const QString& name, const QString& text, int left, int top,
                   int width, int height);

// A static label; text is vertically centred in its rectangle.
QLabel* makeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height);

} // namespace settlement::ui
