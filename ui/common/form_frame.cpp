// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/form_frame.h"

#include "ui/common/twips.h"

#include <QPainter>

namespace settlement::ui {

namespace {
// Pixels, not twips: how far the caption stands from the frame's left edge, and the space on each
// side of its text.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;
} // namespace

FormFrame::FormFrame(const QString& caption, QWidget* parent, int left, int top, int width,
                     int height)
    : QGroupBox(caption, parent) {
    setGeometry(twipsRect(left, top, width, height));
}

int FormFrame::topLineY() const {
    // Half the font's line height puts the top line through the middle of the caption; for
    // example, a 16-pixel line gives y = 8.
    return fontMetrics().height() / 2;
}

int FormFrame::outlineBottom() const {
    return height() - 2;
}

QRect FormFrame::captionRect() const {
    const QFontMetrics metrics = fontMetrics();
    return {kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
            metrics.height()};
}

void FormFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The outline is two pixels narrower and shorter than the frame, so the light copy drawn one
    // pixel right and down still fits inside it.
    const QRect outline(0, topLineY(), width() - 2, outlineBottom() - topLineY());
    // Etched: a shadow line with a light line just inside and below it.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(outline);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outline.translated(1, 1));

    // Filling the caption's rectangle with the window colour wipes both lines under the text. It
    // has to come after the rectangles.
    const QRect caption = captionRect();
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

} // namespace settlement::ui
