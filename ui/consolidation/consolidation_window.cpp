// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/consolidation/consolidation_window.h"

#include "calc/read_number.h"
#include "presentation/calculation/calculation.h"
#include "presentation/calculation/input_notes.h"
#include "presentation/report/consolidation_report.h"
#include "presentation/tables/consolidation_table.h"
#include "presentation/texts/consolidation_window_texts.h"
#include "ui/common/form_controls.h"
#include "ui/consolidation/settlement_time_painter.h"
#include "ui/forms/box_marks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace settlement::ui {
namespace {

// Column indexes of the layer table; column 0 holds each row's number and the drainage column
// holds a combo box, not an item.
constexpr int kCvColumn = 1;
constexpr int kKColumn = 2;
constexpr int kDrainageColumn = 3;
constexpr int kU0TopColumn = 4;
constexpr int kU0BottomColumn = 5;
// The columns whose cells hold typed numbers and so get a QTableWidgetItem and a mark; the
// drainage column is left out because it has no item.
constexpr std::array kNumberColumns{kCvColumn, kKColumn, kU0TopColumn, kU0BottomColumn};

// Relies on the constructor having put an item into every number cell of every row.
QString cellText(const QTableWidget* table, int row, int column) {
    return table->item(row, column)->text().trimmed();
}

// "0.25, 1, 5" as its parts, as typed; blank parts are skipped by the reader.
std::vector<std::string> listOf(const QString& text) {
    std::vector<std::string> parts;
    // Splits on the ASCII and the full-width comma and semicolon, so "0.25, 1；5" gives "0.25",
    // "1", "5", and "1,,2" gives "1", "", "2".
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[,，;；]"))))
        parts.push_back(part.trimmed().toStdString());
    // An empty or all-blank box splits into one empty part; clearing it makes such a box an empty
    // list rather than a list of one blank entry.
    if (parts.size() == 1 && parts.front().empty())
        parts.clear();
    return parts;
}

// Joins the parts with ", " so a list read by listOf and written back keeps its entries.
QString listText(const std::vector<std::string>& parts) {
    QStringList texts;
    for (const std::string& part : parts)
        texts << QString::fromStdString(part);
    return texts.join(QStringLiteral(", "));
}

// Turns the report's blocks into the HTML a QTextBrowser shows. Every text is escaped, and a block
// of another kind adds nothing.
QString htmlOf(const std::vector<ReportBlock>& blocks) {
    QString html;
    for (const ReportBlock& block : blocks) {
        if (block.kind == ReportBlock::Kind::Heading) {
            html += QStringLiteral("<h3>%1</h3>")
                        .arg(QString::fromStdString(block.text).toHtmlEscaped());
        } else if (block.kind == ReportBlock::Kind::Paragraph) {
            html +=
                QStringLiteral("<p>%1</p>").arg(QString::fromStdString(block.text).toHtmlEscaped());
        } else if (block.kind == ReportBlock::Kind::Table) {
            html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
            // Header cells are escaped first and their line breaks turned into <br> afterwards, so
            // the tags added here are not escaped themselves.
            for (const std::string& cell : block.table.header)
                html += QStringLiteral("<th>%1</th>")
                            .arg(QString::fromStdString(cell).toHtmlEscaped().replace(
                                QLatin1Char('\n'), QStringLiteral("<br>")));
            html += QStringLiteral("</tr>");
            for (const auto& row : block.table.rows) {
                html += QStringLiteral("<tr>");
                // Cells of a column the table calls numeric are right-aligned so their figures
                // line up; all other cells are left-aligned.
                for (std::size_t c = 0; c < row.size(); ++c)
                    html += QStringLiteral("<td align=\"%1\">%2</td>")
                                .arg(block.table.isNumeric(c) ? QStringLiteral("right")
                                                              : QStringLiteral("left"),
                                     QString::fromStdString(row[c]).toHtmlEscaped());
                html += QStringLiteral("</tr>");
            }
            html += QStringLiteral("</table>");
        }
    }
    return html;
}

} // namespace

