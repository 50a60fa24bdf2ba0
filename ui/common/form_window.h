// SPDX-License-Identifier: GPL-3.0-or-later
// A window of one of the forms: a menu bar above the form's own area, which
// keeps the size and layout the form gives it. The window grows by the
// height of the menu bar, as forms with menus always have, and cannot be
// resized or maximised.
#pragma once

#include "presentation/window_texts.h"

#include <QKeySequence>
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;

namespace settlement::ui {

// Shortcuts that not every platform names as standard keys.
inline const QKeySequence kSaveAsKey{QStringLiteral("Ctrl+Shift+S")};
inline const QKeySequence kQuitKey{QStringLiteral("Ctrl+Q")};

class FormWindow : public QWidget {
    Q_OBJECT

public:
    // The form's client area in twips.
    FormWindow(const QString& objectName, const QString& caption, int clientWidth,
               int clientHeight);

    QMenuBar* menuBar() const { return menuBar_; }
    // The form's area below the menu bar: every control of the form is placed
    // in it, relative to its top-left corner.
    QWidget* formArea() const { return form_; }

protected:
    // A menu of the menu bar, and a command in a menu with its shortcut,
    // each with its words from presentation/window_texts.h.
    QMenu* addMenu(Menu menu);
    static QAction* addCommand(QMenu* menu, Command command, const QString& objectName,
                               const QKeySequence& shortcut = {});

private:
    QMenuBar* menuBar_ = nullptr;
    QWidget* form_ = nullptr;
};

} // namespace settlement::ui
