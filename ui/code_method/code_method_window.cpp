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
#include <QTableWidget>
#include <QVBoxLayout>

namespace settlement::ui {

CodeMethodWindow::CodeMethodWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("CodeMethod"));
    setWindowTitle(toQString(kCodeMethodTitle));
    setWindowModality(Qt::NonModal);
    setFont(windowFont());
    resize(900, 440);

    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(this);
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

    copy_ = new QAction(toQString(commandText(Command::CopyTable)), this);
    copy_->setObjectName(QStringLiteral("copy"));
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WindowShortcut);
    connect(copy_, &QAction::triggered, this, &CodeMethodWindow::copy);
    addAction(copy_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CodeMethodWindow::setView(const CodeMethodView& view) {
    view_ = view;
    table_->clear();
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

void CodeMethodWindow::showRefused(const QString& text) {
    // The text alone, which is also what 复制 copies.
    CodeMethodView view;
    view.figures = {text.toStdString()};
    setView(view);
    table_->hide();
}

void CodeMethodWindow::copy() {
    QGuiApplication::clipboard()->setText(toQString(codeMethodCopiedText(view_)));
}

} // namespace settlement::ui
