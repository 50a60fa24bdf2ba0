// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/report_document.h"

#include "presentation/report/documents/office_text.h"
#include "presentation/report/documents/report_docx.h"
#include "presentation/report/documents/report_odt.h"
#include "ui/consolidation/settlement_time_painter.h"
#include "ui/diagram/stress_diagram_painter.h"
#include "ui/plan/plan_painter.h"
#include "ui/report/calculation_sketch_painter.h"

#include <QBuffer>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <cmath>
#include <functional>

namespace settlement::ui {

namespace {

// The figures are laid out at the screen's 96 pixels an inch, as on the PDF's
// page, and scaled from there: the texts keep their proportions.
constexpr double kLayoutDpi = 96;
// Each figure's PNG is painted at 300/96 = 3.125 times its layout size: a 100 mm wide figure is
// 100 / 25.4 × 96 ≈ 378 layout pixels across and about 1181 PNG pixels.
constexpr double kPngDpi = 300;

using Paint = std::function<void(QPainter&, const QRectF&)>;

// Paints through to another painter (on the SVG generator) with every text
// turned into the outlines of its glyphs: an office suite then draws the
// figure as the PDF shows it, whatever faces it has. QPaintEngine's own
// drawTextItem makes the outlines and hands them to drawPath.
class OutlinedText final : public QPaintEngine {
public:
    // Claiming every feature makes QPainter hand transforms, brushes and clipping to this engine
    // as they are instead of emulating them, so sync can copy them across unchanged.
    explicit OutlinedText(QPainter& target) : QPaintEngine(AllFeatures), target_(target) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // State changes are ignored here because sync reads the painter's current state before each
    // drawing call.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    // Besides ordinary paths, this also receives the glyph outlines that the base class's
    // drawTextItem makes from each text.
    void drawPath(const QPainterPath& path) override {
        sync();
        target_.drawPath(path);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        sync();
        // Polyline mode is an open outline with no fill, so it maps to drawPolyline rather than
        // drawPolygon.
        if (mode == PolylineMode)
            target_.drawPolyline(points, count);
        else
            target_.drawPolygon(points, count,
                                mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawLines(const QLineF* lines, int count) override {
        sync();
        target_.drawLines(lines, count);
    }
    void drawRects(const QRectF* rects, int count) override {
        sync();
        target_.drawRects(rects, count);
    }
    void drawEllipse(const QRectF& rect) override {
        sync();
        target_.drawEllipse(rect);
    }
    void drawPoints(const QPointF* points, int count) override {
        sync();
        target_.drawPoints(points, count);
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        sync();
        target_.drawPixmap(rect, pixmap, source);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        sync();
        target_.drawImage(rect, image, source, flags);
    }

private:
    QPainter& target_;

    // The painter's state as it is now on the target.
    void sync() {
        const QPainter* from = painter();
        // The target's transform, pen, brush and clip are overwritten on every call, so the SVG
        // painter carries no state of its own between calls.
        target_.setTransform(from->transform());
        target_.setPen(from->pen());
        target_.setBrush(from->brush());
        target_.setOpacity(from->opacity());
        target_.setRenderHints(from->renderHints());
        // Without this else, a clip set for one primitive would stay on the target for the next
        // ones.
        if (from->hasClipping())
            target_.setClipPath(from->clipPath());
        else
            target_.setClipping(false);
    }
};

// A device with the SVG generator's size and resolution whose engine is the
// one above.
class OutlinedTextDevice final : public QPaintDevice {
public:
    // Only references are held: the generator and its painter must outlive this device, as they do
    // in picture, where the device is declared after both.
    OutlinedTextDevice(const QPaintDevice& like, QPainter& target) : like_(like), engine_(target) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // Reporting the generator's size and logical resolution makes fonts measured on this device
    // match the SVG's 96 dpi layout; the physical resolutions report the logical ones for the same
    // reason.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return like_.width();
        case PdmHeight:
            return like_.height();
        case PdmWidthMM:
            return like_.widthMM();
        case PdmHeightMM:
            return like_.heightMM();
        case PdmNumColors:
            return like_.colorCount();
        case PdmDepth:
            return like_.depth();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return like_.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return like_.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        // Metrics not listed are reported as zero.
        return 0;
    }

private:
    const QPaintDevice& like_;
    // Mutable because paintEngine is const but must hand out a non-const engine.
    mutable OutlinedText engine_;
};

// The same paint callback runs twice, once into the SVG through the outlining engine and once into
// a raster image, so both pictures share one layout rectangle.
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
        // A view box equal to the layout area makes SVG user units equal layout pixels.
        generator.setViewBox(area);
        QPainter svgPainter;
        // When the generator cannot begin, picture.svg is left empty.
        if (svgPainter.begin(&generator)) {
            OutlinedTextDevice device(generator, svgPainter);
            QPainter painter;
            if (painter.begin(&device)) {
                paint(painter, area);
                // The inner painter ends first so that every primitive reaches the generator
                // before it is finished.
                painter.end();
            }
            svgPainter.end();
            // The bytes are copied only after svgPainter.end, when the generator has written the
            // whole document to the buffer.
            picture.svg = svg.toStdString();
        }
    }
    {
        const double scale = kPngDpi / kLayoutDpi;
        QImage image(qRound(layout.width() * scale), qRound(layout.height() * scale),
                     QImage::Format_RGB32);
        // Painted at the layout's resolution, scaled up; 300 dpi said after.
        image.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
        image.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
        // Format_RGB32 images start uninitialised, so a white ground is needed under the figure.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scaling lets paint use the same layout coordinates as the SVG, while the 96 dpi set
        // above keeps font sizes in proportion.
        painter.scale(scale, scale);
        paint(painter, area);
        painter.end();
        // Only after painting is the resolution changed to 300 dpi, so an office suite places the
        // image at widthMm by heightMm.
        image.setDotsPerMeterX(qRound(kPngDpi / 0.0254));
        image.setDotsPerMeterY(qRound(kPngDpi / 0.0254));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A failed encode leaves picture.png empty.
        if (image.save(&buffer, "PNG"))
            picture.png = png.toStdString();
    }
    return picture;
}

// A linear scan; true as soon as any block has the given kind.
bool has(const CalculationReport& report, ReportBlock::Kind kind) {
    for (const ReportBlock& block : report.blocks) {
        if (block.kind == kind)
            return true;
    }
    return false;
}

QByteArray bytes(const std::string& file) {
    // The size is taken from the string, so embedded null bytes in the file are kept.
    return QByteArray(file.data(), static_cast<qsizetype>(file.size()));
}

} // namespace

