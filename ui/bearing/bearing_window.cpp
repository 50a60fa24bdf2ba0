// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bearing/bearing_window.h"

#include "presentation/calculation/bearing_texts.h"
#include "presentation/calculation/calculation.h"
#include "presentation/texts/bearing_window_texts.h"
#include "ui/common/form_controls.h"
#include "ui/forms/box_marks.h"
#include "ui/report/calculation_sketch_painter.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace settlement::ui {
namespace {

// Column indices taken from BearingColumn. Every column from kFirstFigureColumn to the last holds
// one line edit, filled in the order of kFigureTexts.
constexpr int kClassColumn = static_cast<int>(BearingColumn::SoilClass);
constexpr int kFirstFigureColumn = static_cast<int>(BearingColumn::Fak);

// The figure columns' texts of a layer, in the table's order from fak on.
constexpr std::array<std::string BearingLayerTexts::*, 9> kFigureTexts{
    &BearingLayerTexts::fak,  &BearingLayerTexts::phik, &BearingLayerTexts::ck,
    &BearingLayerTexts::e,    &BearingLayerTexts::il,   &BearingLayerTexts::alphaW,
    &BearingLayerTexts::rhoC, &BearingLayerTexts::etaB, &BearingLayerTexts::etaD,
};

// Surrounding whitespace is removed, so a box holding only spaces reads as empty and leaves its
// layer blank in texts().
std::string textOf(const QLineEdit* box) {
    return box->text().trimmed().toStdString();
}

// The hint becomes the tooltip. The constructor reads that tooltip back as the hint it passes to
// showHowTextReads.
QLineEdit* footingBox(QWidget* parent, const char* name, std::string_view hint) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(toQString(hint));
    box->setMaximumWidth(110);
    return box;
}

} // namespace

// The white Window colour with autoFillBackground keeps the area white even when no picture is set
// and paintEvent draws nothing.
BearingPictureView::BearingPictureView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("bearingPicture"));
    setMinimumSize(320, 260);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// Stores the picture, or clears it with nullopt, and schedules a repaint so paintEvent draws the
// new state.
void BearingPictureView::show(const std::optional<BearingPicture>& picture) {
    picture_ = picture;
    update();
}

// Draws inside a 6-pixel margin. The height is the smaller of what the widget offers and
// bearingPictureHeight for that width. For example, a 332 px wide widget gives a width of 320, and
// the picture gets less than bearingPictureHeight(320) only when the widget is too short.
void BearingPictureView::paintEvent(QPaintEvent* /*event*/) {
    if (!picture_)
        return;
    QPainter painter(this);
    const double margin = 6;
    const double width = this->width() - 2 * margin;
    const double height = std::min(this->height() - 2 * margin, bearingPictureHeight(width));
    drawBearingPicture(painter, QRectF(margin, margin, width, height), *picture_);
}

