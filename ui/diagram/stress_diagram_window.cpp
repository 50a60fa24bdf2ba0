// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/diagram/stress_diagram_window.h"

#include "presentation/window_texts.h"
#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"
#include "ui/diagram/stress_diagram_painter.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace settlement::ui {

StressDiagramWindow::StressDiagramWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("StressDiagram"));
    setWindowTitle(toQString(kDiagramCaption));
    setWindowModality(Qt::NonModal);
    setFont(windowFont());
    setMinimumSize(560, 420);
    resize(900, 680);
    setAttribute(Qt::WA_OpaquePaintEvent);

    copyImage_ = new QAction(toQString(commandText(Command::CopyImage)), this);
    copyImage_->setObjectName(QStringLiteral("copyImage"));
    copyImage_->setShortcut(QKeySequence::Copy);
    copyImage_->setShortcutContext(Qt::WindowShortcut);
    connect(copyImage_, &QAction::triggered, this, &StressDiagramWindow::copyImage);
    addAction(copyImage_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void StressDiagramWindow::setModel(const StressDiagramModel& model) {
    model_ = model;
    update();
}

QImage StressDiagramWindow::image() const {
    const qreal ratio = devicePixelRatioF();
    QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    drawStressDiagram(painter, QRectF(QPointF(0, 0), QSizeF(size())), model_);
    return picture;
}

void StressDiagramWindow::copyImage() {
    QGuiApplication::clipboard()->setImage(image());
}

void StressDiagramWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawStressDiagram(painter, QRectF(rect()), model_);
}

} // namespace settlement::ui
