// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/report_renderer.h"

#include "presentation/report/consolidation_report.h"
#include "presentation/report/documents/office_text.h"
#include "presentation/report/pdf_document_info.h"
#include "presentation/texts/composed_texts.h"
#include "presentation/texts/window_texts.h"
#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"
#include "ui/consolidation/settlement_time_painter.h"
#include "ui/diagram/stress_diagram_painter.h"
#include "ui/plan/plan_painter.h"
#include "ui/report/calculation_sketch_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <optional>

namespace settlement::ui {

namespace {

// Sizes in points (1/72 inch).
constexpr double kHeaderHeight = 16;
constexpr double kFooterHeight = 16;
constexpr double kCellPadding = 1.5;
constexpr double kHeadingSpace = 10;
constexpr double kParagraphSpace = 3;
// The shade of a figure that rests on a void ratio read off the curve, as the
// results window marks it.
const QColor kSuspectShade(0xFF, 0xD2, 0xD2);
const QColor kHeaderShade(0xEE, 0xEE, 0xEE);
// The last rows of a table that go with the paragraphs kept after it.
constexpr std::size_t kRowsKeptWithTotal = 2;
// A section shorter than this share of a page is never split.
constexpr double kShortSection = 0.3;
// The faces of the tables and of the text, in points: no table smaller than
// 7.5 pt.
constexpr double kTablePoints = 8;
constexpr double kWideTablePoints = 7.5;
constexpr double kBodyPoints = 9;
// The signature rows: room for a signature in ink.
constexpr double kSignatureRowMm = 11;
// Cell texts wrap at words where they can and anywhere where they must, so
// that no text runs over a neighbouring cell.
constexpr int kCellWrap = Qt::TextWordWrap | Qt::TextWrapAnywhere;

QFont reportFont(const QString& family, qreal points, bool bold = false) {
    QFont font(family);
    // Latin letters and figures from a serif face in which l and 1 differ;
    // Chinese from the form's face.
    if (family == kSongFamily)
        font.setFamilies({QStringLiteral("DejaVu Serif"), family});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

// Lays out the report page by page and, given a painter, paints it. The same
// walk without a painter counts the pages, for "共 M 页".
class Pages {
public:
    Pages(QPagedPaintDevice& device, QPainter* painter, const CalculationReport& report,
          int pageCount, QList<QStringList>& texts)
        : device_(device), painter_(painter), report_(report), pageCount_(pageCount), texts_(texts),
          scale_(device.logicalDpiY() / 72.0), width_(device.width()), bodyTop_(pt(kHeaderHeight)),
          bodyBottom_(device.height() - pt(kFooterHeight)) {}

    int run() {
        beginPage();
        title();
        const auto& blocks = report_.blocks;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const ReportBlock& block = blocks[i];
            switch (block.kind) {
            case ReportBlock::Kind::Heading:
                // A heading never ends a page: it goes where what follows it
                // starts, and a short section goes whole.
                heading(toQString(block.text), followingHeight(i));
                break;
            case ReportBlock::Kind::Paragraph:
                // The last lines of a section go with the conclusion after it,
                // and the verdict closing the last section with the signatures.
                paragraph(toQString(block.text), keptWithNext(i) + keptWithSignatures(i));
                break;
            case ReportBlock::Kind::Table:
                table(block.table, keptAfter(i));
                break;
            case ReportBlock::Kind::Diagram:
                diagram();
                break;
            case ReportBlock::Kind::Sketch:
                sketch();
                break;
            case ReportBlock::Kind::PlanDrawing:
                planDrawing();
                break;
            case ReportBlock::Kind::BearingPicture:
                bearingPictureBlock();
                break;
            case ReportBlock::Kind::SettlementTimeCurve:
                settlementTimeCurve();
                break;
            }
        }
        signatures();
        return page_;
    }

private:
    QPagedPaintDevice& device_;
    QPainter* painter_;
    const CalculationReport& report_;
    int pageCount_;
    QList<QStringList>& texts_;
    double scale_;
    double width_;
    double bodyTop_;
    double bodyBottom_;
    double y_ = 0;
    int page_ = 0;

    double pt(double points) const { return points * scale_; }

    QFont headingFont() const { return reportFont(kYouYuanFamily, 11, true); }

    double paragraphHeight(const std::string& text) const {
        return textHeight(bodyFont(), toQString(text), width_) + pt(kParagraphSpace);
    }

    // The height of the paragraphs that stay with block i.
    double keptAfter(std::size_t i) const {
        double height = 0;
        const auto& blocks = report_.blocks;
        for (std::size_t k = i + 1; k < blocks.size() && blocks[k].keepWithPrevious; ++k)
            height += paragraphHeight(blocks[k].text);
        return height;
    }

    // When block i is the last before a heading kept with it (八、结论), the
    // height of everything from that heading to the end, signatures
    // included: it goes on the page of block i.
    double keptWithNext(std::size_t i) const {
        const auto& blocks = report_.blocks;
        if (i + 1 >= blocks.size() || blocks[i + 1].kind != ReportBlock::Kind::Heading ||
            !blocks[i + 1].keepWithPrevious)
            return 0;
        double height = signaturesHeight();
        for (std::size_t k = i + 1; k < blocks.size(); ++k)
            height += leadingHeight(blocks[k]) +
                      (blocks[k].kind == ReportBlock::Kind::Table ? tableRest(blocks[k].table) : 0);
        return height;
    }

    // When paragraph i opens the closing lines of a last section too long to
    // go whole (a plan's verdict after its tables), the height of those lines
    // and the signatures: the checker signs on the page of what is signed.
    double keptWithSignatures(std::size_t i) const {
        const auto& blocks = report_.blocks;
        if (i != office::keptWithSignatures(report_) ||
            blocks[i].kind != ReportBlock::Kind::Paragraph)
            return 0;
        double height = signaturesHeight();
        for (std::size_t k = i + 1; k < blocks.size(); ++k)
            height += paragraphHeight(blocks[k].text);
        return height;
    }

    double signaturesHeight() const {
        const ReportTable& table = report_.signatures;
        if (table.header.empty())
            return 0;
        return gridOf(table).rowHeight(table.header, true) +
               static_cast<double>(table.rows.size()) * signatureRowHeight() + pt(kHeadingSpace);
    }

    double signatureRowHeight() const { return pt(kSignatureRowMm / 25.4 * 72); }

    // What must stand under heading i on its page: the first block, or the
    // whole section when it takes less than kShortSection of a page.
    double followingHeight(std::size_t i) const {
        const auto& blocks = report_.blocks;
        if (i + 1 >= blocks.size())
            return 0;
        double section = 0;
        for (std::size_t k = i + 1; k < blocks.size(); ++k) {
            if (blocks[k].kind == ReportBlock::Kind::Heading)
                break;
            section += blocks[k].kind == ReportBlock::Kind::Table
                           ? leadingHeight(blocks[k]) + tableRest(blocks[k].table)
                           : leadingHeight(blocks[k]);
        }
        // The last section takes the signatures with it.
        bool last = true;
        for (std::size_t k = i + 1; k < blocks.size(); ++k)
            last = last && blocks[k].kind != ReportBlock::Kind::Heading;
        if (last)
            section += signaturesHeight();
        if (section < kShortSection * (bodyBottom_ - bodyTop_) ||
            (last && section < bodyBottom_ - bodyTop_))
            return section;
        return leadingHeight(blocks[i + 1]);
    }

    // The rows of a table below its first, unless it is kept whole.
    double tableRest(const ReportTable& table) const {
        if (table.keepTogether || table.rows.size() < 2)
            return 0;
        const Grid grid = gridOf(table);
        double height = 0;
        for (std::size_t r = 1; r < table.rows.size(); ++r)
            height += grid.rowHeight(table.rows[r], false);
        return height;
    }

    // What of a block must stand under its heading on the same page.
    double leadingHeight(const ReportBlock& block) const {
        switch (block.kind) {
        case ReportBlock::Kind::Heading:
            return textHeight(headingFont(), toQString(block.text), width_) + pt(kHeadingSpace);
        case ReportBlock::Kind::Paragraph:
            return paragraphHeight(block.text);
        case ReportBlock::Kind::Table: {
            const Grid grid = gridOf(block.table);
            double height = grid.rowHeight(block.table.header, true);
            const std::size_t rows = block.table.keepTogether ? block.table.rows.size() : 1;
            for (std::size_t r = 0; r < rows && r < block.table.rows.size(); ++r)
                height += grid.rowHeight(block.table.rows[r], false);
            return height;
        }
        case ReportBlock::Kind::Diagram:
            return diagramHeight();
        case ReportBlock::Kind::Sketch:
            return sketchBoxHeight();
        case ReportBlock::Kind::PlanDrawing:
            return planDrawingHeight();
        case ReportBlock::Kind::BearingPicture:
            return bearingPictureBoxHeight();
        case ReportBlock::Kind::SettlementTimeCurve:
            return settlementTimeHeight();
        }
        return 0;
    }

    double diagramHeight() const { return std::min(width_ * 0.78, bodyBottom_ - bodyTop_); }
    double sketchBoxHeight() const {
        return std::min(sketchHeight(report_.sketch, width_), (bodyBottom_ - bodyTop_) * 0.6);
    }
    double bearingPictureBoxHeight() const {
        return std::min(bearingPictureHeight(width_ * 0.9), (bodyBottom_ - bodyTop_) * 0.6);
    }
    double settlementTimeHeight() const { return std::min(width_ * 0.6, bodyBottom_ - bodyTop_); }
    double planDrawingHeight() const { return std::min(width_ * 0.6, bodyBottom_ - bodyTop_); }

    // The columns of a table and the height of a row in them.
    struct Grid {
        const Pages& pages;
        QFont font;
        QFont headerFont;
        std::vector<double> lefts;
        std::vector<bool> numeric;

        double rowHeight(const std::vector<std::string>& cells, bool header) const {
            double height = 0;
            for (std::size_t i = 0; i + 1 < lefts.size() && i < cells.size(); ++i) {
                const double width = lefts[i + 1] - lefts[i] - pages.pt(2 * kCellPadding);
                height = std::max(
                    height, header ? pages.headerHeight(headerFont, cells[i], width)
                                   : pages.textHeight(font, toQString(cells[i]), width, kCellWrap));
            }
            return height + pages.pt(2 * kCellPadding);
        }
    };

    Grid gridOf(const ReportTable& table) const {
        const std::size_t columns = table.header.size();
        // The twelve columns of the results want a smaller face than the
        // inputs' tables.
        const double points = columns > 9 ? kWideTablePoints : kTablePoints;
        Grid grid{*this, reportFont(kSongFamily, points), reportFont(kSongFamily, points, true),
                  std::vector<double>(columns + 1, 0), std::vector<bool>(columns, false)};
        for (std::size_t i = 0; i < columns; ++i)
            grid.numeric[i] = table.isNumeric(i);
        double weights = 0;
        for (std::size_t i = 0; i < columns; ++i)
            weights += table.weights.at(i);
        for (std::size_t i = 0; i < columns; ++i)
            grid.lefts[i + 1] = grid.lefts[i] + width_ * table.weights[i] / weights;
        return grid;
    }

    QFont bodyFont() const { return reportFont(kSongFamily, kBodyPoints); }

    double textHeight(const QFont& font, const QString& text, double width,
                      int wrap = Qt::TextWordWrap) const {
        const QFontMetricsF metrics(font, &device_);
        return metrics.boundingRect(QRectF(0, 0, width, 1e7), wrap, text).height();
    }

    void text(const QRectF& rect, int flags, const QString& text, const QFont& font,
              int wrap = Qt::TextWordWrap) {
        texts_.last() << text;
        if (!painter_)
            return;
        painter_->setFont(font);
        painter_->setPen(Qt::black);
        painter_->drawText(rect, flags | wrap, text);
    }

    // A header cell's text as a document: the symbols' subscripts lowered
    // ("p1i" as p with 1i below), each line of the header a line, wrapped
    // inside the cell.
    std::unique_ptr<QTextDocument> headerDocument(const QFont& font, const std::string& header,
                                                  double width, Qt::Alignment across) const {
        auto document = std::make_unique<QTextDocument>();
        document->documentLayout()->setPaintDevice(&device_);
        document->setDefaultFont(font);
        document->setDocumentMargin(0);
        QTextOption option(across);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document->setDefaultTextOption(option);
        QString html;
        const std::vector<std::string> lines = office::lines(header);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            html += i > 0 ? QStringLiteral("<br>") : QString();
            for (const office::TextPiece& piece : office::withSubscripts(lines[i])) {
                const QString text = toQString(piece.text).toHtmlEscaped();
                html += piece.subscript ? QStringLiteral("<sub>") + text + QStringLiteral("</sub>")
                                        : text;
            }
        }
        document->setHtml(html);
        document->setTextWidth(width);
        return document;
    }

