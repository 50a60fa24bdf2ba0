// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/consolidation/consolidation_window.h"

#include "presentation/calculation/calculation.h"
#include "presentation/diagram/settlement_time_layout.h"
#include "presentation/report/consolidation_report.h"
#include "presentation/tables/consolidation_table.h"
#include "presentation/texts/consolidation_window_texts.h"
#include "ui/common/form_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace settlement::ui {
namespace {

constexpr int kCvColumn = 1;
constexpr int kKColumn = 2;
constexpr int kDrainageColumn = 3;

// The curves' colours, in the order of the layout's curves.
QColor curveColour(int curve) {
    return curve == 0 ? QColor(0, 70, 170) : curve == 1 ? QColor(190, 30, 30) : QColor(Qt::black);
}

QPointF at(const diagram::Point& p) {
    return {p.x, p.y};
}

QRectF rectOf(const diagram::Box& b) {
    return {b.left, b.top, b.width, b.height};
}

// "0.25, 1, 5" as its parts, as typed; blank parts are skipped by the reader.
std::vector<std::string> listOf(const QString& text) {
    std::vector<std::string> parts;
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[,，;；]"))))
        parts.push_back(part.trimmed().toStdString());
    if (parts.size() == 1 && parts.front().empty())
        parts.clear();
    return parts;
}

QString listText(const std::vector<std::string>& parts) {
    QStringList texts;
    for (const std::string& part : parts)
        texts << QString::fromStdString(part);
    return texts.join(QStringLiteral(", "));
}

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
            for (const std::string& cell : block.table.header)
                html += QStringLiteral("<th>%1</th>")
                            .arg(QString::fromStdString(cell).toHtmlEscaped().replace(
                                QLatin1Char('\n'), QStringLiteral("<br>")));
            html += QStringLiteral("</tr>");
            for (const auto& row : block.table.rows) {
                html += QStringLiteral("<tr>");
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
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void SettlementTimeCurve::show(const std::optional<ConsolidationResult>& result) {
    result_ = result;
    update();
}

void SettlementTimeCurve::setLogAxis(bool log) {
    log_ = log;
    update();
}

void SettlementTimeCurve::paintEvent(QPaintEvent* /*event*/) {
    if (!result_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const diagram::TextMeasure measure{
        [&metrics](std::string_view text) { return metrics.horizontalAdvance(toQString(text)); },
        metrics.height()};
    const double margin = 6;
    const diagram::SettlementTimeLayout layout = diagram::settlementTimeLayout(
        *result_, {margin, margin, width() - 2 * margin, height() - 2 * margin}, measure, log_);
    painter.setPen(QPen(Qt::black, 1));
    for (const diagram::Segment& s : layout.axes)
        painter.drawLine(at(s.a), at(s.b));
    for (const diagram::Segment& s : layout.tickMarks)
        painter.drawLine(at(s.a), at(s.b));
    for (std::size_t i = 0; i < layout.curves.size(); ++i) {
        const diagram::TimeCurve& curve = layout.curves[i];
        const QColor colour = curveColour(static_cast<int>(i));
        painter.setPen(QPen(colour, 1, Qt::DashLine));
        painter.drawLine(at(curve.asymptote.a), at(curve.asymptote.b));
        QPainterPath path;
        for (std::size_t p = 0; p < curve.points.size(); ++p) {
            if (p == 0)
                path.moveTo(at(curve.points[p]));
            else
                path.lineTo(at(curve.points[p]));
        }
        painter.setPen(QPen(colour, 1.6));
        painter.drawPath(path);
        painter.setBrush(colour);
        for (const diagram::Point& mark : curve.timeMarks)
            painter.drawEllipse(at(mark), diagram::kTimeMarkRadius, diagram::kTimeMarkRadius);
        painter.setBrush(Qt::NoBrush);
    }
    for (std::size_t i = 0; i < layout.legendStrokes.size(); ++i) {
        const bool dashed = i + 1 == layout.legendStrokes.size();
        painter.setPen(QPen(dashed ? QColor(Qt::black) : curveColour(static_cast<int>(i)),
                            dashed ? 1 : 1.6, dashed ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(at(layout.legendStrokes[i].a), at(layout.legendStrokes[i].b));
    }
    for (const diagram::TimeText& text : layout.texts) {
        painter.setPen(curveColour(text.curve));
        const Qt::Alignment align = text.align == diagram::Align::Right    ? Qt::AlignRight
                                    : text.align == diagram::Align::Centre ? Qt::AlignHCenter
                                                                           : Qt::AlignLeft;
        painter.drawText(rectOf(text.box), static_cast<int>(align | Qt::AlignVCenter),
                         QString::fromStdString(text.text));
    }
}

ConsolidationWindow::ConsolidationWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("consolidationWindow"));
    setWindowTitle(toQString(kTimeCaption));
    resize(900, 680);

    layers_ = new QTableWidget(kInputLayers, static_cast<int>(kTimeLayerColumns.size()), this);
    layers_->setObjectName(QStringLiteral("consolidationLayers"));
    QStringList headers;
    for (const std::string_view column : kTimeLayerColumns)
        headers << toQString(column);
    layers_->setHorizontalHeaderLabels(headers);
    layers_->verticalHeader()->hide();
    for (int row = 0; row < kInputLayers; ++row) {
        auto* name = new QTableWidgetItem(QString::number(row + 1));
        name->setFlags(Qt::ItemIsEnabled);
        layers_->setItem(row, 0, name);
        layers_->setItem(row, kCvColumn, new QTableWidgetItem);
        layers_->setItem(row, kKColumn, new QTableWidgetItem);
        auto* drainage = new QComboBox(layers_);
        for (const DrainageChoice& choice : kDrainageChoices)
            drainage->addItem(toQString(choice.words), toQString(choice.key));
        layers_->setCellWidget(row, kDrainageColumn, drainage);
        connect(drainage, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_)
                Q_EMIT textsEdited();
        });
    }
    layers_->setFixedHeight(layers_->horizontalHeader()->height() +
                            kInputLayers * layers_->verticalHeader()->defaultSectionSize() + 4);
    connect(layers_, &QTableWidget::itemChanged, this, [this] {
        if (!filling_)
            Q_EMIT textsEdited();
    });

    times_ = new QLineEdit(this);
    times_->setObjectName(QStringLiteral("consolidationTimes"));
    degrees_ = new QLineEdit(this);
    degrees_->setObjectName(QStringLiteral("consolidationDegrees"));
    for (QLineEdit* box : {times_, degrees_}) {
        box->setPlaceholderText(toQString(kTimeListHint));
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
    connect(logAxis_, &QCheckBox::toggled, curve_, &SettlementTimeCurve::setLogAxis);

    auto* lists = new QHBoxLayout;
    lists->addWidget(new QLabel(toQString(kTimeTimesLabel), this));
    lists->addWidget(times_, 2);
    lists->addWidget(new QLabel(toQString(kTimeDegreesLabel), this));
    lists->addWidget(degrees_, 1);
    lists->addWidget(compute_);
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
    layout->addWidget(split, 1);
}

void ConsolidationWindow::setTexts(const std::optional<ConsolidationTexts>& texts) {
    filling_ = true;
    const ConsolidationTexts given = texts.value_or(ConsolidationTexts{});
    given_ = given;
    for (int row = 0; row < kInputLayers; ++row) {
        const auto index = static_cast<std::size_t>(row);
        const ConsolidationLayerTexts layer =
            index < given.layers.size() ? given.layers[index] : ConsolidationLayerTexts{};
        layers_->item(row, kCvColumn)->setText(QString::fromStdString(layer.cv));
        layers_->item(row, kKColumn)->setText(QString::fromStdString(layer.k));
        auto* drainage = static_cast<QComboBox*>(layers_->cellWidget(row, kDrainageColumn));
        const int choice =
            drainage->findData(QString::fromStdString(withoutEndBlanks(layer.drainage)));
        drainage->setCurrentIndex(std::max(choice, 0));
    }
    times_->setText(listText(given.times));
    degrees_->setText(listText(given.degrees));
    filling_ = false;
}

std::optional<ConsolidationTexts> ConsolidationWindow::texts() const {
    ConsolidationTexts texts;
    bool any = false;
    for (int row = 0; row < kInputLayers; ++row) {
        ConsolidationLayerTexts layer;
        layer.cv = layers_->item(row, kCvColumn)->text().trimmed().toStdString();
        layer.k = layers_->item(row, kKColumn)->text().trimmed().toStdString();
        const auto* drainage = static_cast<QComboBox*>(layers_->cellWidget(row, kDrainageColumn));
        layer.drainage = drainage->currentData().toString().toStdString();
        if (const auto index = static_cast<std::size_t>(row); index < given_.layers.size()) {
            layer.u0Top = given_.layers[index].u0Top;
            layer.u0Bottom = given_.layers[index].u0Bottom;
        }
        texts.layers.push_back(layer);
        any = any || layer != ConsolidationLayerTexts{};
    }
    // Trailing layers without inputs are left out, as a file leaves them.
    while (!texts.layers.empty() && texts.layers.back() == ConsolidationLayerTexts{})
        texts.layers.pop_back();
    texts.times = listOf(times_->text());
    texts.degrees = listOf(degrees_->text());
    if (!any && texts.times.empty() && texts.degrees.empty())
        return std::nullopt;
    return texts;
}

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
    curve_->show(calculation.consolidation);
}

} // namespace settlement::ui
