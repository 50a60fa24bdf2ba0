/*
 * Builds the results window at the fixed size of its form: the list, the total label and box, and
 * the Back and Exit buttons, each placed in twips and converted to pixels. The front end fills the
 * rows with insertRow and the total with setTotalText. Back, Exit and the title bar's close box
 * are not acted on here; they are emitted as signals.
 */
#include "ui/results_window.h"

#include "ui/fonts.h"
#include "ui/form_controls.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace settlement::ui {

namespace {

constexpr int kClientWidth = 13620;
constexpr int kClientHeight = 7785;

// The size is passed explicitly, so the view does not need a terminating null and may hold
// embedded characters.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
    // Only one row can be selected at a time, and clicking selects the whole row.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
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
    // Headers stand flush left; the cells keep the item's default alignment.
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(1);
    // Every column gets its width from the twips table. Because the last section does not stretch,
    // the widths stay as given, and the horizontal scroll bar appears only when their sum exceeds
    // the list.
    for (int i = 0; i < kResultColumns; ++i)
        list->setColumnWidth(i, px(kResultTableColumns[static_cast<std::size_t>(i)].widthTwips));
    return list;
}

} // namespace

ResultsWindow::ResultsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("计算结果"));
    // There is no maximise box here, and setFixedSize below forbids resizing, so the layout never
    // has to follow a new size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(kClientWidth, kClientHeight));
    setFont(windowFont());

    list_ = makeList(this);

    QLabel* label = makeLabel(this, toQString(kTotalLabel), 1200, 6960, 2055, 495);
    label->setObjectName(QStringLiteral("Label13"));
    label->setFont(formFont(kKaiFamily, 15.75));

    total_ = makeBox(this, QStringLiteral("Text1"), QString(), 3480, 6840, 1815, 735);
    total_->setFont(formFont(kSongFamily, 18));

    back_ = makeButton(this, QStringLiteral("Command1"), QStringLiteral("返   回"), 6480, 6840,
                       2415, 735);
    exit_ = makeButton(this, QStringLiteral("Command2"), QStringLiteral("退   出"), 10320, 6840,
                       2535, 735);
    connect(back_, &QPushButton::clicked, this, &ResultsWindow::backRequested);
    connect(exit_, &QPushButton::clicked, this, &ResultsWindow::exitRequested);

    // Tab goes from the total box to Back, then Exit, then the list; focus starts in the total
    // box.
    QWidget::setTabOrder(total_, back_);
    QWidget::setTabOrder(back_, exit_);
    QWidget::setTabOrder(exit_, list_);
    total_->setFocus();
}

void ResultsWindow::insertRow(int position, const RowTexts& texts) {
    auto* item = new QTreeWidgetItem;
    for (int i = 0; i < kResultColumns; ++i)
        item->setText(i, toQString(texts[static_cast<std::size_t>(i)]));
    // Items can be selected but not edited and never have children, so the tree reads as a flat
    // table.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
    // A position past the end is clamped to the row count: 20 in a list of 5 rows inserts at 5,
    // after the last row.
    list_->insertTopLevelItem(std::min(position, list_->topLevelItemCount()), item);
}

void ResultsWindow::removeAllRows() {
    // Clears the rows only; the header labels and the column widths stay.
    list_->clear();
}

void ResultsWindow::setTotalText(const QString& text) {
    total_->setText(text);
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    // The close box of the title bar goes back to the input window, like Back;
    // the window itself lives on, hidden.
    event->ignore();
    Q_EMIT backRequested();
}

} // namespace settlement::ui