SettlementTimeCurve::SettlementTimeCurve(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("settlementTimeCurve"));
    setMinimumSize(360, 240);
    // With autoFill and a white Window colour, the widget stays white even while paintEvent draws
    // nothing.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// Keeps its own copy of the result for later repaints; update() only schedules the paint.
void SettlementTimeCurve::show(const std::optional<ConsolidationResult>& result) {
    result_ = result;
    update();
}

void SettlementTimeCurve::setLogAxis(bool log) {
    log_ = log;
    update();
}

// Without a result, paintEvent leaves the white background set in the constructor.
void SettlementTimeCurve::paintEvent(QPaintEvent* /*event*/) {
    if (!result_)
        return;
    QPainter painter(this);
    drawSettlementTimeCurve(painter, rect(), *result_, log_, font());
}

ConsolidationWindow::ConsolidationWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("consolidationWindow"));
    setWindowTitle(toQString(kTimeCaption));
    resize(900, 680);

    // kInputLayers fixed rows; layers beyond them are kept in beyondRows_ instead of rows.
    layers_ = new QTableWidget(kInputLayers, static_cast<int>(kTimeLayerColumns.size()), this);
    layers_->setObjectName(QStringLiteral("consolidationLayers"));
    QStringList headers;
    for (const std::string_view column : kTimeLayerColumns)
        headers << toQString(column);
    layers_->setHorizontalHeaderLabels(headers);
    layers_->verticalHeader()->hide();
    for (int row = 0; row < kInputLayers; ++row) {
        auto* name = new QTableWidgetItem(QString::number(row + 1));
        // The row-number cell is enabled but neither editable nor selectable.
        name->setFlags(Qt::ItemIsEnabled);
        layers_->setItem(row, 0, name);
        // An empty item goes into every number cell, so setTexts, texts and markCell can read and
        // write each one without creating it. These items are set before itemChanged is connected,
        // so no signal fires here.
        for (const int column : kNumberColumns)
            layers_->setItem(row, column, new QTableWidgetItem);
        // Each choice shows its words and keeps its key as item data; setTexts and texts use only
        // the key.
        auto* drainage = new QComboBox(layers_);
        for (const DrainageChoice& choice : kDrainageChoices)
            drainage->addItem(toQString(choice.words), toQString(choice.key));
        layers_->setCellWidget(row, kDrainageColumn, drainage);
        // setCurrentIndex in setTexts also fires currentIndexChanged, so filling_ keeps a file's
        // loading from counting as an edit.
        connect(drainage, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_)
                Q_EMIT textsEdited();
        });
    }
    // Header height plus one default row height per row, plus 4, makes every row visible without a
    // scroll bar.
    layers_->setFixedHeight(layers_->horizontalHeader()->height() +
                            kInputLayers * layers_->verticalHeader()->defaultSectionSize() + 4);
    for (const int column : {kU0TopColumn, kU0BottomColumn})
        layers_->horizontalHeaderItem(column)->setToolTip(toQString(kTimeU0Hint));
    layers_->resizeColumnsToContents();
    // markCell runs before filling_ is checked, so cells filled by setTexts are marked too.
    connect(layers_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        markCell(item);
        if (!filling_)
            Q_EMIT textsEdited();
    });

    times_ = new QLineEdit(this);
    times_->setObjectName(QStringLiteral("consolidationTimes"));
    degrees_ = new QLineEdit(this);
    degrees_->setObjectName(QStringLiteral("consolidationDegrees"));
    for (QLineEdit* box : {times_, degrees_}) {
        box->setPlaceholderText(toQString(kTimeListHint));
        // QLineEdit::textEdited fires only on the user's typing, not on setText, so these boxes
        // need no filling_ guard.
        connect(box, &QLineEdit::textEdited, this, &ConsolidationWindow::textsEdited);
    }
    compute_ = new QPushButton(toQString(kTimeCompute), this);
    compute_->setObjectName(QStringLiteral("consolidationCompute"));
    connect(compute_, &QPushButton::clicked, this, &ConsolidationWindow::computeRequested);
    logAxis_ = new QCheckBox(toQString(kTimeLogAxis), this);
    logAxis_->setObjectName(QStringLiteral("consolidationLogAxis"));

    results_ = new QTextBrowser(this);
    results_->setObjectName(QStringLiteral("consolidationResults"));
    results_->setPlainText(toQString(kTimeNotComputed));
    curve_ = new SettlementTimeCurve(this);
    // Toggling the log axis only repaints the stored result; it does not ask for a new
    // calculation.
    connect(logAxis_, &QCheckBox::toggled, curve_, &SettlementTimeCurve::setLogAxis);

    auto* lists = new QHBoxLayout;
    lists->addWidget(new QLabel(toQString(kTimeTimesLabel), this));
    lists->addWidget(times_, 2);
    lists->addWidget(new QLabel(toQString(kTimeDegreesLabel), this));
    lists->addWidget(degrees_, 1);
    lists->addWidget(compute_);
    // Report text above and the curve with its check box below, in a splitter so the user can
    // share the height between them.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(results_);
    auto* curveBox = new QWidget(split);
    auto* curveLayout = new QVBoxLayout(curveBox);
    curveLayout->setContentsMargins(0, 0, 0, 0);
    curveLayout->addWidget(logAxis_);
    curveLayout->addWidget(curve_, 1);
    split->addWidget(curveBox);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(layers_);
    layout->addLayout(lists);
    // Stretch 1 gives all spare height to the splitter; the table keeps its fixed height.
    layout->addWidget(split, 1);
}

