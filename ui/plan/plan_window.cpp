// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plan/plan_window.h"

#include "presentation/diagram/plan_drawing_model.h"
#include "presentation/diagram/stress_diagram_model.h"
#include "presentation/tables/plan_bearing_columns.h"
#include "presentation/tables/plan_table.h"
#include "presentation/tables/result_columns.h"
#include "presentation/texts/plan_window_texts.h"
#include "presentation/texts/window_texts.h"
#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"
#include "ui/diagram/stress_diagram_window.h"
#include "ui/plan/plan_painter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace settlement::ui {

namespace {

constexpr QSize kOpeningSize(1100, 760);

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
    table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            table->setItem(static_cast<int>(r), static_cast<int>(c),
                           new QTableWidgetItem(toQString(rows[r][c])));
    }
}

QString cellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

PlanDrawing::PlanDrawing(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("planDrawing"));
    setMinimumSize(360, 260);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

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
            const auto value = [](const std::string& t) {
                return QString::fromStdString(t).toDouble();
            };
            const PlanDrawingFooting footing{footingName(plan_, static_cast<int>(k) + 1),
                                             value(f.x), value(f.y), value(f.l), value(f.b)};
            if (std::isfinite(footing.x) && std::isfinite(footing.y) && std::isfinite(footing.l) &&
                std::isfinite(footing.b))
                model.footings.push_back(footing);
        }
    }
    QPainter painter(this);
    drawPlan(painter, QRectF(rect()), model);
}

PlanWindow::PlanWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FootingPlan"));
    setWindowTitle(toQString(kPlanCaption));
    setFont(windowFont());
    resize(kOpeningSize);

    auto* layout = new QHBoxLayout(this);
    auto* leftColumn = new QVBoxLayout;
    auto* rightColumn = new QVBoxLayout;
    layout->addLayout(leftColumn, 1);
    layout->addLayout(rightColumn, 1);

    auto* footingFrame = new QGroupBox(toQString(kPlanFootingsFrame), this);
    auto* footingLayout = new QVBoxLayout(footingFrame);
    footings_ =
        makeTable(footingFrame, {kPlanFootingColumns.begin(), kPlanFootingColumns.end()}, true);
    footings_->setObjectName(QStringLiteral("footings"));
    footingLayout->addWidget(footings_);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](std::string_view text, const char* name) {
        auto* b = new QPushButton(toQString(text), footingFrame);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    connect(button(kPlanAddRow, "addFooting"), &QPushButton::clicked, this,
            [this] { addRow(PlanFootingTexts{}); });
    connect(button(kPlanDeleteRow, "deleteFooting"), &QPushButton::clicked, this,
            &PlanWindow::deleteRow);
    connect(button(kPlanCopyRow, "copyFooting"), &QPushButton::clicked, this, &PlanWindow::copyRow);
    buttons->addStretch();
    compute_ = button(kPlanCompute, "computePlan");
    connect(compute_, &QPushButton::clicked, this, &PlanWindow::computeRequested);
    footingLayout->addLayout(buttons);
    leftColumn->addWidget(footingFrame, 2);

    auto* checkFrame = new QGroupBox(toQString(kPlanCheckFrame), this);
    auto* form = new QFormLayout(checkFrame);
    structure_ = new QComboBox(checkFrame);
    structure_->setObjectName(QStringLiteral("structure"));
    structure_->addItem(toQString(kPlanNoStructure));
    for (std::size_t k = 0; k < kStructureCodes.size(); ++k)
        structure_->addItem(toQString(structureChoice(static_cast<StructureKind>(k))));
    compressibility_ = new QComboBox(checkFrame);
    compressibility_->setObjectName(QStringLiteral("compressibility"));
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
    form->addRow(toQString(kPlanStructureLabel), structure_);
    form->addRow(toQString(kPlanCompressibilityLabel), compressibility_);
    form->addRow(toQString(kPlanHeightLabel), height_);
    form->addRow(toQString(kPlanBayLabel), bay_);
    form->addRow(toQString(kPlanPairsLabel), pairList_);
    leftColumn->addWidget(checkFrame);

    auto* drawingFrame = new QGroupBox(toQString(kPlanDrawingFrame), this);
    auto* drawingLayout = new QVBoxLayout(drawingFrame);
    drawing_ = new PlanDrawing(drawingFrame);
    drawingLayout->addWidget(drawing_);
    leftColumn->addWidget(drawingFrame, 3);

    auto* resultsFrame = new QGroupBox(toQString(kPlanResultsFrame), this);
    auto* resultsLayout = new QVBoxLayout(resultsFrame);
    results_ = makeTable(resultsFrame, footingTableHeader(), false);
    results_->setObjectName(QStringLiteral("planResults"));
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    resultsLayout->addWidget(results_, 2);
    resultsLayout->addWidget(new QLabel(toQString(kPlanSelectHint), resultsFrame));
    pairs_ = makeTable(resultsFrame, pairTableHeader(), false);
    pairs_->setObjectName(QStringLiteral("planPairs"));
    resultsLayout->addWidget(pairs_, 3);
    verdict_ = new QLabel(resultsFrame);
    verdict_->setObjectName(QStringLiteral("planVerdict"));
    verdict_->setWordWrap(true);
    resultsLayout->addWidget(verdict_);
    rightColumn->addWidget(resultsFrame);
    connect(results_, &QTableWidget::cellClicked, this,
            [this](int row, int) { openFootingDetails(row); });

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

PlanWindow::~PlanWindow() = default;

void PlanWindow::addRow(const PlanFootingTexts& f) {
    const QSignalBlocker block(footings_);
    const int row = footings_->rowCount();
    footings_->insertRow(row);
    const std::string name = f.name ? *f.name : defaultFootingName(row + 1);
    const std::string* texts[] = {&name, &f.x, &f.y, &f.l, &f.b, &f.load};
    for (int c = 0; c < 6; ++c)
        footings_->setItem(row, c, new QTableWidgetItem(toQString(*texts[c])));
    redraw();
    if (!filling_)
        Q_EMIT planEdited();
}

void PlanWindow::copyRow() {
    const int row = footings_->currentRow();
    if (row < 0)
        return;
    PlanFootingTexts f = plan().footings.at(static_cast<std::size_t>(row));
    f.name = std::nullopt;
    addRow(f);
}

void PlanWindow::deleteRow() {
    const int row = footings_->currentRow();
    if (row < 0)
        return;
    footings_->removeRow(row);
    redraw();
    Q_EMIT planEdited();
}

void PlanWindow::setPlan(PlanTexts plan) {
    // Another calculation's plan (opened, or 新建): the figures of the one
    // before are not its figures.
    if (last_ && last_->texts != plan)
        forgetCalculation();
    filling_ = true;
    {
        const QSignalBlocker block(footings_);
        footings_->setRowCount(0);
    }
    for (const PlanFootingTexts& f : plan.footings)
        addRow(f);
    const QSignalBlocker b1(structure_), b2(compressibility_);
    int structure = 0;
    for (std::size_t k = 0; k < kStructureCodes.size(); ++k) {
        if (plan.structure && *plan.structure == kStructureCodes[k])
            structure = static_cast<int>(k) + 1;
    }
    structure_->setCurrentIndex(structure);
    compressibility_->setCurrentIndex(plan.compressibility == "high" ? 1 : 0);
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
        if (name != defaultFootingName(row + 1))
            f.name = name;
        std::string* texts[] = {&f.x, &f.y, &f.l, &f.b, &f.load};
        for (int c = 0; c < 5; ++c)
            *texts[c] = cellText(footings_, row, c + 1).toStdString();
        plan.footings.push_back(f);
    }
    if (structure_->currentIndex() > 0) {
        plan.structure =
            std::string(kStructureCodes[static_cast<std::size_t>(structure_->currentIndex() - 1)]);
        plan.compressibility = std::string(
            kCompressibilityCodes[static_cast<std::size_t>(compressibility_->currentIndex())]);
    }
    plan.height = height_->text().toStdString();
    plan.bay = bay_->text().toStdString();
    if (const auto pairs = readPairList(pairList_->text().toStdString()))
        plan.pairs = *pairs;
    return plan;
}