    double headerHeight(const QFont& font, const std::string& header, double width) const {
        return headerDocument(font, header, width, Qt::AlignHCenter)->size().height();
    }

    void headerText(const QRectF& cell, Qt::Alignment across, const std::string& header,
                    const QFont& font) {
        texts_.last() << toQString(header);
        if (!painter_)
            return;
        const auto document = headerDocument(font, header, cell.width(), across);
        const double height = document->size().height();
        painter_->save();
        painter_->translate(cell.left(), cell.top() + std::max(0.0, (cell.height() - height) / 2));
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        document->documentLayout()->draw(painter_, context);
        painter_->restore();
    }

    void line(double x1, double y1, double x2, double y2, double width) {
        if (!painter_)
            return;
        painter_->setPen(QPen(Qt::black, pt(width)));
        painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }

    void beginPage() {
        ++page_;
        texts_.append(QStringList());
        y_ = bodyTop_;
        const QFont small = reportFont(kSongFamily, 7.5);
        const double headerText = bodyTop_ - pt(6);
        // The project (or the file) on the left, the document and its date
        // on the right.
        text(QRectF(0, 0, width_ * 0.55, headerText), Qt::AlignLeft | Qt::AlignBottom,
             toQString(report_.pageHeader), small);
        text(QRectF(width_ * 0.55, 0, width_ * 0.45, headerText), Qt::AlignRight | Qt::AlignBottom,
             toQString(report_.title + "    " + report_.createdAt), small);
        line(0, bodyTop_ - pt(4), width_, bodyTop_ - pt(4), 0.5);
        const double footerTop = bodyBottom_ + pt(4);
        line(0, footerTop, width_, footerTop, 0.5);
        const QRectF footer(0, footerTop + pt(2), width_, pt(kFooterHeight) - pt(4));
        text(footer, Qt::AlignLeft | Qt::AlignTop, toQString(report_.program), small);
        text(footer, Qt::AlignRight | Qt::AlignTop, toQString(pageFooter(page_, pageCount_)),
             small);
    }

