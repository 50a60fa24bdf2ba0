// SPDX-License-Identifier: GPL-3.0-or-later
// A frame of the forms: an etched rectangle with its caption set into the top
// line, as the original forms draw it. Controls inside are placed relative to
// the frame's top-left corner, caption area included.
#pragma once

#include <QGroupBox>

namespace settlement::ui {

class FormFrame : public QGroupBox {
public:
    FormFrame(const QString& caption, QWidget* parent, int left, int top, int width, int height);

protected:
    // Frame y of the top line: the middle of the caption.
    int topLineY() const;
    // Where the caption is drawn, over the top line.
    QRect captionRect() const;
    // Frame y of the bottom border (its dark line).
    int outlineBottom() const;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace settlement::ui