// A picture is made only for a figure the report's blocks contain; the others stay
// default-constructed.
ReportPictures reportPictures(const CalculationReport& report) {
    ReportPictures pictures;
    // As wide as the page's body, as on the PDF's page.
    const double width = office::kBodyWidthMm;
    if (has(report, ReportBlock::Kind::Diagram))
        pictures.diagram = picture(width, width * 0.78, [&report](QPainter& p, const QRectF& area) {
            drawStressDiagram(p, area, report.diagram);
        });
    if (has(report, ReportBlock::Kind::Sketch)) {
        // The height is measured for the full body width, as the PDF's sketchBoxHeight measures
        // it, while the picture is 0.9 of that wide.
        const double height = sketchHeight(report.sketch, width);
        pictures.sketch = picture(width * 0.9, height, [&report](QPainter& p, const QRectF& area) {
            drawCalculationSketch(p, area, report.sketch);
        });
    }
    // Both the optional and the block are required, since the lambda dereferences the optional.
    if (report.bearingPicture && has(report, ReportBlock::Kind::BearingPicture)) {
        const double height = bearingPictureHeight(width * 0.9);
        pictures.bearing = picture(width * 0.9, height, [&report](QPainter& p, const QRectF& area) {
            // Capturing report by reference is enough here because picture calls the lambda before
            // it returns.
            drawBearingPicture(p, area, *report.bearingPicture);
        });
    }
    if (report.consolidation && has(report, ReportBlock::Kind::SettlementTimeCurve)) {
        // As the PDF's page draws it: the body's width, 0.6 of it high.
        pictures.settlementTime =
            picture(width, width * 0.6, [&report](QPainter& p, const QRectF& area) {
                // The same arguments as the PDF's settlementTimeCurve, so the curve matches the
                // PDF.
                drawSettlementTimeCurve(p, area, *report.consolidation, false,
                                        settlementTimeFont());
            });
    }
    if (has(report, ReportBlock::Kind::PlanDrawing)) {
        // As the PDF's page draws it: the body's width, 0.6 of it high.
        pictures.plan = picture(width, width * 0.6, [&report](QPainter& p, const QRectF& area) {
            drawPlan(p, area, report.planDrawing);
        });
    }
    return pictures;
}

QByteArray reportDocx(const CalculationReport& report) {
    // The pictures are painted again on every call; reportOdt paints its own set.
    return bytes(settlement::reportDocx(report, reportPictures(report)));
}

QByteArray reportOdt(const CalculationReport& report) {
    return bytes(settlement::reportOdt(report, reportPictures(report)));
}

} // namespace settlement::ui
