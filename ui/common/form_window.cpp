// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/form_window.h"

#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"
#include "ui/common/twips.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace settlement::ui {

FormWindow::FormWindow(const QString& objectName, const QString& caption, int clientWidth,
                       int clientHeight)
    : QWidget(nullptr, Qt::Window) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // A fixed form: minimise and close, but no maximise box and no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(windowFont());

    menuBar_ = new QMenuBar(this);
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("formArea"));
    form_->setFixedSize(twipsSize(clientWidth, clientHeight));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(form_);
    // The window is exactly the menu bar over the form.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();
}

QMenu* FormWindow::addMenu(Menu menu) {
    return menuBar_->addMenu(toQString(menuTitle(menu)));
}

QAction* FormWindow::addCommand(QMenu* menu, Command command, const QString& objectName,
                                const QKeySequence& shortcut) {
    QAction* action = menu->addAction(toQString(commandText(command)));
    action->setObjectName(objectName);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

} // namespace settlement::ui
