// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plan/plan_window.h"

#include "presentation/calculation/plan_input_notes.h"
#include "presentation/diagram/plan_drawing_model.h"
#include "presentation/diagram/stress_diagram_model.h"
#include "presentation/report/plan_conclusion.h"
#include "presentation/tables/footing_block.h"
#include "presentation/tables/plan_bearing_columns.h"
#include "presentation/tables/plan_table.h"
#include "presentation/tables/result_columns.h"
#include "presentation/texts/plan_window_texts.h"
#include "presentation/texts/window_texts.h"
#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"
#include "ui/diagram/stress_diagram_window.h"
#include "ui/forms/box_marks.h"
#include "ui/plan/plan_painter.h"

#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace settlement::ui {

namespace {

// Within a 1280 × 1024 screen with the window's frame, every column of the
// three tables in view.
constexpr QSize kOpeningSize(1240, 940);
// A calculation that takes longer shows its progress.
constexpr int kProgressDelayMs = 500;
// The footing table's columns: 名称 x y l b F.
constexpr int kFootingColumns = 6;

// Enter, like Tab, closes a footing cell and opens the next one, so that a
// row is typed through and the typing goes on in the next row.
class WalkingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Qt installs the delegate as the filter of each editor it opens, so the editor's keys pass
    // through here first. Return or Enter is taken over and returning true keeps the editor from
    // acting on it. Every other key, Tab among them, goes on to the base class.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The data is committed before the editor is closed, so the typed text reaches the
                // cell. EditNextItem then makes the view open the next cell, as Tab does.
                Q_EMIT commitData(editor);
                Q_EMIT closeEditor(editor, QAbstractItemDelegate::EditNextItem);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

// The results' and the pairs' headers: each method's name over its quantity.
std::vector<std::string> stacked(const std::vector<std::string>& headers) {
    // One entry per header, in the same order; an empty list gives an empty list.
    std::vector<std::string> result;
    for (const std::string& header : headers)
        result.push_back(twoLineHeader(header));
    return result;
}

// The column of a footing cell by its value's key in a note ("x" … "F").
int footingColumn(const std::string& key) {
    // The note keys stand for columns 1 to 5, after the name in column 0; for example "l" is at
    // index 2 and so column 3. Any other key gives -1, and table->item(row, -1) is null, so
    // markMisreadCells skips that note.
    static constexpr std::array<std::string_view, 5> kKeys{"x", "y", "l", "b", "F"};
    for (std::size_t c = 0; c < kKeys.size(); ++c) {
        if (key == kKeys[c])
            return static_cast<int>(c) + 1;
    }
    return -1;
}

// The table starts with no rows and one column per header. ResizeToContents holds for the details
// table; the window's three tables switch to Interactive in the constructor, so fitColumns can
// size them.
QTableWidget* makeTable(QWidget* parent, const std::vector<std::string>& headers, bool editable) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    QStringList labels;
    for (const std::string& header : headers)
        labels << toQString(header);
    table->setHorizontalHeaderLabels(labels);
    table->verticalHeader()->setVisible(false);
    if (!editable)
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

void fillTable(QTableWidget* table, const std::vector<std::vector<std::string>>& rows) {
    // The row count is set to the number of given rows, so rows left over from earlier figures are
    // dropped.
    table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            table->setItem(static_cast<int>(r), static_cast<int>(c),
                           new QTableWidgetItem(toQString(rows[r][c])));
    }
}

QString cellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    // A cell without an item reads as empty text, so plan() gets "" for it rather than failing.
    return item ? item->text() : QString();
}

} // namespace

PlanDrawing::PlanDrawing(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("planDrawing"));
    setMinimumSize(360, 260);
    // The widget fills its own white background, so paintEvent draws onto a clean area without
    // clearing it first.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// A refused calculation is not kept, so the drawing falls back to the footings as typed. update()
