// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/code_method/code_method_window.h"

#include "presentation/texts/window_texts.h"
#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace settlement::ui {

namespace {

// The size the window opens at, within the screen's free area less a margin
// for the frame, and its first place on that screen.
constexpr QSize kOpeningSize(900, 440);
// The frame margin is taken off the free area on each side in total, and half of it is the offset
// from the free area's corner.
constexpr int kFrameMargin = 48;

// The window font with its Latin and Greek letters (Σ, Δ, ψ, ᾱ) from a face
// that has them: the Song faces draw Greek full-width, spaced out.
QFont figuresFont() {
    // kLatinFamily is put first, so Latin and Greek letters come from it and the window face
    // supplies the rest. If the font has no family list, its single family stands in for one.
    QFont font = windowFont();
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    if (!families.contains(kLatinFamily))
        families.prepend(kLatinFamily);
    font.setFamilies(families);
    return font;
}

} // namespace

CodeMethodWindow::CodeMethodWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("CodeMethod"));
    setWindowTitle(toQString(kCodeMethodTitle));
    setWindowModality(Qt::NonModal);
    setFont(figuresFont());
    // availableGeometry is the screen's area minus what the desktop reserves.
    const QRect free = screen()->availableGeometry();
    // boundedTo takes the smaller width and the smaller height separately. For example, a free
    // area of 800×600 leaves 752×552, giving 752×440.
    const QSize fits = kOpeningSize.boundedTo(free.size() - QSize(kFrameMargin, kFrameMargin));
    resize(fits);
    if (fits != kOpeningSize) // a small screen, or a large scale: placed on it whole
        move(free.topLeft() + QPoint(kFrameMargin, kFrameMargin) / 2);

    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(this);
    // The table only shows figures. With NoContextMenu, a right-click on it is handed to the
    // window, whose menu holds the copy action.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(table_, 1);
    figures_ = new QLabel(this);
    figures_->setWordWrap(true);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(figures_);

    // Copy works by the platform's copy keys anywhere in the window and from the window's context
    // menu.
    copy_ = new QAction(toQString(commandText(Command::CopyTable)), this);
    copy_->setObjectName(QStringLiteral("copy"));
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WindowShortcut);
    connect(copy_, &QAction::triggered, this, &CodeMethodWindow::copy);
    addAction(copy_);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // Escape and Ctrl+W both close the window.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* close = new QShortcut(keys, this);
        close->setContext(Qt::WindowShortcut);
        connect(close, &QShortcut::activated, this, &QWidget::close);
    }
}

void CodeMethodWindow::setView(const CodeMethodView& view) {
    view_ = view;
    // clear() removes the items and the header labels before the table is rebuilt from the view.
    table_->clear();
    // A refusal hides the table. Its line comes first, then the figures, the notes and the
    // side-by-side text.
    const bool refused = !view.refusal.empty();
    table_->setVisible(!refused);
    table_->setColumnCount(static_cast<int>(view.header.size()));
    table_->setRowCount(static_cast<int>(view.rows.size()));
    QStringList header;
    for (const std::string& text : view.header)
        header << toQString(text);
    table_->setHorizontalHeaderLabels(header);
    for (std::size_t r = 0; r < view.rows.size(); ++r) {
        for (std::size_t c = 0; c < view.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(toQString(view.rows[r][c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    table_->resizeColumnsToContents();

    QStringList lines;
    if (refused)
        lines << toQString(kCodeMethodRefusedPrefix) + toQString(view.refusal);
    for (const std::string& line : view.figures)
        lines << toQString(line);
    for (const std::string& note : view.notes)
        lines << toQString(kCodeMethodNotePrefix) + toQString(note);
    if (!view.sideBySide.empty())
        lines << toQString(view.sideBySide);
    figures_->setText(lines.join(QLatin1Char('\n')));
}

// The view has an empty refusal, so setView shows the empty table; it is hidden again afterwards.
// copy() then takes its text from this view.
void CodeMethodWindow::showRefused(const QString& text) {
    // The text alone, which is also what 复制 copies.
    CodeMethodView view;
    view.figures = {text.toStdString()};
    setView(view);
    table_->hide();
}

// Copies from the stored view rather than from the widgets, so the copied text is what
// codeMethodCopiedText makes of the last view set.
void CodeMethodWindow::copy() {
    QGuiApplication::clipboard()->setText(toQString(codeMethodCopiedText(view_)));
}

} // namespace settlement::ui
