// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/form_window.h"

#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"
#include "ui/common/twips.h"

#include <QAction>
#include <QApplication>
#include <QHideEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWindow>

namespace settlement::ui {

namespace {

// The title bar and borders the window manager adds, before the window has
// been shown once and its frame is known.
constexpr QMargins kFrameAllowance(8, 32, 8, 8);

// The room kept around a control scrolled into view, pixels.
constexpr int kFocusRoom = 8;

// The smallest window a scrolling form shrinks to.
constexpr QSize kLeastWindow(240, 180);

// Holds the form's area without a frame, and asks for exactly its size, so
// that a window which fits shows the form as it always was.
class FormScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return formSize; }
    QSize minimumSizeHint() const override { return least; }
    // No frame, and the viewport laid out without it at once, even before
    // the window is first shown.
    void dropFrame() {
        setFrameShape(QFrame::NoFrame);
        setViewportMargins(0, 0, 0, 0);
    }
    QSize formSize;
    QSize least; // the form's size when fixed; a resizable one may shrink
};

} // namespace

QSize roomOnScreen(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QMargins frame = kFrameAllowance;
    if (window.testAttribute(Qt::WA_WState_Created) && window.isVisible()) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    return screen->availableGeometry().size().shrunkBy(frame);
}

FormWindow::FormWindow(const QString& objectName, const QString& caption, int clientWidth,
                       int clientHeight, Sizing sizing)
    : QWidget(nullptr, Qt::Window), formSize_(twipsSize(clientWidth, clientHeight)),
      sizing_(sizing) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // A fixed form: minimise and close, but no maximise box and no resizing.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (sizing == Sizing::Resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setFont(windowFont());

    menuBar_ = new QMenuBar(this);
    auto* scroll = new FormScrollArea(this);
    scroll->formSize = formSize_;
    scroll->least = sizing == Sizing::Fixed ? formSize_ : QSize(0, 0);
    scroll_ = scroll;
    scroll_->setObjectName(QStringLiteral("formScroll"));
    scroll->dropFrame();
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setBackgroundRole(QPalette::Window);
    form_ = new QWidget;
    form_->setObjectName(QStringLiteral("formArea"));
    if (sizing == Sizing::Fixed) {
        form_->setFixedSize(formSize_);
    } else {
        form_->resize(formSize_);
        scroll_->setWidgetResizable(true);
    }
    scroll_->setWidget(form_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(scroll_);
    if (sizing == Sizing::Fixed) {
        // The window is exactly the menu bar over the form.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        setMinimumSize(kLeastWindow);
    }
    layout->activate();

    // Whatever puts the focus into a box (Enter, a message pointing at the
    // box, Tab) scrolls the box into view where the form scrolls, so that
    // nothing is typed into a box the user cannot see.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        if (now != nullptr && form_->isAncestorOf(now))
            showWhole(now);
    });
}

void FormWindow::showWhole(QWidget* control) {
    // The whole control with a little room around it, not only its text
    // cursor (which is all that QScrollArea::ensureWidgetVisible shows of a
    // box); a control larger than the view shows its top-left corner.
    const QRect place(control->mapTo(form_, QPoint(0, 0)), control->size());
    const QSize view = scroll_->viewport()->size();
    if (place.width() + 2 * kFocusRoom > view.width() ||
        place.height() + 2 * kFocusRoom > view.height()) {
        scroll_->ensureWidgetVisible(control);
        return;
    }
    scroll_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + kFocusRoom,
                           place.height() / 2 + kFocusRoom);
}

void FormWindow::addStatusLine() {
    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("statusLine"));
    status_->setSizeGripEnabled(false);
    layout()->addWidget(status_);
}

void FormWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Setting the place where it stands makes it the program's own choice,
    // which the window manager keeps when the window is mapped again.
    if (QWindow* window = windowHandle(); window != nullptr && !event->spontaneous())
        window->setFramePosition(window->framePosition());
}

QSize FormWindow::formWindowSize() const {
    const int status = status_ != nullptr ? status_->sizeHint().height() : 0;
    return formSize_ + QSize(0, menuBar_->sizeHint().height() + status);
}

void FormWindow::fitToScreen(QSize wanted) {
    if (wanted.isEmpty())
        wanted = formWindowSize();
    const QSize room = roomOnScreen(*this);
    const QSize size = wanted.boundedTo(room);
    if (sizing_ == Sizing::Fixed && size != formWindowSize()) {
        // Too small a screen for the form: a window that fits, with the form
        // scrolling inside it, and no larger than the form.
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        static_cast<FormScrollArea*>(scroll_)->least = QSize(0, 0);
        scroll_->updateGeometry();
        setMinimumSize(kLeastWindow.boundedTo(size));
        setMaximumSize(formWindowSize());
    }
    resize(size);
    // A window as large as the screen allows is put where all of it shows,
    // not where the window manager finds room for a smaller one.
    if (size != wanted) {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen != nullptr) {
            move(screen->availableGeometry().topLeft());
            setAttribute(Qt::WA_Moved); // even where that is where it already stands
        }
    }
}

void keepTextsWhole(QMenu* menu) {
    // Qt's Fusion style draws an item's text in less room than the menu
    // measures for it when no shortcut column widens the menu, and elides it
    // ("应力分...D)"): every menu gets that room on top of its measure.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        menu->setMinimumWidth(menu->sizeHint().width() + 2 * menu->fontMetrics().height());
    });
}

QMenu* FormWindow::addMenu(Menu title) {
    QMenu* menu = menuBar_->addMenu(toQString(menuTitle(title)));
    keepTextsWhole(menu);
    return menu;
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
