// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/soil_table_frame.h"

#include "calc/input_boxes.h"
#include "presentation/texts/window_texts.h"
#include "ui/common/form_controls.h"
#include "ui/common/twips.h"

#include <QLabel>
#include <QPainter>

namespace settlement::ui {

namespace {

// Column lines, frame x in twips. The first three run through the header,
// the other five only through the bands below "孔隙比" and "压力(kPa)".
constexpr std::array<int, 3> kFullColumnLines = {1080, 2280, 3600};
constexpr std::array<int, 5> kPressureColumnLines = {4800, 5880, 6960, 8040, 9120};
constexpr int kPressureBandTop = 840;
constexpr int kTableBottom = 4200;
// Row lines across the whole width, and the two header bands over the
// void-ratio columns.
constexpr std::array<int, 5> kRowLines = {1200, 1800, 2400, 3000, 3600};
constexpr std::array<int, 2> kHeaderBandLines = {480, 840};
// Top of the header texts: just below the caption.
constexpr int kHeaderTop = 120;
constexpr int kRowLabelLeft = 240;

QLabel* centredLabel(QWidget* parent, const QString& text, int left, int top, int right,
                     int bottom) {
    QLabel* label = makeLabel(parent, text, left, top, right - left, bottom - top);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

SoilTableFrame::SoilTableFrame(QWidget* parent)
    : FormFrame(toQString(kSoilTableFrame), parent, kLeft, kTop, kWidth, kHeight) {
    const int headerBottom = kRowLines[0];
    const int voidRatioLeft = kFullColumnLines[2];
    centredLabel(this, toQString(kLayerHeader), 0, kHeaderTop, kFullColumnLines[0], headerBottom);
    centredLabel(this, toQString(kThicknessLabel), kFullColumnLines[0], kHeaderTop,
                 kFullColumnLines[1], headerBottom);
    centredLabel(this, toQString(kUnitWeightLabel), kFullColumnLines[1], kHeaderTop,
                 kFullColumnLines[2], headerBottom);
    centredLabel(this, toQString(kVoidRatioLabel), voidRatioLeft, kHeaderTop, kWidth,
                 kHeaderBandLines[0]);
    centredLabel(this, toQString(kPressureHeader), voidRatioLeft, kHeaderBandLines[0], kWidth,
                 kHeaderBandLines[1]);
    int columnLeft = voidRatioLeft;
    for (std::size_t i = 0; i < kPressureLabels.size(); ++i) {
        const int columnRight = i < kPressureColumnLines.size() ? kPressureColumnLines[i] : kWidth;
        centredLabel(this, toQString(kPressureLabels[i]), columnLeft, kHeaderBandLines[1],
                     columnRight, headerBottom);
        columnLeft = columnRight;
    }

    for (std::size_t i = 0; i < kLayerNames.size(); ++i)
        makeLabel(this, toQString(kLayerNames[i]), kRowLabelLeft, kRowTops[i],
                  kFullColumnLines[0] - kRowLabelLeft, 375);
}

void SoilTableFrame::paintEvent(QPaintEvent* event) {
    FormFrame::paintEvent(event);

    // The three long column lines start at the frame's top line, or just
    // below the caption where they would cross it; the row lines run from the
    // left to the right side of the frame.
    const QRect caption = captionRect();
    const int right = width() - 2;

    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The column lines end at the frame's bottom border, not past it.
    const int bottom = std::min(px(kTableBottom), outlineBottom());
    for (int x : kFullColumnLines) {
        const int top = px(x) <= caption.right() ? caption.bottom() + 1 : topLineY();
        painter.drawLine(px(x), top, px(x), bottom);
    }
    for (int x : kPressureColumnLines)
        painter.drawLine(px(x), px(kPressureBandTop), px(x), bottom);
    for (int y : kRowLines)
        painter.drawLine(0, px(y), right, px(y));
    for (int y : kHeaderBandLines)
        painter.drawLine(px(kFullColumnLines[2]), px(y), right, px(y));
}

} // namespace settlement::ui
