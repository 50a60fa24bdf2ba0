// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/report_document.h"

#include "presentation/report/documents/office_text.h"
#include "presentation/report/documents/report_docx.h"
#include "presentation/report/documents/report_odt.h"
#include "ui/diagram/stress_diagram_painter.h"
#include "ui/report/calculation_sketch_painter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>
#include <functional>

namespace settlement::ui {

namespace {

// The figures are laid out at the screen's 96 pixels an inch, as on the PDF's
// page, and scaled from there: the texts keep their proportions.
constexpr double kLayoutDpi = 96;
constexpr double kPngDpi = 300;

using Paint = std::function<void(QPainter&, const QRectF&)>;

ReportPicture picture(double widthMm, double heightMm, const Paint& paint) {
    ReportPicture picture;
    picture.widthMm = widthMm;
    picture.heightMm = heightMm;
    const QSizeF layout(widthMm / 25.4 * kLayoutDpi, heightMm / 25.4 * kLayoutDpi);
    const QRectF area(QPointF(0, 0), layout);
    {
        QByteArray svg;
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(static_cast<int>(kLayoutDpi));
        generator.setSize(layout.toSize());
        generator.setViewBox(area);
        QPainter painter;
        if (painter.begin(&generator)) {
            paint(painter, area);
            painter.end();
            picture.svg = svg.toStdString();
        }
    }
    {
        const double scale = kPngDpi / kLayoutDpi;
        QImage image(qRound(layout.width() * scale), qRound(layout.height() * scale),
                     QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(kPngDpi / 0.0254));
        image.setDotsPerMeterY(qRound(kPngDpi / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        paint(painter, area);
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (image.save(&buffer, "PNG"))
            picture.png = png.toStdString();
    }
    return picture;
}

bool has(const CalculationReport& report, ReportBlock::Kind kind) {
    for (const ReportBlock& block : report.blocks) {
        if (block.kind == kind)
            return true;
    }
    return false;
}

QByteArray bytes(const std::string& file) {
    return QByteArray(file.data(), static_cast<qsizetype>(file.size()));
}

} // namespace

ReportPictures reportPictures(const CalculationReport& report) {
    ReportPictures pictures;
    // As wide as the page's body, as on the PDF's page.
    const double width = office::kBodyWidthMm;
    if (has(report, ReportBlock::Kind::Diagram))
        pictures.diagram = picture(width, width * 0.78, [&report](QPainter& p, const QRectF& area) {
            drawStressDiagram(p, area, report.diagram);
        });
    if (has(report, ReportBlock::Kind::Sketch)) {
        const double height = sketchHeight(report.sketch, width);
        pictures.sketch = picture(width * 0.9, height, [&report](QPainter& p, const QRectF& area) {
            drawCalculationSketch(p, area, report.sketch);
        });
    }
    return pictures;
}

QByteArray reportDocx(const CalculationReport& report) {
    return bytes(settlement::reportDocx(report, reportPictures(report)));
}

QByteArray reportOdt(const CalculationReport& report) {
    return bytes(settlement::reportOdt(report, reportPictures(report)));
}

} // namespace settlement::ui
