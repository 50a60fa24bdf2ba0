// SPDX-License-Identifier: GPL-3.0-or-later
// A window of one of the forms: a menu bar above the form's own area, which
// keeps the size and layout the form gives it. The window grows by the
// height of the menu bar, as forms with menus always have. A fixed form
// cannot be resized or maximised; a resizable one (the results) opens at the
// form's size and lets its own area follow the window. Where the screen is
// too small for the form at the scale in use, the form's area scrolls
// instead of being cut off.
#pragma once

#include "presentation/texts/window_texts.h"

#include <QKeySequence>
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;
class QScrollArea;
class QStatusBar;

namespace settlement::ui {

// Shortcuts that not every platform names as standard keys.
inline const QKeySequence kSaveAsKey{QStringLiteral("Ctrl+Shift+S")};
inline const QKeySequence kQuitKey{QStringLiteral("Ctrl+Q")};

class FormWindow : public QWidget {
    Q_OBJECT

public:
    enum class Sizing { Fixed, Resizable };

    // The form's client area in twips.
    FormWindow(const QString& objectName, const QString& caption, int clientWidth, int clientHeight,
               Sizing sizing = Sizing::Fixed);

    QMenuBar* menuBar() const { return menuBar_; }
    // The form's area below the menu bar: every control of the form is placed
    // in it, relative to its top-left corner.
    QWidget* formArea() const { return form_; }
    // What holds the form's area: it scrolls when the window is smaller than
    // the form.
    QScrollArea* scrollArea() const { return scroll_; }

    // The window as the form gives it: the menu bar over the form's area (and
    // the status line under it, where the window has one).
    QSize formWindowSize() const;

    // The status line under the form's area; null unless addStatusLine()
    // gave the window one.
    QStatusBar* statusLine() const { return status_; }

    // Sizes the window to `wanted` (the form's size when empty), but never
    // larger than the available area of its screen; a fixed form that does
    // not fit becomes a smaller window in which the form scrolls.
    void fitToScreen(QSize wanted = {});

protected:
    // A menu of the menu bar, and a command in a menu with its shortcut,
    // each with its words from presentation/texts/window_texts.h.
    QMenu* addMenu(Menu menu);
    static QAction* addCommand(QMenu* menu, Command command, const QString& objectName,
                               const QKeySequence& shortcut = {});
    // A status line under the form's area, for a window that tells the user
    // what a command has just done.
    void addStatusLine();

    // A window hidden and shown again (as the input window is while the
    // results are shown) comes back where it stood, not where the window
    // manager finds room beside the other windows.
    void hideEvent(QHideEvent* event) override;

private:
    // Scrolls the form so that all of control is in view.
    void showWhole(QWidget* control);

    QMenuBar* menuBar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* form_ = nullptr;
    QStatusBar* status_ = nullptr;
    QSize formSize_;
    Sizing sizing_ = Sizing::Fixed;
};

// Makes menu wide enough for its whole texts whenever it opens (the menus of
// addMenu are; a submenu is made so by this).
void keepTextsWhole(QMenu* menu);

// The room a window has on the screen it is on, its frame left out.
QSize roomOnScreen(const QWidget& window);

} // namespace settlement::ui
