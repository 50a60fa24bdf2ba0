// SPDX-License-Identifier: GPL-3.0-or-later
// The code method (规范法, GB 50007-2011) in a window of its own, opened
// from 查看 → 规范法 of the results window. It is not modal and follows every
// new calculation while it exists: the table a textbook prints, the check of
// the calculation depth, the figures down to s and the line beside the
// layer-wise total. 复制 (Ctrl+C) puts it on the clipboard as tab-separated
// text. Esc and Ctrl+W close it.
#pragma once

#include "presentation/tables/code_method_table.h"

#include <QWidget>

class QAction;
class QLabel;
class QTableWidget;

namespace settlement::ui {

class CodeMethodWindow : public QWidget {
    Q_OBJECT

public:
    explicit CodeMethodWindow(QWidget* parent = nullptr);

    void setView(const CodeMethodView& view);
    // In place of the table and the figures, the words that the last run was
    // refused (runNotCompletedText), until the next setView.
    void showRefused(const QString& text);
    const CodeMethodView& view() const { return view_; }

    QTableWidget* table() const { return table_; }
    // The check, zn, Ēs, ψs, s' and s, the notes and the side-by-side line.
    QLabel* figures() const { return figures_; }
    QAction* copyAction() const { return copy_; }

public Q_SLOTS:
    void copy();

private:
    CodeMethodView view_;
    QTableWidget* table_ = nullptr;
    QLabel* figures_ = nullptr;
    QAction* copy_ = nullptr;
};

} // namespace settlement::ui