// only schedules a repaint, and paintEvent builds the model from what is stored here.
void PlanDrawing::show(const PlanTexts& plan, const PlanCalculation* calculation) {
    plan_ = plan;
    calculation_.reset();
    if (calculation && !calculation->refused())
        calculation_ = *calculation;
    update();
}

void PlanDrawing::paintEvent(QPaintEvent*) {
    PlanDrawingModel model;
    if (calculation_) {
        model = planDrawingModel(*calculation_);
    } else {
        // Before a calculation: the footings as typed, where they read.
        for (std::size_t k = 0; k < plan_.footings.size(); ++k) {
            const PlanFootingTexts& f = plan_.footings[k];
            // Text that cannot be read gives 0 and stays in the drawing. Texts that read as
            // infinite or NaN are dropped by the check below.
            const auto value = [](const std::string& t) {
                return QString::fromStdString(t).toDouble();
            };
            // Names are asked for by 1-based footing number, the same numbering the table's
            // default names use.
            const PlanDrawingFooting footing{footingName(plan_, static_cast<int>(k) + 1),
                                             value(f.x), value(f.y), value(f.l), value(f.b)};
            if (std::isfinite(footing.x) && std::isfinite(footing.y) && std::isfinite(footing.l) &&
                std::isfinite(footing.b))
                model.footings.push_back(footing);
        }
    }
    QPainter painter(this);
    // The whole widget rectangle is handed over, and drawPlan scales the plan into it.
    drawPlan(painter, QRectF(rect()), model);
}

