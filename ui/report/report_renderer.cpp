// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/report_renderer.h"

#include "presentation/window_texts.h"
#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"
#include "ui/diagram/stress_diagram_painter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace settlement::ui {

namespace {

// Sizes in points (1/72 inch).
constexpr double kHeaderHeight = 16;
constexpr double kFooterHeight = 16;
constexpr double kCellPadding = 1.5;
constexpr double kHeadingSpace = 10;
constexpr double kParagraphSpace = 3;
// A heading is kept on the page of what follows it: at least this much room
// is left below it.
constexpr double kKeepWithHeading = 60;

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
        for (const ReportBlock& block : report_.blocks) {
            switch (block.kind) {
            case ReportBlock::Kind::Heading:
                heading(toQString(block.text));
                break;
            case ReportBlock::Kind::Paragraph:
                paragraph(toQString(block.text));
                break;
            case ReportBlock::Kind::Table:
                table(block.table);
                break;
            case ReportBlock::Kind::Diagram:
                diagram();
                break;
            }
        }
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

    QFont bodyFont() const { return reportFont(kSongFamily, 9); }

    double textHeight(const QFont& font, const QString& text, double width) const {
        const QFontMetricsF metrics(font, &device_);
        return metrics.boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap, text).height();
    }

    void text(const QRectF& rect, int flags, const QString& text, const QFont& font) {
        texts_.last() << text;
        if (!painter_)
            return;
        painter_->setFont(font);
        painter_->setPen(Qt::black);
        painter_->drawText(rect, flags | Qt::TextWordWrap, text);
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
        text(QRectF(0, 0, width_ / 2, headerText), Qt::AlignLeft | Qt::AlignBottom,
             toQString(report_.title), small);
        text(QRectF(width_ / 2, 0, width_ / 2, headerText), Qt::AlignRight | Qt::AlignBottom,
             toQString(report_.fileName + "    " + report_.createdAt), small);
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

    void title() {
        const QFont font = reportFont(kYouYuanFamily, 16, true);
        const double height = textHeight(font, toQString(report_.title), width_);
        text(QRectF(0, y_ + pt(6), width_, height), Qt::AlignHCenter | Qt::AlignTop,
             toQString(report_.title), font);
        y_ += height + pt(14);
    }

    void heading(const QString& heading) {
        const QFont font = reportFont(kYouYuanFamily, 11, true);
        const double height = textHeight(font, heading, width_);
        ensure(pt(kHeadingSpace) + height + pt(kKeepWithHeading));
        if (y_ > bodyTop_)
            y_ += pt(kHeadingSpace);
        text(QRectF(0, y_, width_, height), Qt::AlignLeft | Qt::AlignTop, heading, font);
        y_ += height + pt(4);
    }

    void paragraph(const QString& paragraph) {
        const QFont font = bodyFont();
        const double height = textHeight(font, paragraph, width_);
        ensure(height);
        text(QRectF(0, y_, width_, height), Qt::AlignLeft | Qt::AlignTop, paragraph, font);
        y_ += height + pt(kParagraphSpace);
    }

    // Rows of a table, the header repeated on every page it runs onto.
    void table(const ReportTable& table) {
        const std::size_t columns = table.header.size();
        // The twelve columns of the results want a smaller face than the
        // inputs' tables.
        const QFont font = reportFont(kSongFamily, columns > 9 ? 6 : 8);
        const QFont headerFont = reportFont(kSongFamily, columns > 9 ? 6 : 8, true);
        double weights = 0;
        for (std::size_t i = 0; i < columns; ++i)
            weights += table.weights.at(i);
        std::vector<double> lefts(columns + 1, 0);
        for (std::size_t i = 0; i < columns; ++i)
            lefts[i + 1] = lefts[i] + width_ * table.weights[i] / weights;

        const auto rowHeight = [&](const std::vector<std::string>& cells, const QFont& f) {
            double height = 0;
            for (std::size_t i = 0; i < columns && i < cells.size(); ++i)
                height =
                    std::max(height, textHeight(f, toQString(cells[i]),
                                                lefts[i + 1] - lefts[i] - pt(2 * kCellPadding)));
            return height + pt(2 * kCellPadding);
        };
        const auto drawRow = [&](const std::vector<std::string>& cells, const QFont& f,
                                 double height, bool shaded) {
            if (painter_ && shaded)
                painter_->fillRect(QRectF(0, y_, width_, height), QColor(0xEE, 0xEE, 0xEE));
            for (std::size_t i = 0; i < columns; ++i) {
                const QRectF cell(lefts[i] + pt(kCellPadding), y_ + pt(kCellPadding),
                                  lefts[i + 1] - lefts[i] - pt(2 * kCellPadding),
                                  height - pt(2 * kCellPadding));
                text(cell, Qt::AlignLeft | Qt::AlignVCenter,
                     i < cells.size() ? toQString(cells[i]) : QString(), f);
                line(lefts[i], y_, lefts[i], y_ + height, 0.4);
            }
            line(width_, y_, width_, y_ + height, 0.4);
            line(0, y_, width_, y_, 0.4);
            y_ += height;
            line(0, y_, width_, y_, 0.4);
        };

        const double headerHeight = rowHeight(table.header, headerFont);
        const double firstRow = table.rows.empty() ? 0 : rowHeight(table.rows.front(), font);
        ensure(headerHeight + firstRow);
        drawRow(table.header, headerFont, headerHeight, true);
        for (const auto& row : table.rows) {
            const double height = rowHeight(row, font);
            if (y_ + height > bodyBottom_) {
                newPage();
                drawRow(table.header, headerFont, headerHeight, true);
            }
            drawRow(row, font, height, false);
        }
        y_ += pt(kParagraphSpace * 2);
    }

    void diagram() {
        const double height = std::min(width_ * 0.78, bodyBottom_ - bodyTop_);
        ensure(height);
        texts_.last() << QLatin1Char('[') + toQString(kDiagramCaption) + QLatin1Char(']');
        if (painter_) {
            painter_->save();
            drawStressDiagram(*painter_, QRectF(0, y_, width_, height), report_.diagram);
            painter_->restore();
        }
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
    return bytes;
}

} // namespace settlement::ui
