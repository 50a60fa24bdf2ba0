// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/report_document.h"

#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"
#include "ui/diagram/stress_diagram_painter.h"
#include "ui/plan/plan_painter.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

namespace settlement::ui {

namespace {

// The diagram's picture, in pixels at the report's width on paper.
constexpr int kDiagramWidth = 1200;
constexpr int kDiagramHeight = 936;
constexpr qreal kBodyWidthPoints = 170 / 25.4 * 72;
const QColor kSuspectShade(0xFF, 0xD2, 0xD2);
const QColor kHeaderShade(0xEE, 0xEE, 0xEE);

QTextCharFormat characters(qreal points, bool bold = false) {
    QTextCharFormat format;
    // 宋体 by name, the face an office suite in China has under that name.
    format.setFontFamilies({kSongFamily});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

QTextBlockFormat blockFormat(Qt::Alignment alignment = Qt::AlignLeft, qreal above = 0,
                             int headingLevel = 0) {
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setTopMargin(above);
    format.setBottomMargin(3);
    format.setHeadingLevel(headingLevel);
    return format;
}

void addTable(QTextCursor& cursor, const ReportTable& table) {
    const int columns = static_cast<int>(table.header.size());
    const int rows = static_cast<int>(table.rows.size()) + 1;
    QTextTableFormat format;
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    // The width of the printed report's body (A4 less 20 mm margins), fixed:
    // Qt writes a percentage as points.
    format.setWidth(QTextLength(QTextLength::FixedLength, kBodyWidthPoints));
    int weights = 0;
    for (const int weight : table.weights)
        weights += weight;
    QList<QTextLength> widths;
    for (const int weight : table.weights)
        widths << QTextLength(QTextLength::PercentageLength, 100.0 * weight / weights);
    format.setColumnWidthConstraints(widths);
    QTextTable* grid = cursor.insertTable(rows, columns, format);
    const qreal points = columns > 9 ? 7 : 9;
    for (int r = 0; r < rows; ++r) {
        const bool header = r == 0;
        const auto& cells = header ? table.header : table.rows[static_cast<std::size_t>(r - 1)];
        for (int c = 0; c < columns; ++c) {
            QTextTableCell cell = grid->cellAt(r, c);
            QTextCharFormat cellFormat = cell.format();
            if (header)
                cellFormat.setBackground(kHeaderShade);
            else if (table.isMarked(static_cast<std::size_t>(r - 1), static_cast<std::size_t>(c)))
                cellFormat.setBackground(kSuspectShade);
            cell.setFormat(cellFormat);
            QTextCursor inCell = cell.firstCursorPosition();
            const auto column = static_cast<std::size_t>(c);
            inCell.setBlockFormat(blockFormat(!table.isNumeric(column) ? Qt::AlignLeft
                                              : header                 ? Qt::AlignHCenter
                                                                       : Qt::AlignRight));
            inCell.insertText(column < cells.size() ? toQString(cells[column]) : QString(),
                              characters(points, header));
        }
    }
    cursor.movePosition(QTextCursor::End);
}

void addDiagram(QTextDocument& document, QTextCursor& cursor, const CalculationReport& report) {
    QImage image(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawStressDiagram(painter, QRectF(0, 0, kDiagramWidth, kDiagramHeight), report.diagram);
    }
    const QUrl name(QStringLiteral("stress-diagram.png"));
    document.addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat picture;
    picture.setName(name.toString());
    // 16 cm wide on the page, whatever the office suite's resolution.
    picture.setWidth(kDiagramWidth * 0.5);
    picture.setHeight(kDiagramHeight * 0.5);
    cursor.insertImage(picture);
}

void addPlanDrawing(QTextDocument& document, QTextCursor& cursor, const CalculationReport& report) {
    constexpr int kPlanHeight = 720;
    QImage image(kDiagramWidth, kPlanHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawPlan(painter, QRectF(0, 0, kDiagramWidth, kPlanHeight), report.planDrawing);
    }
    const QUrl name(QStringLiteral("footing-plan.png"));
    document.addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat picture;
    picture.setName(name.toString());
    picture.setWidth(kDiagramWidth * 0.5);
    picture.setHeight(kPlanHeight * 0.5);
    cursor.insertImage(picture);
}

} // namespace

std::unique_ptr<QTextDocument> reportDocument(const CalculationReport& report) {
    auto document = std::make_unique<QTextDocument>();
    document->setMetaInformation(QTextDocument::DocumentTitle, toQString(report.title));
    document->setDefaultFont(QFont(kSongFamily));
    QTextCursor cursor(document.get());
    cursor.setBlockFormat(blockFormat(Qt::AlignHCenter, 0, 1));
    cursor.insertText(toQString(report.title), characters(16, true));
    cursor.insertBlock(blockFormat(Qt::AlignRight));
    cursor.insertText(
        toQString(report.fileName + "    " + report.createdAt + "    " + report.program),
        characters(8));
    for (const ReportBlock& block : report.blocks) {
        switch (block.kind) {
        case ReportBlock::Kind::Heading:
            cursor.insertBlock(blockFormat(Qt::AlignLeft, 10, 2));
            cursor.insertText(toQString(block.text), characters(12, true));
            break;
        case ReportBlock::Kind::Paragraph:
            cursor.insertBlock(blockFormat());
            cursor.insertText(toQString(block.text), characters(10));
            break;
        case ReportBlock::Kind::Table:
            cursor.insertBlock(blockFormat());
            addTable(cursor, block.table);
            break;
        case ReportBlock::Kind::Diagram:
            cursor.insertBlock(blockFormat(Qt::AlignHCenter));
            addDiagram(*document, cursor, report);
            break;
        case ReportBlock::Kind::PlanDrawing:
            cursor.insertBlock(blockFormat(Qt::AlignHCenter));
            addPlanDrawing(*document, cursor, report);
            break;
        }
    }
    return document;
}

QByteArray reportOdt(const CalculationReport& report) {
    const std::unique_ptr<QTextDocument> document = reportDocument(report);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, QByteArrayLiteral("ODF"));
    if (!writer.write(document.get()))
        return {};
    return bytes;
}

} // namespace settlement::ui