PlanWindow::PlanWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FootingPlan"));
    setWindowTitle(toQString(kPlanCaption));
    setFont(windowFont());
    resize(kOpeningSize);

    // Above: the footings, the check and the drawing side by side; below,
    // across the window, the results and the pairs with every column.
    auto* layout = new QVBoxLayout(this);
    auto* inputs = new QHBoxLayout;
    // The stretch factors 2 here and 3 for the results frame share the height between the inputs
    // and the results.
    layout->addLayout(inputs, 2);

    auto* footingFrame = new QGroupBox(toQString(kPlanFootingsFrame), this);
    auto* footingLayout = new QVBoxLayout(footingFrame);
    footings_ =
        makeTable(footingFrame, {kPlanFootingColumns.begin(), kPlanFootingColumns.end()}, true);
    footings_->setObjectName(QStringLiteral("footings"));
    // The delegate is parented to the table, so it is deleted along with it.
    footings_->setItemDelegate(new WalkingDelegate(footings_));
    footings_->setToolTip(toQString(kPlanPasteHint));
    // The window filters the table's own key presses for copy and paste. Keys typed inside an open
    // editor go to the delegate instead.
    footings_->installEventFilter(this);
    footingLayout->addWidget(footings_);
    auto* buttons = new QHBoxLayout;
    // Each call creates a button, names it, appends it to the button row in call order and returns
    // it for connecting.
    const auto button = [&](std::string_view text, const char* name) {
        auto* b = new QPushButton(toQString(text), footingFrame);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    connect(button(kPlanAddRow, "addFooting"), &QPushButton::clicked, this,
            &PlanWindow::addRowAndEdit);
    connect(button(kPlanDeleteRow, "deleteFooting"), &QPushButton::clicked, this,
            &PlanWindow::deleteRow);
    connect(button(kPlanCopyRow, "copyFooting"), &QPushButton::clicked, this, &PlanWindow::copyRow);
    buttons->addStretch();
    compute_ = button(kPlanCompute, "computePlan");
    // The button is also disabled while a calculation runs. The isComputing check keeps a click
    // that gets through from requesting a second run.
    connect(compute_, &QPushButton::clicked, this, [this] {
        if (!isComputing())
            Q_EMIT computeRequested();
    });
    footingLayout->addLayout(buttons);
    auto* status = new QHBoxLayout;
    count_ = new QLabel(footingFrame);
    count_->setObjectName(QStringLiteral("footingCount"));
    status->addWidget(count_);
    progress_ = new QProgressBar(footingFrame);
    progress_->setObjectName(QStringLiteral("planProgress"));
    progress_->setRange(0, 0); // the footings are computed at once: busy, not counted
    progress_->setFormat(toQString(kPlanComputing));
    progress_->setTextVisible(true);
    progress_->hide();
    status->addWidget(progress_, 1);
    footingLayout->addLayout(status);
    inputs->addWidget(footingFrame, 4);
    // The single-shot timer is started with each calculation and stopped when it finishes. A run
    // shorter than the interval therefore never shows the bar.
    progressDelay_ = new QTimer(this);
    progressDelay_->setSingleShot(true);
    progressDelay_->setInterval(kProgressDelayMs);
    connect(progressDelay_, &QTimer::timeout, progress_, &QWidget::show);

    auto* checkFrame = new QGroupBox(toQString(kPlanCheckFrame), this);
    auto* form = new QFormLayout(checkFrame);
    structure_ = new QComboBox(checkFrame);
    structure_->setObjectName(QStringLiteral("structure"));
    // Entry 0 means no structure, so combo index k+1 stands for kStructureCodes[k]. setPlan and
    // plan() both rely on this offset of one.
    structure_->addItem(toQString(kPlanNoStructure));
    for (std::size_t k = 0; k < kStructureCodes.size(); ++k)
        structure_->addItem(toQString(structureChoice(static_cast<StructureKind>(k))));
    compressibility_ = new QComboBox(checkFrame);
    compressibility_->setObjectName(QStringLiteral("compressibility"));
    // Entry 0 means the class is derived. As with the structure, index k+1 stands for
    // kCompressibilityCodes[k].
    compressibility_->addItem(toQString(kPlanDerivedCompressibility));
    for (std::size_t k = 0; k < kCompressibilityCodes.size(); ++k)
        compressibility_->addItem(
            toQString(compressibilityChoice(static_cast<Compressibility>(k))));
    height_ = new QLineEdit(checkFrame);
    height_->setObjectName(QStringLiteral("height"));
    bay_ = new QLineEdit(checkFrame);
    bay_->setObjectName(QStringLiteral("bay"));
    pairList_ = new QLineEdit(checkFrame);
    pairList_->setObjectName(QStringLiteral("pairs"));
    pairList_->setPlaceholderText(toQString(kPlanPairsHint));
    // The hints start hidden; showHints shows each one only while it has text.
    const auto hint = [checkFrame](const char* name) {
        auto* label = new QLabel(checkFrame);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("color: #a05000"));
        label->hide();
        return label;
    };
    heightHint_ = hint("heightHint");
    bayHint_ = hint("bayHint");
    bearingClass_ = new QLabel(checkFrame);
    bearingClass_->setObjectName(QStringLiteral("bearingLayer"));
    bearingClass_->setWordWrap(true);
    form->addRow(toQString(kPlanStructureLabel), structure_);
    form->addRow(toQString(kPlanCompressibilityLabel), compressibility_);
    // Rows with an empty label put the bearing-layer line and the hints under the field they
    // belong to.
    form->addRow(QString(), bearingClass_);
    form->addRow(toQString(kPlanHeightLabel), height_);
    form->addRow(QString(), heightHint_);
    form->addRow(toQString(kPlanBayLabel), bay_);
    form->addRow(QString(), bayHint_);
    form->addRow(toQString(kPlanPairsLabel), pairList_);
    inputs->addWidget(checkFrame, 3);

    auto* drawingFrame = new QGroupBox(toQString(kPlanDrawingFrame), this);
    auto* drawingLayout = new QVBoxLayout(drawingFrame);
    drawing_ = new PlanDrawing(drawingFrame);
    drawingLayout->addWidget(drawing_);
    inputs->addWidget(drawingFrame, 4);

    auto* resultsFrame = new QGroupBox(toQString(kPlanResultsFrame), this);
    auto* resultsLayout = new QVBoxLayout(resultsFrame);
    // These headers lack the bearing columns; showCalculation resets the columns for each
    // calculation.
    results_ = makeTable(resultsFrame, stacked(footingTableHeader()), false);
    results_->setObjectName(QStringLiteral("planResults"));
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    resultsLayout->addWidget(results_, 2);
    resultsLayout->addWidget(new QLabel(toQString(kPlanSelectHint), resultsFrame));
    pairs_ = makeTable(resultsFrame, stacked(pairTableHeader()), false);
    pairs_->setObjectName(QStringLiteral("planPairs"));
    resultsLayout->addWidget(pairs_, 2);
    verdict_ = new QLabel(resultsFrame);
    verdict_->setObjectName(QStringLiteral("planVerdict"));
    verdict_->setWordWrap(true);
    resultsLayout->addWidget(verdict_);
    layout->addWidget(resultsFrame, 3);
    // A clicked row is also the footing's index in the last calculation, because fillTable writes
    // the rows in the calculation's order.
    connect(results_, &QTableWidget::cellClicked, this,
            [this](int row, int) { openFootingDetails(row); });
    // Columns share the width of their table, each at least as wide as its
    // header and figures: no sideways scrolling.
    for (QTableWidget* table : {footings_, results_, pairs_}) {
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        // Interactive lets fitColumns set the widths. The viewport filter reports each resize so
        // the widths can be shared out again.
        table->viewport()->installEventFilter(this);
    }

    // Only user edits should reach this. addRow and markMisreadCells block cellChanged, setPlan
    // blocks the combo boxes, and textEdited is not emitted by setText.
    const auto edited = [this] {
        redraw();
        Q_EMIT planEdited();
    };
    connect(footings_, &QTableWidget::cellChanged, this, edited);
    connect(structure_, &QComboBox::currentIndexChanged, this, edited);
    connect(compressibility_, &QComboBox::currentIndexChanged, this, edited);
    for (QLineEdit* box : {height_, bay_, pairList_})
        connect(box, &QLineEdit::textEdited, this, edited);
}