BearingWindow::BearingWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("bearingWindow"));
    setWindowTitle(toQString(kBearingCaption));
    resize(1180, 820);

    fk_ = footingBox(this, "bearingFk", kBearingFkNote);
    mkx_ = footingBox(this, "bearingMkx", kBearingMkxLabel);
    mky_ = footingBox(this, "bearingMky", kBearingMkyLabel);
    // On every change, each footing box marks how its text reads and reports an edit. The tooltip
    // is captured once as the hint.
    for (QLineEdit* box : {fk_, mkx_, mky_}) {
        const QString hint = box->toolTip();
        connect(box, &QLineEdit::textChanged, this, [this, box, hint] {
            showHowTextReads(box, hint);
            edited();
        });
    }
    method_ = new QComboBox(this);
    method_->setObjectName(QStringLiteral("bearingMethod"));
    // Each item shows the choice's words and carries its key as data. setTexts and texts() work
    // with the key only.
    for (const BearingMethodChoice& choice : kBearingMethodChoices)
        method_->addItem(toQString(choice.words), toQString(choice.key));
    connect(method_, &QComboBox::currentIndexChanged, this, [this] { edited(); });

    // The table starts with no rows; setTexts adds one row per layer.
    layers_ = new QTableWidget(0, static_cast<int>(kBearingLayerColumns.size()), this);
    layers_->setObjectName(QStringLiteral("bearingLayers"));
    QStringList headers;
    for (const std::string_view column : kBearingLayerColumns)
        headers << toQString(column);
    layers_->setHorizontalHeaderLabels(headers);
    layers_->verticalHeader()->hide();
    layers_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // All columns share the width except the class column, which takes the width its combo box
    // needs.
    layers_->horizontalHeader()->setSectionResizeMode(kClassColumn, QHeaderView::ResizeToContents);

    compute_ = new QPushButton(toQString(kBearingCompute), this);
    compute_->setObjectName(QStringLiteral("bearingCompute"));
    // Both the button and F5 (anywhere in this window) only emit computeRequested; the window
    // itself computes nothing.
    connect(compute_, &QPushButton::clicked, this, &BearingWindow::computeRequested);
    auto* computeKey = new QAction(this);
    computeKey->setShortcut(QKeySequence(Qt::Key_F5));
    computeKey->setShortcutContext(Qt::WindowShortcut);
    addAction(computeKey);
    connect(computeKey, &QAction::triggered, this, &BearingWindow::computeRequested);

    figures_ = new QTextBrowser(this);
    figures_->setObjectName(QStringLiteral("bearingFigures"));
    figures_->setPlainText(toQString(kBearingNotComputed));
    // The soft-layer table is read-only and only shows what showCalculation puts in it. The header
    // list is reused for its labels.
    soft_ = new QTableWidget(0, static_cast<int>(kSoftLayerColumns.size()), this);
    soft_->setObjectName(QStringLiteral("bearingSoftLayers"));
    headers.clear();
    for (const std::string_view column : kSoftLayerColumns)
        headers << toQString(column);
    soft_->setHorizontalHeaderLabels(headers);
    soft_->verticalHeader()->hide();
    soft_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    soft_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    picture_ = new BearingPictureView(this);

    auto* footing = new QHBoxLayout;
    footing->addWidget(new QLabel(toQString(kBearingFkLabel), this));
    footing->addWidget(fk_);
    auto* fkNote = new QLabel(toQString(kBearingFkNote), this);
    fkNote->setObjectName(QStringLiteral("bearingFkNote"));
    footing->addWidget(fkNote);
    footing->addSpacing(12);
    footing->addWidget(new QLabel(toQString(kBearingMkxLabel), this));
    footing->addWidget(mkx_);
    footing->addWidget(new QLabel(toQString(kBearingMkyLabel), this));
    footing->addWidget(mky_);
    footing->addStretch(1);
    auto* method = new QHBoxLayout;
    method->addWidget(new QLabel(toQString(kBearingMethodLabel), this));
    method->addWidget(method_);
    method->addStretch(1);
    method->addWidget(compute_);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(figures_, 3);
    leftLayout->addWidget(new QLabel(toQString(kBearingSoftLayersTitle), left));
    leftLayout->addWidget(soft_, 2);
    auto* results = new QSplitter(Qt::Horizontal, this);
    results->addWidget(left);
    results->addWidget(picture_);
    results->setStretchFactor(0, 3);
    results->setStretchFactor(1, 2);
    // Layers on top; below them the figures and soft layers beside the picture. Stretch factor 1
    // on the results gives them the spare height.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(layers_);
    split->addWidget(results);
    split->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(footing);
    layout->addLayout(method);
    layout->addWidget(split, 1);
}