void ConsolidationWindow::setTexts(const std::optional<ConsolidationTexts>& texts) {
    filling_ = true;
    // No texts is taken as all blank, so every cell, combo box and box is cleared.
    const ConsolidationTexts given = texts.value_or(ConsolidationTexts{});
    beyondRows_.clear();
    // Layers with an index of kInputLayers or more go to beyondRows_ untouched, and texts()
    // appends them again, so a file's extra layers survive a round trip through the window.
    for (std::size_t index = kInputLayers; index < given.layers.size(); ++index)
        beyondRows_.push_back(given.layers[index]);
    for (int row = 0; row < kInputLayers; ++row) {
        const auto index = static_cast<std::size_t>(row);
        const ConsolidationLayerTexts layer =
            index < given.layers.size() ? given.layers[index] : ConsolidationLayerTexts{};
        layers_->item(row, kCvColumn)->setText(QString::fromStdString(layer.cv));
        layers_->item(row, kKColumn)->setText(QString::fromStdString(layer.k));
        layers_->item(row, kU0TopColumn)->setText(QString::fromStdString(layer.u0Top));
        layers_->item(row, kU0BottomColumn)->setText(QString::fromStdString(layer.u0Bottom));
        auto* drainage = static_cast<QComboBox*>(layers_->cellWidget(row, kDrainageColumn));
        // The key is matched without its end blanks; an unknown or empty key gives -1 from
        // findData, and std::max turns that into the first choice.
        const int choice =
            drainage->findData(QString::fromStdString(withoutEndBlanks(layer.drainage)));
        drainage->setCurrentIndex(std::max(choice, 0));
    }
    times_->setText(listText(given.times));
    degrees_->setText(listText(given.degrees));
    // Reset only after all cells and boxes are set, so none of their signals emits textsEdited.
    filling_ = false;
}

