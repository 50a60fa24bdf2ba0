/*
 * Shows a message as plain text, with no icon and one OK button that Enter and Escape both press,
 * blocking the whole application until it is closed.
 */
#include "ui/message_box.h"

#include <QMessageBox>

namespace settlement::ui {

void showErrorMessage(QWidget* parent, const QString& text) {
    QMessageBox box(parent);
    box.setWindowTitle(kMessageTitle);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace settlement::ui