    void newPage() {
        if (painter_)
            device_.newPage();
        beginPage();
    }

    // Room for height more on this page, or a new page.
    void ensure(double height) {
        if (y_ + height > bodyBottom_ && y_ > bodyTop_)
            newPage();
    }

    // The title, the methods used under it.
    void title() {
        const QFont font = reportFont(kYouYuanFamily, 16, true);
        const double height = textHeight(font, toQString(report_.title), width_);
        text(QRectF(0, y_ + pt(6), width_, height), Qt::AlignHCenter | Qt::AlignTop,
             toQString(report_.title), font);
        y_ += height + pt(8);
        const QFont methods = reportFont(kSongFamily, 10.5);
        const QString subtitle = toQString(bracketedSubtitle(report_.subtitle));
        const double below = textHeight(methods, subtitle, width_);
        text(QRectF(0, y_, width_, below), Qt::AlignHCenter | Qt::AlignTop, subtitle, methods);
        y_ += below + pt(10);
    }

    void heading(const QString& heading, double following) {
        const QFont font = headingFont();
        const double height = textHeight(font, heading, width_);
        ensure(pt(kHeadingSpace) + height + pt(4) + following);
        if (y_ > bodyTop_)
            y_ += pt(kHeadingSpace);
        text(QRectF(0, y_, width_, height), Qt::AlignLeft | Qt::AlignTop, heading, font);
        y_ += height + pt(4);
    }

