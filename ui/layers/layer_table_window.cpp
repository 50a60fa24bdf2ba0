// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layers/layer_table_window.h"

#include "calc/read_number.h"
#include "presentation/calculation/input_notes.h"
#include "presentation/texts/layer_table_texts.h"
#include "ui/common/form_controls.h"
#include "ui/forms/box_marks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace settlement::ui {

namespace {

// The column count as an int, the type Qt's table calls take.
constexpr int kColumns = static_cast<int>(kLayerTableColumns.size());

// No bounds check: column must lie in 0 to kColumns - 1.
const LayerColumn& columnAt(int column) {
    return kLayerTableColumns[static_cast<std::size_t>(column)];
}

// The cell's colour and tooltip: light yellow and "读作 …" for a number text
// read as another number, as the form's boxes show it.
void markReading(QTableWidgetItem* item, const LayerColumn& column) {
    // The cell text goes to the reader as UTF-8 bytes, the same reading the form's boxes get.
    const QByteArray text = item->text().toUtf8();
    const NumberReading reading = readNumberInFull(std::string_view(text.constData(), text.size()));
    // Only typed numeric columns are marked, and only when the text reads partly as a number; in
    // every other case the background and tooltip are cleared, so a corrected cell loses its mark.
    const bool marked = isTyped(column) && isNumeric(column) && reading.fit == NumberFit::Partly;
    item->setBackground(marked ? QBrush(kMarkedBoxColour) : QBrush());
    item->setToolTip(marked ? toQString(readAsText(store(reading.value))) : QString());
}

} // namespace

LayerTableWindow::LayerTableWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("layerTable"));
    setWindowTitle(toQString(kLayerTableCaption));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(toQString(kLayerTableHint), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    // Starts with no rows; fill() sets the row count from rows_.
    table_ = new QTableWidget(0, kColumns, this);
    table_->setObjectName(QStringLiteral("layerRows"));
    QStringList headers;
    for (const LayerColumn& column : kLayerTableColumns)
        headers << toQString(column.header);
    table_->setHorizontalHeaderLabels(headers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table_, 1);
    // cellChanged also fires when code sets an item's text, which is why fill() and showRowCells()
    // raise filling_.
    connect(table_, &QTableWidget::cellChanged, this, &LayerTableWindow::cellEdited);

    auto* paste = new QAction(table_);
    paste->setShortcut(QKeySequence::Paste);
    // A widget shortcut: Ctrl+V pastes only while the table has focus.
    paste->setShortcutContext(Qt::WidgetShortcut);
    table_->addAction(paste);
    connect(paste, &QAction::triggered, this,
            [this] { pasteText(QApplication::clipboard()->text()); });

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](std::string_view words, const char* name) {
        auto* b = new QPushButton(toQString(words), this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    add_ = button(kLayerTableAdd, "addLayer");
    insert_ = button(kLayerTableInsert, "insertLayer");
    delete_ = button(kLayerTableDelete, "deleteLayer");
    up_ = button(kLayerTableUp, "moveLayerUp");
    down_ = button(kLayerTableDown, "moveLayerDown");
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(add_, &QPushButton::clicked, this, [this] {
        // Add appends: the new row's index is the current row count, and it becomes the current
        // row.
        const int at = static_cast<int>(rows_.size());
        apply(insertLayerRow(rows_, at), at);
    });
    connect(insert_, &QPushButton::clicked, this, [this] {
        // With no current row, currentRow() is -1 and the new row goes to the top.
        const int at = std::max(0, currentRow());
        apply(insertLayerRow(rows_, at), at);
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        const int at = currentRow();
        apply(removeLayerRow(rows_, at), std::min(at, static_cast<int>(rows_.size()) - 2));
    });
    connect(up_, &QPushButton::clicked, this, [this] {
        const int at = currentRow();
        apply(moveLayerRow(rows_, at, at - 1), at - 1);
    });
    connect(down_, &QPushButton::clicked, this, [this] {
        const int at = currentRow();
        apply(moveLayerRow(rows_, at, at + 1), at + 1);
    });
    resize(1100, 520);
}

void LayerTableWindow::setRows(const std::vector<LayerRow>& rows) {
    // Equal rows skip the refill, so a link echoing the window's own rows back leaves the table
    // and its current cell untouched.
    if (rows == rows_)
        return;
    rows_ = rows;
    fill();
}

void LayerTableWindow::fill() {
    // Raised for the whole refill so the cellChanged signals from setText reach cellEdited and are
    // dropped there.
    filling_ = true;
    table_->setRowCount(static_cast<int>(rows_.size()));
    QStringList numbers;
    for (std::size_t i = 1; i <= rows_.size(); ++i)
        numbers << QString::number(i);
    table_->setVerticalHeaderLabels(numbers);
    for (int row = 0; row < table_->rowCount(); ++row)
        showRowCells(row);
    filling_ = false;
}

void LayerTableWindow::showRowCells(int row) {
    // Saved and restored rather than cleared, because fill() calls this with filling_ already set
    // and clearing it here would end fill's guard early.
    const bool filling = filling_;
    filling_ = true;
    const LayerRow& layer = rows_[static_cast<std::size_t>(row)];
    for (int column = 0; column < kColumns; ++column) {
        QTableWidgetItem* item = table_->item(row, column);
        // Items are made only for cells that have none, such as the rows of a longer list;
        // existing items are reused.
        if (item == nullptr) {
            item = new QTableWidgetItem;
            table_->setItem(row, column, item);
        }
        const LayerColumn& what = columnAt(column);
        item->setText(toQString(cellText(layer, what)));
        if (isNumeric(what))
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Cells of columns the user does not type into are made read-only.
        if (!isTyped(what))
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        markReading(item, what);
    }
    filling_ = filling;
}

void LayerTableWindow::cellEdited(int row, int column) {
    // Ignores the changes the code makes itself and any row outside rows_.
    if (filling_ || row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    setCellText(rows_[static_cast<std::size_t>(row)], columnAt(column),
                table_->item(row, column)->text().toStdString());
    // The redraw runs under filling_, so its own setText calls do not come back here.
    showRowCells(row); // a1-2, Es1-2 and the marks
    Q_EMIT rowsEdited();
}

void LayerTableWindow::pasteText(const QString& text) {
    // With no current row the block goes below the last row, at index rows_.size().
    const int row =
        table_->currentRow() >= 0 ? table_->currentRow() : static_cast<int>(rows_.size());
    const int column = std::max(0, table_->currentColumn());
    const QByteArray utf8 = text.toUtf8();
    const auto block = pastedBlock(std::string_view(utf8.constData(), utf8.size()), column);
    // A paste that changes nothing leaves the table as it is and emits no rowsEdited.
    if (pasteInto(rows_, block, row, column) == 0)
        return;
    // The whole table is refilled, since a block can run past the last row and add rows.
    fill();
    Q_EMIT rowsEdited();
}

int LayerTableWindow::currentRow() const {
    return table_->currentRow();
}

void LayerTableWindow::apply(bool done, int currentRow) {
    if (!done)
        return;
    fill();
    // The chosen row becomes current only if it still exists after the refill; the current column
    // is kept, or column 0 when there was none.
    if (currentRow >= 0 && currentRow < table_->rowCount())
        table_->setCurrentCell(currentRow, std::max(0, table_->currentColumn()));
    // Emitted only when the row command reported a change.
    Q_EMIT rowsEdited();
}

} // namespace settlement::ui
