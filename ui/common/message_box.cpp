// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/message_box.h"

#include "presentation/calculation/input_notes.h"
#include "presentation/texts/window_texts.h"
#include "ui/common/form_controls.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace settlement::ui {

namespace {

// QMessageBox wraps a text wider than half the screen (or 500 pixels),
// anywhere between two Chinese characters: keep every line whole, as far as
// the screen allows.
void keepLinesWhole(QMessageBox& box, QWidget* parent, const QString& text) {
    // If Qt's label is not found under this name, the box keeps Qt's own wrapping.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        // The minimum width is the widest line plus one pixel, capped at nine tenths of the
        // available screen width. For example, a widest line of 700 on a 1920-pixel screen gives
        // min(701, 1728) = 701. With no screen, the cap equals widest + 1, so nothing is capped.
        const int room = screen ? screen->availableGeometry().width() * 9 / 10 : widest + 1;
        label->setMinimumWidth(std::min(widest + 1, room));
    }
}

} // namespace

// The 返回修改 button is both the default and the escape button, so Enter, Esc and closing the window
// all count as going back. goOn is true only when 继续 itself was clicked, and askAgain is true
// unless the check box was ticked.
InputNotesAnswer askAboutInputNotes(QWidget* parent, const QString& question) {
    QMessageBox box(parent);
    box.setObjectName(kInputNotesQuestionName);
    box.setWindowTitle(toQString(kInputNotesTitle));
    box.setText(question);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::Question);
    QPushButton* goOn = box.addButton(toQString(kGoOnAnswer), QMessageBox::AcceptRole);
    QPushButton* goBack = box.addButton(toQString(kGoBackAnswer), QMessageBox::RejectRole);
    box.setDefaultButton(goBack);
    box.setEscapeButton(goBack);
    auto* dontAsk = new QCheckBox(toQString(kDoNotAskAgain), &box);
    box.setCheckBox(dontAsk);
    // This runs after setText, so the label it widens already holds the question.
    keepLinesWhole(box, parent, question);
    box.exec();
    return {box.clickedButton() == goOn, !dontAsk->isChecked()};
}

bool showErrorMessage(QWidget* parent, const QString& text, const QString& checkBox) {
    QMessageBox box(parent);
    box.setWindowTitle(toQString(kErrorTitle));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // While the message is open, no other window of the program takes input.
    box.setWindowModality(Qt::ApplicationModal);
    QCheckBox* check = nullptr;
    if (!checkBox.isEmpty()) {
        check = new QCheckBox(checkBox, &box);
        box.setCheckBox(check);
    }
    keepLinesWhole(box, parent, text);
    box.exec();
    // Without a checkBox text, no check box is added and this always returns false.
    return check != nullptr && check->isChecked();
}

} // namespace settlement::ui
