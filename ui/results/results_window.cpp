// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/results_window.h"

#include "presentation/calculation/input_notes.h"
#include "presentation/tables/copied_table.h"
#include "presentation/texts/composed_texts.h"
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
#include <QScreen>
#include <QSettings>
#include <QTreeWidget>

#include <algorithm>

namespace settlement::ui {

namespace {

// Cells whose figures rest on a void ratio read outside the curve.
const QColor kSuspectColour(0xFF, 0xD2, 0xD2);

constexpr int kClientWidth = 13620;
constexpr int kClientHeight = 7785;
// Under the total box and the buttons, to the bottom of the form (twips).
constexpr QRect kMisreadLine(120, 7590, 13335, 195);
// The least height of the list, pixels: a few rows under the header.
constexpr int kLeastListHeight = 120;
// Every cell holds a number, set flush right so that the digits stand in
// columns; the headers stand over them the same way.
constexpr Qt::Alignment kCellAlignment = Qt::AlignRight | Qt::AlignVCenter;
// In a window narrower than the form the bottom row closes up, down to this
// share of the room between its controls, so that both buttons stay in view
// on a small screen at a large scale.
constexpr double kLeastGapShare = 0.15;

// A header in two lines, the quantity over its unit ("平均自重应力" over
// "(kPa)"), so that the twelve columns fit the form's width.
QString stackedHeader(std::string_view header) {
    QString text = toQString(header);
    const qsizetype unit = text.lastIndexOf(QLatin1Char('('));
    if (unit <= 0)
        return text;
    return text.left(unit).trimmed() + QLatin1Char('\n') + text.mid(unit);
}

// The setting that keeps the window's size, one per scale factor.
QString sizeKey(const QWidget& window) {
    const QScreen* screen = window.screen();
    const qreal scale = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    return QStringLiteral("resultsWindow/size@%1").arg(scale);
}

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
        headers << stackedHeader(windowHeader(column));
    list->setHeaderLabels(headers);
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setDefaultAlignment(kCellAlignment);
    header->setMinimumSectionSize(1);
    for (int i = 0; i < kResultColumns; ++i) {
        const ResultColumn& column = kResultTableColumns[static_cast<std::size_t>(i)];
        list->headerItem()->setToolTip(i, toQString(column.tooltip));
        list->headerItem()->setTextAlignment(i, kCellAlignment);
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
    // The strip under the total and the buttons: the inputs read otherwise.
    misread_ = makeLabel(formArea(), QString(), kMisreadLine.left(), kMisreadLine.top(),
                         kMisreadLine.width(), kMisreadLine.height());
    misread_->setObjectName(QStringLiteral("misreadInputs"));
    QFont small = misread_->font();
    small.setPixelSize(std::max(9, px(kMisreadLine.height()) - 3));
    misread_->setFont(small);
    QPalette red = misread_->palette();
    red.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    misread_->setPalette(red);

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

    // The list follows the window's size and scrolls sideways when its
    // columns need more room; the total and the buttons keep their places
    // relative to the bottom, and close up in a window narrower than the
    // form. Below that, or below a list of a few rows, the form's area
    // scrolls.
    int controlsWidth = 0;
    for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(total_),
                             static_cast<QWidget*>(back_), static_cast<QWidget*>(exit_)}) {
        bottomRow_.push_back({control, control->pos()});
        controlsWidth += control->width();
    }
    formArea()->setMinimumSize(controlsWidth +
                                   static_cast<int>(kLeastGapShare * bottomRowGaps() + 0.5),
                               px(kClientHeight) - list_->height() + kLeastListHeight);
    formArea()->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    fitColumns();
    resize(formWindowSize()); // now that the menu bar has its menus
}

void ResultsWindow::fitColumns() {
    for (int i = 0; i < kResultColumns; ++i) {
        list_->resizeColumnToContents(i);
        contentWidths_[static_cast<std::size_t>(i)] = list_->columnWidth(i);
    }
    spreadColumns();
}

