// SPDX-License-Identifier: GPL-3.0-or-later
// 计算 → 土层表…: the ground one row a layer (presentation/tables/layer_table.h)
// in a table of its own — 土名, h, γ, e at the six pressures, the given Es,
// and a1-2 and Es1-2 computed as the user types — with buttons to add,
// insert, delete and move a row, and Ctrl+V to paste a block copied from a
// spreadsheet. A cell whose text reads as another number is marked as the
// form's boxes are. The window holds rows only; LayerTableLink keeps them in
// step with the input window.
#pragma once

#include "presentation/tables/layer_table.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace settlement::ui {

class LayerTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit LayerTableWindow(QWidget* parent = nullptr);

    // Shows rows; no rowsEdited.
    void setRows(const std::vector<LayerRow>& rows);
    const std::vector<LayerRow>& rows() const { return rows_; }

    // Pastes text (a spreadsheet's block) at the current cell, or below the
    // last row when there is none: what Ctrl+V does with the clipboard.
    void pasteText(const QString& text);

    QTableWidget* table() const { return table_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* insertButton() const { return insert_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* upButton() const { return up_; }
    QPushButton* downButton() const { return down_; }

Q_SIGNALS:
    // The user changed the rows: a cell, a paste or a row command.
    void rowsEdited();

private:
    void fill();
    void showRowCells(int row);
    void cellEdited(int row, int column);
    // A row command on the current row; the current row follows the layer.
    void apply(bool done, int currentRow);
    int currentRow() const;

    QTableWidget* table_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    std::vector<LayerRow> rows_;
    bool filling_ = false; // the table is being filled: no edits
};

} // namespace settlement::ui