// Rebuilds the texts from the widgets: one entry per table row, followed by beyondRows_, with the
// rows' cell text trimmed.
std::optional<ConsolidationTexts> ConsolidationWindow::texts() const {
    ConsolidationTexts texts;
    bool any = false;
    for (int row = 0; row < kInputLayers; ++row) {
        ConsolidationLayerTexts layer;
        layer.cv = cellText(layers_, row, kCvColumn).toStdString();
        layer.k = cellText(layers_, row, kKColumn).toStdString();
        layer.u0Top = cellText(layers_, row, kU0TopColumn).toStdString();
        layer.u0Bottom = cellText(layers_, row, kU0BottomColumn).toStdString();
        const auto* drainage = static_cast<QComboBox*>(layers_->cellWidget(row, kDrainageColumn));
        layer.drainage = drainage->currentData().toString().toStdString();
        texts.layers.push_back(layer);
        // A row counts as given when any of its fields differs from a default
        // ConsolidationLayerTexts, the drainage key included.
        any = any || layer != ConsolidationLayerTexts{};
    }
    // Kept layers count toward any as well, so a file with inputs only beyond the table still
    // gives texts.
    for (const ConsolidationLayerTexts& layer : beyondRows_) {
        texts.layers.push_back(layer);
        any = any || layer != ConsolidationLayerTexts{};
    }
    // Trailing layers without inputs are left out, as a file leaves them.
    while (!texts.layers.empty() && texts.layers.back() == ConsolidationLayerTexts{})
        texts.layers.pop_back();
    // An empty layer between given ones is kept, because only trailing empty layers were dropped
    // above.
    texts.times = listOf(times_->text());
    texts.degrees = listOf(degrees_->text());
    // Nothing in the table, in beyondRows_ or in either box means no texts at all.
    if (!any && texts.times.empty() && texts.degrees.empty())
        return std::nullopt;
    return texts;
}

bool ConsolidationWindow::isMarked(int row, int column) const {
    const QTableWidgetItem* item = layers_->item(row, column);
    // Cells without an item read as unmarked; the mark itself sits in Qt::UserRole.
    return item && item->data(Qt::UserRole).toBool();
}

void ConsolidationWindow::markCell(QTableWidgetItem* item) const {
    // Only number cells are marked; the row-number column is skipped.
    if (std::find(kNumberColumns.begin(), kNumberColumns.end(), item->column()) ==
        kNumberColumns.end())
        return;
    const QByteArray text = item->text().toUtf8();
    const NumberReading reading = readNumberInFull(std::string_view(text.constData(), text.size()));
    // Only a text read in part is marked; a text read in full, or one that does not read at all,
    // is not.
    const bool marked = reading.fit == NumberFit::Partly;
    // Leaving an unchanged mark alone avoids touching the item and its colour on every edit.
    if (marked == item->data(Qt::UserRole).toBool())
        return;
    // setData and setBackground would emit itemChanged again and so reach markCell and textsEdited
    // a second time.
    const QSignalBlocker quiet(layers_); // a mark is no edit
    item->setData(Qt::UserRole, marked);
    item->setBackground(marked ? QBrush(kMarkedBoxColour) : QBrush());
    // The tooltip shows the number the text was read as, so "2.5m" shows what was taken from it.
    item->setToolTip(marked ? toQString(readAsText(store(reading.value))) : QString());
}

// The branches are tried in order: a refusal of the whole calculation without a consolidation
// result, then the consolidation's own refusal, then the report's section, and finally the plain
// "not computed" text.
void ConsolidationWindow::showCalculation(const Calculation& calculation) {
    std::vector<ReportBlock> blocks;
    if (calculation.refused && !calculation.consolidation) {
        results_->setPlainText(QString::fromStdString(calculation.refusal));
    } else if (calculation.consolidation && calculation.consolidation->refused) {
        results_->setPlainText(
            QString::fromStdString(consolidationRefusalText(*calculation.consolidation->refused)));
    } else if (appendConsolidationSection(calculation, blocks)) {
        results_->setHtml(htmlOf(blocks));
    } else {
        results_->setPlainText(toQString(kTimeNotComputed));
    }
    // The curve gets the consolidation result in every branch, refused or empty, and draws only
    // when one is there.
    curve_->show(calculation.consolidation);
}

} // namespace settlement::ui
