// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/help_dialogs.h"

#include "presentation/texts/window_texts.h"
#include "ui/common/form_controls.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#ifndef SETTLEMENT_VERSION
#error "SETTLEMENT_VERSION must be defined by the build"
#endif

namespace settlement::ui {

// Runs modally on the stack: exec() returns when the Close button, whose rejected signal is wired
// to reject(), or the title bar's close box ends the dialog, and the text browser, buttons and
// layout, all parented to the dialog, go with it when the function returns.
void showUserGuide(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(toQString(kUserGuideTitle));
    dialog.resize(640, 560);
    auto* text = new QTextBrowser(&dialog);
    text->setObjectName(QStringLiteral("userGuide"));
    text->setHtml(toQString(userGuide()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    buttons->button(QDialogButtonBox::Close)->setText(toQString(kCloseButton));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog.exec();
}

void showAbout(QWidget* parent) {
    // The version text comes from SETTLEMENT_VERSION, which the build must define; without it
    // compilation stops at the #error above.
    QMessageBox::about(parent, toQString(kAboutTitle), toQString(aboutText(SETTLEMENT_VERSION)));
}

} // namespace settlement::ui
