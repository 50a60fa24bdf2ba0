// SPDX-License-Identifier: GPL-3.0-or-later
// Closes the program's message boxes from inside a test. While a catcher
// lives, every modal QMessageBox that opens is recorded (title, text,
// buttons, icon, the window it stands over), an optional check runs while it
// is still open, and then it is closed with its OK button, so the run that
// opened it goes on.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

struct CaughtMessage {
    QString title;
    QString text;
    QMessageBox::StandardButtons standardButtons;
    qsizetype buttonCount = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
    QWidget* over = nullptr; // the parent window
};

class MessageBoxCatcher {
public:
    explicit MessageBoxCatcher(std::function<void()> whileOpen = {})
        : whileOpen_(std::move(whileOpen)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    const QList<CaughtMessage>& caught() const { return caught_; }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == handled_ || !box->isVisible())
            return;
        handled_ = box;
        caught_.append({box->windowTitle(), box->text(), box->standardButtons(),
                        box->buttons().size(), box->icon(), box->isModal(), box->parentWidget()});
        if (whileOpen_)
            whileOpen_();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    std::function<void()> whileOpen_;
    QTimer timer_;
    QPointer<QMessageBox> handled_;
    QList<CaughtMessage> caught_;
};