    void paragraph(const QString& paragraph, double keptAfter = 0) {
        const QFont font = bodyFont();
        const double height = textHeight(font, paragraph, width_);
        ensure(height +
               (keptAfter > 0 && keptAfter < bodyBottom_ - bodyTop_ - height ? keptAfter : 0));
        text(QRectF(0, y_, width_, height), Qt::AlignLeft | Qt::AlignTop, paragraph, font);
        y_ += height + pt(kParagraphSpace);
    }

    // Rows of a table, the header repeated on every page it runs onto; a row
    // never splits, a short table stays whole, and the last rows go with the
    // paragraphs kept after the table (kept).
    void table(const ReportTable& table, double kept, double rowHeight = 0) {
        const Grid grid = gridOf(table);
        const std::size_t columns = table.header.size();
        const auto drawRow = [&](const std::vector<std::string>& cells, bool header,
                                 std::size_t row, double height) {
            if (painter_ && header)
                painter_->fillRect(QRectF(0, y_, width_, height), kHeaderShade);
            for (std::size_t i = 0; i < columns; ++i) {
                const double left = grid.lefts[i];
                const double right = grid.lefts[i + 1];
                if (painter_ && !header && table.isMarked(row, i))
                    painter_->fillRect(QRectF(left, y_, right - left, height), kSuspectShade);
                const QRectF cell(left + pt(kCellPadding), y_ + pt(kCellPadding),
                                  right - left - pt(2 * kCellPadding),
                                  height - pt(2 * kCellPadding));
                // Figures flush right in their columns, their headers centred.
                const Qt::Alignment across = !table.isNumeric(i) ? Qt::AlignLeft
                                             : header            ? Qt::AlignHCenter
                                                                 : Qt::AlignRight;
                const std::string& content = i < cells.size() ? cells[i] : std::string();
                if (header)
                    headerText(cell, across, content, grid.headerFont);
                else
                    text(cell, across | Qt::AlignVCenter, toQString(content), grid.font, kCellWrap);
                line(left, y_, left, y_ + height, 0.4);
            }
            line(width_, y_, width_, y_ + height, 0.4);
            line(0, y_, width_, y_, 0.4);
            y_ += height;
            line(0, y_, width_, y_, 0.4);
        };

        std::vector<double> heights;
        for (const auto& row : table.rows)
            heights.push_back(std::max(rowHeight, grid.rowHeight(row, false)));
        const double headerHeight = grid.rowHeight(table.header, true);
        double whole = headerHeight;
        for (const double height : heights)
            whole += height;
        const double first = heights.empty() ? 0 : heights.front();
        ensure(headerHeight + (table.keepTogether ? whole - headerHeight : first));
        drawRow(table.header, true, 0, headerHeight);
        const std::size_t lastRows = std::min(kRowsKeptWithTotal, heights.size());
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            double needed = heights[r];
            // From the first of the last rows on, what is kept after the
            // table must fit as well.
            if (kept > 0 && r == heights.size() - lastRows) {
                for (std::size_t k = r + 1; k < heights.size(); ++k)
                    needed += heights[k];
                needed += pt(kParagraphSpace * 2) + kept;
            }
            if (y_ + needed > bodyBottom_ && r > 0) {
                newPage();
                drawRow(table.header, true, 0, headerHeight);
            }
            drawRow(table.rows[r], false, r, heights[r]);
        }
        y_ += pt(kParagraphSpace * 2);
    }