void BearingWindow::addLayerRow(int row) {
    // Rows are counted from 0 and layers from 1, so row 0 is named as layer 1. The name cell is
    // enabled but neither editable nor selectable.
    auto* name = new QTableWidgetItem(toQString(layerWords(row + 1)));
    name->setFlags(Qt::ItemIsEnabled);
    layers_->setItem(row, 0, name);
    auto* soilClass = new QComboBox(layers_);
    // The first entry is blank with empty data, meaning no class chosen. showNeededColumns then
    // asks for nothing.
    soilClass->addItem(QString(), QString());
    for (const SoilClassName& entry : kSoilClassNames)
        soilClass->addItem(toQString(entry.name), toQString(entry.code));
    layers_->setCellWidget(row, kClassColumn, soilClass);
    // The row is captured by value; rows are only built by setTexts after it has emptied the
    // table.
    connect(soilClass, &QComboBox::currentIndexChanged, this, [this, row] {
        showNeededColumns(row);
        edited();
    });
    for (int column = kFirstFigureColumn; column < layers_->columnCount(); ++column) {
        auto* box = new QLineEdit(layers_);
        box->setFrame(false);
        // Each figure box's hint is its column's header text.
        const QString hint = toQString(kBearingLayerColumns[static_cast<std::size_t>(column)]);
        box->setToolTip(hint);
        layers_->setCellWidget(row, column, box);
        connect(box, &QLineEdit::textChanged, this, [this, box, hint] {
            showHowTextReads(box, hint);
            edited();
        });
    }
}

// Null where the cell holds no line edit, as in column 0 or the class column.
QLineEdit* BearingWindow::layerBox(int row, int column) const {
    return qobject_cast<QLineEdit*>(layers_->cellWidget(row, column));
}

QComboBox* BearingWindow::classBox(int row) const {
    return qobject_cast<QComboBox*>(layers_->cellWidget(row, kClassColumn));
}

// A class needing e and IL (or αw, ρc; ηb and ηd for 其他) asks for them in
// the empty boxes.
void BearingWindow::showNeededColumns(int row) {
    // The item data, the class code rather than its shown name; it is empty for the blank first
    // entry.
    const std::string code = classBox(row)->currentData().toString().toStdString();
    for (int column = kFirstFigureColumn; column < layers_->columnCount(); ++column) {
        // With no class nothing is asked. Otherwise only columns from e on can be asked, so fak,
        // φk and ck never get the hint, whatever bearingColumnNeeded says.
        const bool asked = code.empty() ? false
                                        : column >= static_cast<int>(BearingColumn::E) &&
                                              bearingColumnNeeded(code, BearingColumn(column));
        // A placeholder shows only while a box is empty, so a filled box hides the hint.
        layerBox(row, column)
            ->setPlaceholderText(asked ? toQString(kBearingNeededHint) : QString());
    }
}

// Edits made while setTexts fills the boxes are silent, so loading never reads as an edit.
void BearingWindow::edited() {
    if (!filling_)
        Q_EMIT textsEdited();
}

void BearingWindow::setTexts(const BearingTexts& texts, int layers) {
    // filling_ stays true until the end, so every textChanged and currentIndexChanged raised here
    // is silent. given_ keeps what texts() builds on.
    filling_ = true;
    given_ = texts;
    fk_->setText(QString::fromStdString(texts.fk));
    mkx_->setText(QString::fromStdString(texts.mkx));
    mky_->setText(QString::fromStdString(texts.mky));
    // findData gives -1 for an unknown key. max then selects the first method, and the check below
    // sees the mismatch.
    method_->setCurrentIndex(std::max(method_->findData(QString::fromStdString(texts.method)), 0));
    if (method_->currentData().toString().toStdString() != texts.method) {
        // A method the program does not know is kept, as its refusal names it.
        method_->addItem(QString::fromStdString(texts.method),
                         QString::fromStdString(texts.method));
        method_->setCurrentIndex(method_->count() - 1);
    }
    // Dropping to zero rows first removes the old rows and their widgets, so addLayerRow builds
    // every row anew.
    layers_->setRowCount(0);
    layers_->setRowCount(layers);
    for (int row = 0; row < layers; ++row) {
        addLayerRow(row);
        const auto index = static_cast<std::size_t>(row);
        // Rows past the given layers get empty texts.
        const BearingLayerTexts layer =
            index < texts.layers.size() ? texts.layers[index] : BearingLayerTexts{};
        QComboBox* soilClass = classBox(row);
        const QString code = QString::fromStdString(layer.soilClass);
        // A code not in the list is added with itself as both name and data, so the findData below
        // finds it. An empty code matches the blank first entry.
        if (soilClass->findData(code) < 0)
            soilClass->addItem(code, code); // not a code of the table: kept as typed
        soilClass->setCurrentIndex(soilClass->findData(code));
        for (std::size_t i = 0; i < kFigureTexts.size(); ++i)
            layerBox(row, kFirstFigureColumn + static_cast<int>(i))
                ->setText(QString::fromStdString(layer.*kFigureTexts[i]));
        // Run after the figures are set, so the hints follow the loaded class.
        showNeededColumns(row);
    }
    filling_ = false;
}

