// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/form_controls.h"

#include "ui/common/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace settlement::ui {

// The parent takes ownership of the button. The object name is how the form finds it again. Left,
// top, width and height are twips, which twipsRect turns into pixels relative to the parent's
// top-left corner.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, int left,
                        int top, int width, int height) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(twipsRect(left, top, width, height));
    // autoDefault makes a focused button take Enter; Space works on every button.
    button->setAutoDefault(true);
    return button;
}

QLineEdit* makeBox(QWidget* parent, const QString& name, const QString& text, int left, int top,
                   int width, int height) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(twipsRect(left, top, width, height));
    return box;
}

// Unlike buttons and boxes, a label gets no object name, so it is reached only through the
// returned pointer.
QLabel* makeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(twipsRect(left, top, width, height));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace settlement::ui