    void sketch() {
        const double height = sketchBoxHeight();
        ensure(height + pt(kBodyPoints * 2)); // and its caption
        texts_.last() << QLatin1Char('[') + toQString(kSketchCaption) + QLatin1Char(']');
        if (painter_)
            drawCalculationSketch(*painter_, QRectF(0, y_, width_ * 0.9, height), report_.sketch);
        y_ += height + pt(kParagraphSpace * 2);
    }

    void bearingPictureBlock() {
        const double height = bearingPictureBoxHeight();
        ensure(height + pt(kBodyPoints * 2)); // and its caption
        texts_.last() << QLatin1Char('[') + toQString(kBearingPictureCaption) + QLatin1Char(']');
        if (painter_ && report_.bearingPicture)
            drawBearingPicture(*painter_, QRectF(0, y_, width_ * 0.9, height),
                               *report_.bearingPicture);
        y_ += height + pt(kParagraphSpace * 2);
    }

    // The s–t curve on a linear time axis, its caption in the paragraph after it.
    void settlementTimeCurve() {
        const double height = settlementTimeHeight();
        ensure(height + pt(kBodyPoints * 2)); // and its caption
        texts_.last() << QLatin1Char('[') + toQString(kSettlementTimeCurveCaption) +
                             QLatin1Char(']');
        if (painter_ && report_.consolidation)
            drawSettlementTimeCurve(*painter_, QRectF(0, y_, width_, height),
                                    *report_.consolidation, false, settlementTimeFont());
        y_ += height + pt(kParagraphSpace * 2);
    }

