// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/diagram/stress_diagram_window.h"

#include "presentation/texts/window_texts.h"
#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"
#include "ui/common/form_window.h"
#include "ui/diagram/stress_diagram_painter.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QShortcut>

namespace settlement::ui {

namespace {

// The smallest size the window may be made, in pixels. Like the opening size below, it is first
// cut down to the room the screen has.
constexpr QSize kLeastSize(560, 420);
constexpr QSize kOpeningSize(900, 680);

} // namespace

StressDiagramWindow::StressDiagramWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("StressDiagram"));
    setWindowTitle(toQString(kDiagramCaption));
    setWindowModality(Qt::NonModal);
    setFont(windowFont());
    // Never larger than the screen it opens on.
    const QSize room = roomOnScreen(*this);
    // boundedTo takes the smaller value of each dimension. On a screen with 800×600 of room, the
    // minimum stays 560×420 and the window opens at 800×600 instead of 900×680.
    setMinimumSize(kLeastSize.boundedTo(room));
    resize(kOpeningSize.boundedTo(room));
    // Qt does not erase the background before painting. Both branches of draw cover the whole area
    // themselves: one draws the diagram on a white ground, the other fills white.
    setAttribute(Qt::WA_OpaquePaintEvent);

    copyImage_ = new QAction(toQString(commandText(Command::CopyImage)), this);
    copyImage_->setObjectName(QStringLiteral("copyImage"));
    copyImage_->setShortcut(QKeySequence::Copy);
    // Ctrl+C triggers this action only while this window is active, not from the input window.
    copyImage_->setShortcutContext(Qt::WindowShortcut);
    connect(copyImage_, &QAction::triggered, this, &StressDiagramWindow::copyImage);
    addAction(copyImage_);

    // A window of its own closes with Esc and Ctrl+W.
    for (const QKeySequence& key : closeKeys()) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    // A right click shows the widget's own actions as its menu, so the copy command added above
    // appears there.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QList<QKeySequence> StressDiagramWindow::closeKeys() {
    return {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)};
}

void StressDiagramWindow::setModel(const StressDiagramModel& model) {
    model_ = model;
    // An empty refused_ is what makes draw show the diagram again.
    refused_.clear();
    update();
}

void StressDiagramWindow::showRefused(const QString& text) {
    refused_ = text;
    update();
}

void StressDiagramWindow::draw(QPainter& painter, const QRectF& area) const {
    if (refused_.isEmpty()) {
        drawStressDiagram(painter, area, model_);
        return;
    }
    // No figure of an earlier run stays beside words that it is out of date.
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(font());
    // Keeps a margin of one text line on every side of the refusal words.
    const qreal margin = painter.fontMetrics().height();
    painter.drawText(area.adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, refused_);
}

QImage StressDiagramWindow::image() const {
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels, so a 900×680 window at ratio 2 gives 1800×1360. Setting
    // the ratio lets draw work in the same logical coordinates as on screen.
    QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size())));
    return picture;
}

void StressDiagramWindow::copyImage() {
    QGuiApplication::clipboard()->setImage(image());
}

void StressDiagramWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    draw(painter, QRectF(rect()));
}

} // namespace settlement::ui