PlanWindow::~PlanWindow() {
    // A calculation under way ends before the window it reports to.
    if (running_) {
        // wait() blocks until the work returns. The thread is then deleted here, since the window
        // that owns its finished handler is going.
        running_->wait();
        delete running_;
    }
}

bool PlanWindow::eventFilter(QObject* watched, QEvent* event) {
    // A resize of any of the three viewports refits all three tables, because fitColumns goes
    // through each of them.
    if (event->type() == QEvent::Resize) {
        for (QTableWidget* table : {footings_, results_, pairs_}) {
            if (watched == table->viewport())
                fitColumns();
        }
    }
    if (watched == footings_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only key presses on the table itself come here. Returning true keeps the table's own
        // copy and paste from running as well.
        if (key->matches(QKeySequence::Paste)) {
            pasteRows();
            return true;
        }
        if (key->matches(QKeySequence::Copy)) {
            copyRows();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PlanWindow::addRowAndEdit() {
    // With filling_ unset, addRow already redraws and emits planEdited. What follows only opens
    // the new row's name cell for typing.
    addRow(PlanFootingTexts{});
    const int row = footings_->rowCount() - 1;
    footings_->setFocus(Qt::OtherFocusReason);
    footings_->setCurrentCell(row, 0);
    footings_->editItem(footings_->item(row, 0));
}

void PlanWindow::pasteRows() {
    const QString text = QGuiApplication::clipboard()->text();
    const QByteArray utf8 = text.toUtf8();
    const std::string_view block(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    // Text that is not a footing block is taken as a single value. With no current cell it is
    // dropped.
    if (!isFootingBlock(block)) {
        // One cell's text: into the current cell, as typed.
        if (QTableWidgetItem* item = footings_->currentItem())
            item->setText(text.trimmed());
        return;
    }
    const std::vector<PlanFootingTexts> rows = readFootingBlock(block);
    // A block that gives no rows changes nothing and emits nothing.
    if (rows.empty())
        return;
    const int first = footings_->rowCount();
    // filling_ holds back addRow's redraw and planEdited for each row; both happen once below.
    filling_ = true;
    for (const PlanFootingTexts& footing : rows)
        addRow(footing);
    filling_ = false;
    footings_->clearSelection();
    // The selection covers the pasted rows. For example, with 3 rows already there and 2 pasted,
    // it spans rows 3 to 4 and columns 0 to 5.
    footings_->setRangeSelected(
        QTableWidgetSelectionRange(first, 0, footings_->rowCount() - 1, kFootingColumns - 1), true);
    // NoUpdate moves the current cell to the first pasted row without replacing the selection made
    // above.
    footings_->setCurrentCell(first, 0, QItemSelectionModel::NoUpdate);
    redraw();
    Q_EMIT planEdited();
}

void PlanWindow::copyRows() const {
    std::vector<int> rows;
    for (const QTableWidgetSelectionRange& range : footings_->selectedRanges()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows.push_back(row);
    }
    // With nothing selected, the current row is copied.
    if (rows.empty() && footings_->currentRow() >= 0)
        rows.push_back(footings_->currentRow());
    std::sort(rows.begin(), rows.end());
    // Several ranges can cover one row, such as two cells of the same row selected apart. Sorting
    // and removing duplicates copies each row once, in table order.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const PlanTexts typed = plan();
    std::vector<PlanFootingTexts> footings;
    std::vector<std::string> names;
    for (const int row : rows) {
        footings.push_back(typed.footings.at(static_cast<std::size_t>(row)));
        // The names are taken as shown, default names included, while plan() leaves a default name
        // out of the footing's texts.
        names.push_back(cellText(footings_, row, 0).toStdString());
    }
    if (!footings.empty())
        QGuiApplication::clipboard()->setText(toQString(footingBlockText(footings, names)));
}

void PlanWindow::markMisreadCells() {
    // A value that reads otherwise than typed is marked as the form marks
    // its boxes, with the number it is read as.
    const QSignalBlocker block(footings_);
    const PlanTexts typed = plan();
    for (int row = 0; row < footings_->rowCount(); ++row) {
        // Marks on the value columns are cleared before the notes are applied, so a cell corrected
        // since the last pass loses its mark. The name column is never marked.
        for (int column = 1; column < kFootingColumns; ++column) {
            if (QTableWidgetItem* item = footings_->item(row, column)) {
                item->setData(Qt::BackgroundRole, QVariant());
                item->setToolTip(QString());
            }
        }
        // Notes are asked for by 1-based footing number.
        for (const InputNote& note : planFootingInputNotes(typed, row + 1)) {
            QTableWidgetItem* item = footings_->item(row, footingColumn(note.codeMethodBox));
            if (!item)
                continue;
            item->setBackground(kMarkedBoxColour);
            item->setToolTip(toQString(readAsText(note.value)));
        }
    }
}

void PlanWindow::selectFirstMisreadCell() {
    const PlanTexts typed = plan();
    // Rows are searched in order, and the first note of the first row that has one picks the cell.
    // With no notes, focus and the current cell are left as they were.
    for (int row = 0; row < footings_->rowCount(); ++row) {
        const std::vector<InputNote> notes = planFootingInputNotes(typed, row + 1);
        if (!notes.empty()) {
            footings_->setFocus(Qt::OtherFocusReason);
            footings_->setCurrentCell(row, footingColumn(notes.front().codeMethodBox));
            return;
        }
    }
}

void PlanWindow::showHints() {
    const PlanTexts typed = plan();
    count_->setText(toQString(planCountText(typed.footings.size())));
    const auto show = [](QLabel* label, const std::string& text) {
        label->setText(toQString(text));
        // An empty hint hides its label, so the hint takes no room in the form.
        label->setVisible(!text.empty());
    };
    show(bayHint_, planBayHint(typed));
    show(heightHint_, planHeightHint(typed));
    showHowTextReads(bay_, toQString(kPlanBayLabel));
    showHowTextReads(height_, toQString(kPlanHeightLabel));
}

void PlanWindow::fitColumns() const {
    for (QTableWidget* table : {footings_, results_, pairs_}) {
        QHeaderView* header = table->horizontalHeader();
        const QAbstractItemView* view = table; // its width hint is public there
        const int columns = table->columnCount();
        std::vector<int> widths(static_cast<std::size_t>(columns));
        int needed = 0;
        for (int c = 0; c < columns; ++c) {
            const auto k = static_cast<std::size_t>(c);
            // A column needs the wider of its content and its header.
            widths[k] = std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c));
            needed += widths[k];
        }
        // What is left over is shared out evenly.
        const int spare = std::max(0, table->viewport()->width() - needed);
        for (int c = 0; c < columns; ++c) {
            // The shares add up to exactly the spare width. For example, 10 pixels over 3 columns
            // gives 3, 3 and 4. A table without columns skips this loop, so nothing is divided by
            // zero.
            const int share = spare * (c + 1) / columns - spare * c / columns;
            header->resizeSection(c, widths[static_cast<std::size_t>(c)] + share);
        }
    }
}

bool PlanWindow::startCalculation(std::function<PlanCalculation()> work,
                                  std::function<void(const PlanCalculation&)> done) {
    // Only one calculation at a time; a refused start leaves the running one untouched.
    if (running_)
        return false;
    // The result is shared by the worker, which writes it, and the finished handler, which reads
    // it after the worker has returned.
    auto result = std::make_shared<PlanCalculation>();
    running_ = QThread::create([work = std::move(work), result] { *result = work(); });
    // With the window as the context, the handler runs on the window's thread. running_ is cleared
    // before showCalculation and done, so done sees isComputing() false and may start another run.
    connect(running_, &QThread::finished, this, [this, result, done = std::move(done)] {
        // wait() makes sure the thread has fully returned before its object is deleted.
        running_->wait();
        delete running_;
        running_ = nullptr;
        progressDelay_->stop();
        progress_->hide();
        compute_->setEnabled(true);
        showCalculation(*result);
        if (done)
            done(*result);
    });
    // The button is disabled and the delay timer started before the thread starts, so a run that
    // ends at once still finds them set and resets them.
    compute_->setEnabled(false);
    progressDelay_->start();
    running_->start();
    return true;
}

void PlanWindow::addRow(const PlanFootingTexts& f) {
    // The blocker keeps inserting the row and its items from firing cellChanged; addRow does its
    // own redraw below.
    const QSignalBlocker block(footings_);
    const int row = footings_->rowCount();
    footings_->insertRow(row);
    // A footing without a name gets the default name for its 1-based row number.
    const std::string name = f.name ? *f.name : defaultFootingName(row + 1);
    // The texts are in the table's column order: name, x, y, l, b, F.
    const std::string* texts[] = {&name, &f.x, &f.y, &f.l, &f.b, &f.load};
    for (int c = 0; c < 6; ++c)
        footings_->setItem(row, c, new QTableWidgetItem(toQString(*texts[c])));
    if (!filling_) {
        redraw();
        Q_EMIT planEdited();
    }
}

void PlanWindow::copyRow() {
    const int row = footings_->currentRow();
    if (row < 0)
        return;
    // The copy drops its name, so it gets the default name of its new last row.
    PlanFootingTexts f = plan().footings.at(static_cast<std::size_t>(row));
    f.name = std::nullopt;
    addRow(f);
}

void PlanWindow::deleteRow() {
    const int row = footings_->currentRow();
    if (row < 0)
        return;
    // Removing a row does not fire cellChanged, so the redraw and planEdited are done here.
    footings_->removeRow(row);
    redraw();
    Q_EMIT planEdited();
}

void PlanWindow::setPlan(PlanTexts plan) {
    // Another calculation's plan (opened, or 新建): the figures of the one
    // before are not its figures.
    if (last_ && last_->texts != plan)
        forgetCalculation();
    // filling_ holds back addRow's redraw and planEdited for each row. setPlan ends with one
    // redraw and no planEdited.
    filling_ = true;
    {
        const QSignalBlocker block(footings_);
        footings_->setRowCount(0);
    }
    for (const PlanFootingTexts& f : plan.footings)
        addRow(f);
    const QSignalBlocker b1(structure_), b2(compressibility_);
    // A missing structure, or a code not in the list, leaves index 0 (no structure).
    int structure = 0;
    for (std::size_t k = 0; k < kStructureCodes.size(); ++k) {
        if (plan.structure && *plan.structure == kStructureCodes[k])
            structure = static_cast<int>(k) + 1;
    }
    structure_->setCurrentIndex(structure);
    // The class as given; else derived from the bearing layer.
    int compressibility = 0;
    for (std::size_t k = 0; k < kCompressibilityCodes.size(); ++k) {
        if (plan.compressibility && *plan.compressibility == kCompressibilityCodes[k])
            compressibility = static_cast<int>(k) + 1;
    }
    compressibility_->setCurrentIndex(compressibility);
    // setText does not emit textEdited, so these lines do not count as edits.
    height_->setText(toQString(plan.height));
    bay_->setText(toQString(plan.bay));
    pairList_->setText(toQString(pairListText(plan.pairs)));
    filling_ = false;
    redraw();
}

PlanTexts PlanWindow::plan() const {
    PlanTexts plan;
    for (int row = 0; row < footings_->rowCount(); ++row) {
        PlanFootingTexts f;
        const std::string name = cellText(footings_, row, 0).toStdString();
        // A name is stored only when it differs from its row's default name, so default names
        // follow their row number.
        if (name != defaultFootingName(row + 1))
            f.name = name;
        std::string* texts[] = {&f.x, &f.y, &f.l, &f.b, &f.load};
        for (int c = 0; c < 5; ++c)
            *texts[c] = cellText(footings_, row, c + 1).toStdString();
        plan.footings.push_back(f);
    }
    // Without a structure, no check is set up, and neither a structure nor a class is stored,
    // whatever class is chosen.
    if (structure_->currentIndex() > 0) {
        plan.structure =
            std::string(kStructureCodes[static_cast<std::size_t>(structure_->currentIndex() - 1)]);
        const int soil = compressibility_->currentIndex();
        plan.compressibility =
            soil > 0 ? std::string(kCompressibilityCodes[static_cast<std::size_t>(soil - 1)])
                     : std::string(kDerivedCompressibilityCode);
    }
    plan.height = height_->text().toStdString();
    plan.bay = bay_->text().toStdString();
    // Pair text that cannot be read leaves the pairs as PlanTexts starts them.
    if (const auto pairs = readPairList(pairList_->text().toStdString()))
        plan.pairs = *pairs;
    return plan;
}

void PlanWindow::redraw() {
    // The figures of the last calculation while the plan is still the one
    // computed; the footings as typed once it is edited.
    const PlanTexts typed = plan();
    // The calculation is drawn only while the typed plan equals the one it was computed from.
    drawing_->show(typed, last_ && last_->texts == typed ? &*last_ : nullptr);
    markMisreadCells();
    showHints();
}

void PlanWindow::forgetCalculation() {
    last_.reset();
    // Resetting details_ deletes an open details window, since its figures belong to the
    // calculation being dropped.
    details_.reset();
    results_->setRowCount(0);
    pairs_->setRowCount(0);
    verdict_->clear();
    bearingClass_->clear();
}

void PlanWindow::showCalculation(const PlanCalculation& calculation) {
    last_ = calculation;
    // A details window opened for an earlier calculation is closed.
    details_.reset();
    if (calculation.refused()) {
        results_->setRowCount(0);
        pairs_->setRowCount(0);
        verdict_->setText(toQString(calculation.refusal));
    } else {
        // With the bearing check, each footing's pk, fa and its verdict too.
        QStringList labels;
        for (const std::string& header :
             stacked(withBearingColumns(footingTableHeader(), calculation)))
            labels << toQString(header);
        // The columns are set again for each calculation, because withBearingColumns decides which
        // bearing columns it adds.
        results_->setColumnCount(static_cast<int>(labels.size()));
        results_->setHorizontalHeaderLabels(labels);
        fillTable(results_, withBearingCells(footingTableRows(calculation), calculation));
        std::vector<std::vector<std::string>> pairRows = pairTableRows(calculation);
        fillTable(pairs_, pairRows);
        QString lines;
        for (const std::string& line : checkLines(calculation))
            lines += (lines.isEmpty() ? QString() : QStringLiteral("\n")) + toQString(line);
        if (const std::string fak = planFakHint(calculation); !fak.empty())
            lines += QStringLiteral("\n") + toQString(fak);
        verdict_->setText(lines);
    }
    bearingClass_->setText(calculation.refused()
                               ? QString()
                               : toQString(compressibilityLine(calculation.result.check)));
    fitColumns();
    // The drawing is given the calculation's own texts, which match what was computed even if they
    // differ from the table.
    drawing_->show(calculation.texts, &calculation);
}

QWidget* PlanWindow::openFootingDetails(int row) {
    // The row must fall within the last calculation's footings; otherwise null is returned and
    // nothing opens.
    if (!last_ || last_->refused() || row < 0 || row >= static_cast<int>(last_->footings.size()))
        return nullptr;
    const auto k = static_cast<std::size_t>(row);
    const Calculation& run = last_->footings[k];
    const PlanFooting& footing = last_->result.footings[k];
    // Assigning replaces any open details window and deletes it, so one is open at a time.
    details_ = std::make_unique<QWidget>(this, Qt::Window);
    details_->setObjectName(QStringLiteral("footingDetails"));
    details_->setWindowTitle(toQString(footingDetailsCaption(footing)));
    details_->resize(1000, 600);
    auto* layout = new QVBoxLayout(details_.get());
    std::vector<std::string> headers;
    for (const ResultColumn& column : kResultTableColumns)
        headers.emplace_back(windowHeader(column));
    headers.emplace_back(kNeighbourStressHeader);
    QTableWidget* table = makeTable(details_.get(), headers, false);
    table->setObjectName(QStringLiteral("footingRows"));
    std::vector<std::vector<std::string>> rows;
    for (std::size_t j = 0; j < run.rows.size(); ++j) {
        rows.emplace_back(run.rows[j].begin(), run.rows[j].end());
        // Each depth row j gets the stress from the neighbouring footings at that row.
        rows.back().push_back(neighbourStressText(footing, j));
    }
    fillTable(table, rows);
    layout->addWidget(table);
    auto* total = new QLabel(details_.get());
    total->setText(toQString(footingDetailsTotal(run)));
    layout->addWidget(total);
    if (!run.refused) {
        // The footing's stress diagram, σz with its neighbours' share.
        auto* diagramButton = new QPushButton(toQString(kDiagramCaption), details_.get());
        diagramButton->setObjectName(QStringLiteral("footingDiagram"));
        layout->addWidget(diagramButton, 0, Qt::AlignLeft);
        // The model is built once, when the window opens, and copied into the handler. Each click
        // opens a new diagram window on it.
        const StressDiagramModel model = stressDiagramModel(run.records);
        QWidget* owner = details_.get();
        connect(diagramButton, &QPushButton::clicked, owner, [owner, model] {
            // Each diagram is owned by the details window, so it is deleted when that window is,
            // or when it is closed itself.
            auto* diagram = new StressDiagramWindow(owner);
            diagram->setWindowFlag(Qt::Window);
            diagram->setAttribute(Qt::WA_DeleteOnClose);
            diagram->setModel(model);
            diagram->show();
        });
    }
    details_->show();
    return details_.get();
}

} // namespace settlement::ui
