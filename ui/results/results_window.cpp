// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/results_window.h"

#include "presentation/tables/copied_table.h"
#include "presentation/texts/window_texts.h"
#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"
#include "ui/common/twips.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

namespace settlement::ui {

namespace {

// Cells whose figures rest on a void ratio read outside the curve.
const QColor kSuspectColour(0xFF, 0xD2, 0xD2);

constexpr int kClientWidth = 13620;
constexpr int kClientHeight = 7785;
// The least height of the list, pixels: a few rows under the header.
constexpr int kLeastListHeight = 120;

QTreeWidget* makeList(QWidget* parent) {
    // A list in report view: column headers, one line per row, whole-row
    // selection, no editing in place.
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("ListView1"));
    list->setGeometry(twipsRect(120, 240, 13335, 6375));
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    // Rows are selected for copying: several at once with Ctrl and Shift.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    list->setColumnCount(kResultColumns);
    QStringList headers;
    for (const ResultColumn& column : kResultTableColumns)
        headers << toQString(column.header);
    list->setHeaderLabels(headers);
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(1);
    for (int i = 0; i < kResultColumns; ++i) {
        const ResultColumn& column = kResultTableColumns[static_cast<std::size_t>(i)];
        list->setColumnWidth(i, px(column.widthTwips));
        list->headerItem()->setToolTip(i, toQString(column.tooltip));
    }
    return list;
}

} // namespace

ResultsWindow::ResultsWindow()
    : FormWindow(QStringLiteral("Form2"), toQString(kResultsCaption), kClientWidth, kClientHeight,
                 Sizing::Resizable) {
    list_ = makeList(formArea());

    QLabel* label = makeLabel(formArea(), toQString(kTotalLabel), 1200, 6960, 2055, 495);
    label->setObjectName(QStringLiteral("Label13"));
    label->setFont(formFont(kKaiFamily, 15.75));

    total_ = makeBox(formArea(), QStringLiteral("Text1"), QString(), 3480, 6840, 1815, 735);
    total_->setFont(formFont(kSongFamily, 18));

    back_ = makeButton(formArea(), QStringLiteral("Command1"), toQString(kBackButton), 6480, 6840,
                       2415, 735);
    exit_ = makeButton(formArea(), QStringLiteral("Command2"), toQString(kExitButton), 10320, 6840,
                       2535, 735);
    connect(back_, &QPushButton::clicked, this, &ResultsWindow::backRequested);
    connect(exit_, &QPushButton::clicked, this, &ResultsWindow::exitRequested);

    buildMenus();
    // The list's context menu: copy, select all, the stress diagram.
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    list_->addAction(copy_);
    list_->addAction(selectAll_);
    auto* separator = new QAction(list_);
    separator->setSeparator(true);
    list_->addAction(separator);
    list_->addAction(stressDiagram_);

    QWidget::setTabOrder(total_, back_);
    QWidget::setTabOrder(back_, exit_);
    QWidget::setTabOrder(exit_, list_);
    total_->setFocus();

    // The list grows with the window; the total and the buttons keep their
    // places relative to the bottom. Below the form's width, or below a list
    // of a few rows, the form's area scrolls.
    for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(total_),
                             static_cast<QWidget*>(back_), static_cast<QWidget*>(exit_)})
        bottomRow_.push_back({control, control->y()});
    formArea()->setMinimumSize(px(kClientWidth),
                               px(kClientHeight) - list_->height() + kLeastListHeight);
    formArea()->installEventFilter(this);
    resize(formWindowSize()); // now that the menu bar has its menus
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == formArea() && event->type() == QEvent::Resize)
        followFormArea();
    return FormWindow::eventFilter(watched, event);
}

void ResultsWindow::followFormArea() {
    const QSize grown = formArea()->size() - twipsSize(kClientWidth, kClientHeight);
    const QRect list = twipsRect(120, 240, 13335, 6375);
    list_->setGeometry(list.adjusted(0, 0, grown.width(), grown.height()));
    for (const BottomControl& control : bottomRow_)
        control.widget->move(control.widget->x(), control.formTop + grown.height());
}

void ResultsWindow::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event);
    // A size the user gave the window is the one it opens at next time.
    if (event->spontaneous() && isVisible() && !isMaximized() && !isFullScreen())
        Q_EMIT sizeChosen(event->size());
}