void ResultsWindow::spreadColumns() {
    // Room the list has beyond its columns goes to all of them alike, up to
    // a little, so that neighbouring figures do not run together.
    int used = 0;
    for (const int width : contentWidths_)
        used += width;
    const int spare = std::max(0, list_->viewport()->width() - used) / kResultColumns;
    const int extra = std::min(spare, 2 * list_->fontMetrics().height());
    for (int i = 0; i < kResultColumns; ++i)
        list_->setColumnWidth(i, contentWidths_[static_cast<std::size_t>(i)] + extra);
}

QSize ResultsWindow::rememberedSize() const {
    return QSettings().value(sizeKey(*this)).toSize();
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == formArea() && event->type() == QEvent::Resize)
        followFormArea();
    if (watched == list_->viewport() && event->type() == QEvent::Resize)
        spreadColumns();
    return FormWindow::eventFilter(watched, event);
}

int ResultsWindow::bottomRowGaps() const {
    int controlsWidth = 0;
    for (const BottomControl& control : bottomRow_)
        controlsWidth += control.widget->width();
    return px(kClientWidth) - controlsWidth;
}

void ResultsWindow::followFormArea() {
    const QSize grown = formArea()->size() - twipsSize(kClientWidth, kClientHeight);
    const QRect list = twipsRect(120, 240, 13335, 6375);
    list_->setGeometry(list.adjusted(0, 0, grown.width(), grown.height()));
    misread_->setGeometry(twipsRect(kMisreadLine.left(), kMisreadLine.top(), kMisreadLine.width(),
                                    kMisreadLine.height())
                              .translated(0, grown.height())
                              .adjusted(0, 0, grown.width(), 0));
    // Each gap of the bottom row shrinks by the same share as the window
    // falls short of the form.
    const int gaps = bottomRowGaps();
    const double share =
        grown.width() >= 0 ? 1.0 : std::max(kLeastGapShare, 1.0 + double(grown.width()) / gaps);
    int formRight = 0;
    int left = 0;
    for (const BottomControl& control : bottomRow_) {
        left += static_cast<int>(share * (control.formPlace.x() - formRight) + 0.5);
        control.widget->move(left, control.formPlace.y() + grown.height());
        formRight = control.formPlace.x() + control.widget->width();
        left += control.widget->width();
    }
}

void ResultsWindow::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event);
    // A size the user gave the window is the one it opens at next time.
    if (event->spontaneous() && isVisible() && !isMaximized() && !isFullScreen()) {
        QSettings().setValue(sizeKey(*this), event->size());
        Q_EMIT sizeChosen(event->size());
    }
}

void ResultsWindow::buildMenus() {
    file_ = addMenu(Menu::File);
    save_ = addCommand(file_, Command::SaveFile, QStringLiteral("saveFile"), QKeySequence::Save);
    saveAs_ = addCommand(file_, Command::SaveFileAs, QStringLiteral("saveFileAs"), kSaveAsKey);
    file_->addSeparator();
    exportReport_ = addCommand(file_, Command::ExportReport, QStringLiteral("exportReport"));
    exportWordReport_ =
        addCommand(file_, Command::ExportWordReport, QStringLiteral("exportWordReport"));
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
    for (int i = 0; i < kResultColumns; ++i) {
        item->setText(i, toQString(texts[static_cast<std::size_t>(i)]));
        item->setTextAlignment(i, kCellAlignment);
    }
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
    list_->insertTopLevelItem(std::min(position, list_->topLevelItemCount()), item);
    fitColumns();
}

void ResultsWindow::removeAllRows() {
    list_->clear();
    fitColumns();
}

void ResultsWindow::startRun() {
    removeAllRows();
    setTotalText(QString());
    setTotalNote(QString());
    setMisreadInputs({});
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

void ResultsWindow::setMisreadInputs(const std::vector<std::string>& lines) {
    misread_->setText(toQString(misreadSummary(lines)));
    misread_->setToolTip(toQString(misreadDetails(lines)));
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