    // 计算 / 校核 / 审核 rows tall enough for a signature in ink, kept whole.
    void signatures() {
        if (report_.signatures.header.empty())
            return;
        y_ += pt(kHeadingSpace);
        table(report_.signatures, 0, signatureRowHeight());
    }

    void diagram() {
        const double height = diagramHeight();
        ensure(height + pt(kBodyPoints * 3)); // and the line of its layers
        texts_.last() << QLatin1Char('[') + toQString(kDiagramCaption) + QLatin1Char(']');
        if (painter_) {
            painter_->save();
            drawStressDiagram(*painter_, QRectF(0, y_, width_, height), report_.diagram);
            painter_->restore();
        }
        y_ += height + pt(kParagraphSpace * 2);
    }

    void planDrawing() {
        const double height = planDrawingHeight();
        ensure(height);
        texts_.last() << QLatin1Char('[') + toQString(kPlanDrawingCaption) + QLatin1Char(']');
        if (painter_)
            drawPlan(*painter_, QRectF(0, y_, width_, height), report_.planDrawing);
        y_ += height + pt(kParagraphSpace * 2);
    }
};

} // namespace

QPageLayout ReportRenderer::pageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 20, 15),
                       QPageLayout::Millimeter);
}

int ReportRenderer::paint(QPagedPaintDevice& device) {
    // Count the pages first, then paint them with "共 M 页".
    QList<QStringList> counted;
    const int pages = Pages(device, nullptr, report_, 0, counted).run();
    pageTexts_.clear();
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    Pages(device, &painter, report_, pages, pageTexts_).run();
    painter.end();
    return pages;
}

QByteArray reportPdf(const CalculationReport& report, int* pages, QList<QStringList>* pageTexts) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Count in screen pixels, as the stress diagram does: its pens and
        // texts then keep their proportions on paper.
        const QScreen* screen = QGuiApplication::primaryScreen();
        writer.setResolution(screen ? qRound(screen->logicalDotsPerInchY()) : 96);
        writer.setPageLayout(ReportRenderer::pageLayout());
        writer.setTitle(toQString(report.title));
        writer.setCreator(toQString(report.program));
        ReportRenderer renderer(report);
        const int count = renderer.paint(writer);
        if (pages)
            *pages = count;
        if (pageTexts)
            *pageTexts = renderer.pageTexts();
    }
    // Qt writes the title and the creator only: the author and the subject
    // are added after it.
    if (bytes.isEmpty())
        return bytes;
    const std::string pdf = withDocumentInfo(
        bytes.toStdString(), {report.title, report.author, report.subject, report.program});
    return QByteArray(pdf.data(), static_cast<qsizetype>(pdf.size()));
}

} // namespace settlement::ui