void ResultsWindow::buildMenus() {
    file_ = addMenu(Menu::File);
    save_ = addCommand(file_, Command::SaveFile, QStringLiteral("saveFile"), QKeySequence::Save);
    saveAs_ = addCommand(file_, Command::SaveFileAs, QStringLiteral("saveFileAs"), kSaveAsKey);
    file_->addSeparator();
    exportReport_ = addCommand(file_, Command::ExportReport, QStringLiteral("exportReport"));
    exportEditableReport_ =
        addCommand(file_, Command::ExportEditableReport, QStringLiteral("exportEditableReport"));
    previewReport_ = addCommand(file_, Command::PreviewReport, QStringLiteral("previewReport"));
    printReport_ =
        addCommand(file_, Command::PrintReport, QStringLiteral("printReport"), QKeySequence::Print);
    file_->addSeparator();
    exitCommand_ = addCommand(file_, Command::Exit, QStringLiteral("exit"), kQuitKey);
    connect(exitCommand_, &QAction::triggered, this, &ResultsWindow::exitRequested);

    // Ctrl+C and Ctrl+A work wherever the focus is in the window, except in
    // the total box, which copies and selects its own text.
    QMenu* edit = addMenu(Menu::Edit);
    copy_ = addCommand(edit, Command::Copy, QStringLiteral("copy"), QKeySequence::Copy);
    selectAll_ =
        addCommand(edit, Command::SelectAll, QStringLiteral("selectAll"), QKeySequence::SelectAll);
    connect(copy_, &QAction::triggered, this, &ResultsWindow::copyRows);
    connect(selectAll_, &QAction::triggered, list_, &QTreeWidget::selectAll);

    QMenu* view = addMenu(Menu::View);
    stressDiagram_ = addCommand(view, Command::StressDiagram, QStringLiteral("stressDiagram"));
    connect(stressDiagram_, &QAction::triggered, this, &ResultsWindow::stressDiagramRequested);
    codeMethod_ = addCommand(view, Command::CodeMethod, QStringLiteral("codeMethod"));
}

void ResultsWindow::insertRow(int position, const RowTexts& texts) {
    auto* item = new QTreeWidgetItem;
    for (int i = 0; i < kResultColumns; ++i)
        item->setText(i, toQString(texts[static_cast<std::size_t>(i)]));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
    list_->insertTopLevelItem(std::min(position, list_->topLevelItemCount()), item);
}

void ResultsWindow::removeAllRows() {
    list_->clear();
}

void ResultsWindow::markSuspectCells(int position, const std::vector<SuspectCell>& cells) {
    QTreeWidgetItem* item = list_->topLevelItem(position);
    if (item == nullptr)
        return;
    for (const SuspectCell& cell : cells) {
        item->setBackground(cell.column, kSuspectColour);
        item->setToolTip(cell.column, toQString(cell.note));
    }
}

void ResultsWindow::setTotalText(const QString& text) {
    calculatedTotal_ = text;
    total_->setText(text);
}

void ResultsWindow::setTotalNote(const QString& note) {
    QPalette colours = palette();
    if (!note.isEmpty())
        colours.setColor(QPalette::Base, kSuspectColour);
    total_->setPalette(colours);
    total_->setToolTip(note);
}

QString ResultsWindow::copiedText() const {
    std::vector<RowTexts> rows;
    const int count = list_->topLevelItemCount();
    bool anySelected = false;
    for (int i = 0; i < count; ++i)
        anySelected = anySelected || list_->topLevelItem(i)->isSelected();
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem* item = list_->topLevelItem(i);
        if (anySelected && !item->isSelected())
            continue;
        RowTexts texts;
        for (int column = 0; column < kResultColumns; ++column)
            texts[static_cast<std::size_t>(column)] = item->text(column).toStdString();
        rows.push_back(std::move(texts));
    }
    return QString::fromStdString(tabSeparatedTable(rows, calculatedTotal_.toStdString()));
}

void ResultsWindow::copyRows() {
    QGuiApplication::clipboard()->setText(copiedText());
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    // The close box of the title bar goes back to the input window, like Back;
    // the window itself lives on, hidden.
    event->ignore();
    Q_EMIT backRequested();
}

} // namespace settlement::ui