void PlanWindow::redraw() {
    // The figures of the last calculation while the plan is still the one
    // computed; the footings as typed once it is edited.
    const PlanTexts typed = plan();
    drawing_->show(typed, last_ && last_->texts == typed ? &*last_ : nullptr);
}

void PlanWindow::forgetCalculation() {
    last_.reset();
    details_.reset();
    results_->setRowCount(0);
    pairs_->setRowCount(0);
    verdict_->clear();
}

void PlanWindow::showCalculation(const PlanCalculation& calculation) {
    last_ = calculation;
    details_.reset();
    if (calculation.refused()) {
        results_->setRowCount(0);
        pairs_->setRowCount(0);
        verdict_->setText(toQString(calculation.refusal));
    } else {
        // With the bearing check, each footing's pk, fa and its verdict too.
        QStringList labels;
        for (const std::string& header : withBearingColumns(footingTableHeader(), calculation))
            labels << toQString(header);
        results_->setColumnCount(static_cast<int>(labels.size()));
        results_->setHorizontalHeaderLabels(labels);
        fillTable(results_, withBearingCells(footingTableRows(calculation), calculation));
        std::vector<std::vector<std::string>> pairRows = pairTableRows(calculation);
        fillTable(pairs_, pairRows);
        QString lines;
        for (const std::string& line : checkLines(calculation))
            lines += (lines.isEmpty() ? QString() : QStringLiteral("\n")) + toQString(line);
        verdict_->setText(lines);
    }
    drawing_->show(calculation.texts, &calculation);
}

QWidget* PlanWindow::openFootingDetails(int row) {
    if (!last_ || last_->refused() || row < 0 || row >= static_cast<int>(last_->footings.size()))
        return nullptr;
    const auto k = static_cast<std::size_t>(row);
    const Calculation& run = last_->footings[k];
    const PlanFooting& footing = last_->result.footings[k];
    details_ = std::make_unique<QWidget>(this, Qt::Window);
    details_->setObjectName(QStringLiteral("footingDetails"));
    details_->setWindowTitle(
        toQString(std::string(kPlanFootingDetailsCaption) + " — " + footingHeading(footing)));
    details_->resize(1000, 600);
    auto* layout = new QVBoxLayout(details_.get());
    std::vector<std::string> headers;
    for (const ResultColumn& column : kResultTableColumns)
        headers.emplace_back(column.header);
    headers.emplace_back(kNeighbourStressHeader);
    QTableWidget* table = makeTable(details_.get(), headers, false);
    table->setObjectName(QStringLiteral("footingRows"));
    std::vector<std::vector<std::string>> rows;
    for (std::size_t j = 0; j < run.rows.size(); ++j) {
        rows.emplace_back(run.rows[j].begin(), run.rows[j].end());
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
        const StressDiagramModel model = stressDiagramModel(run.records);
        QWidget* owner = details_.get();
        connect(diagramButton, &QPushButton::clicked, owner, [owner, model] {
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
