// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/message_box.h"

#include "presentation/window_texts.h"
#include "ui/common/form_controls.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace settlement::ui {

void showErrorMessage(QWidget* parent, const QString& text) {
    QMessageBox box(parent);
    box.setWindowTitle(toQString(kErrorTitle));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // QMessageBox wraps a text wider than half the screen (or 500 pixels),
    // anywhere between two Chinese characters: keep every line whole, as far
    // as the screen allows.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        const int room = screen ? screen->availableGeometry().width() * 9 / 10 : widest + 1;
        label->setMinimumWidth(std::min(widest + 1, room));
    }
    box.exec();
}

} // namespace settlement::ui