BearingTexts BearingWindow::texts() const {
    // Starting from given_ keeps the keys the window has no box for.
    BearingTexts texts = given_;
    texts.fk = textOf(fk_);
    texts.mkx = textOf(mkx_);
    texts.mky = textOf(mky_);
    texts.method = method_->currentData().toString().toStdString();
    const auto rows = static_cast<std::size_t>(layers_->rowCount());
    // The list never shrinks here. Layers past the table's rows stay as given, and only blank
    // trailing ones are dropped below.
    texts.layers.resize(std::max(texts.layers.size(), rows));
    // any records whether some box holds text; it decides checked below.
    bool any =
        !texts.fk.empty() || !texts.mkx.empty() || !texts.mky.empty() || !texts.method.empty();
    for (std::size_t row = 0; row < rows; ++row) {
        BearingLayerTexts& layer = texts.layers[row];
        const int r = static_cast<int>(row);
        layer.soilClass = classBox(r)->currentData().toString().toStdString();
        for (std::size_t i = 0; i < kFigureTexts.size(); ++i)
            layer.*kFigureTexts[i] = textOf(layerBox(r, kFirstFigureColumn + static_cast<int>(i)));
        any = any || !layer.blank();
    }
    // Trailing layers without figures are left out, as a file leaves them.
    while (!texts.layers.empty() && texts.layers.back().blank())
        texts.layers.pop_back();
    // checked stays true once given, and becomes true as soon as any box or the method is filled.
    texts.checked = given_.checked || any;
    return texts;
}

void BearingWindow::showCalculation(const Calculation& calculation) {
    // Rows and spans are cleared before every outcome, so a refusal leaves the soft-layer table
    // empty.
    soft_->setRowCount(0);
    soft_->clearSpans();
    const bool made = calculation.bearing && !calculation.bearing->refused;
    // Only a check that was made shows its picture; any other outcome clears it.
    picture_->show(made ? bearingPicture(calculation) : std::nullopt);
    if (!calculation.bearing) {
        // With no bearing result, this shows the calculation's own refusal if it was refused, and
        // the not-computed note if not.
        figures_->setPlainText(calculation.refused ? QString::fromStdString(calculation.refusal)
                                                   : toQString(kBearingNotComputed));
        return;
    }
    const BearingResult& result = *calculation.bearing;
    if (result.refused) {
        figures_->setPlainText(QString::fromStdString(bearingRefusalReason(*result.refused)));
        return;
    }
    QStringList lines;
    for (const std::string& line : bearingFigureLines(result))
        lines << QString::fromStdString(line);
    figures_->setPlainText(lines.join(QLatin1Char('\n')));
    // A row of exactly two cells is a refused layer. Its second cell spans from column 1 to the
    // last column.
    const auto rows = softLayerRows(result);
    soft_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            soft_->setItem(static_cast<int>(r), static_cast<int>(c),
                           new QTableWidgetItem(QString::fromStdString(rows[r][c])));
        if (rows[r].size() == 2) // refused: its reason across the row
            soft_->setSpan(static_cast<int>(r), 1, 1, soft_->columnCount() - 1);
    }
}

} // namespace settlement::ui
