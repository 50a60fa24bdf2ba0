// SPDX-License-Identifier: GPL-3.0-or-later
// The stress diagram in a window of its own ("应力分布图"), opened from the
// context menu of the results list. It is not modal, follows every new
// calculation while it is open and scales with its size; "复制图像" and
// Ctrl+C put its picture on the clipboard.
#pragma once

#include "presentation/diagram/stress_diagram_model.h"

#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QPainter;

namespace settlement::ui {

class StressDiagramWindow : public QWidget {
    Q_OBJECT

public:
    explicit StressDiagramWindow(QWidget* parent = nullptr);

    void setModel(const StressDiagramModel& model);
    const StressDiagramModel& model() const { return model_; }
    // In place of the diagram, the words that the last run was refused
    // (runNotCompletedText), until the next setModel.
    void showRefused(const QString& text);
    // What the window says in place of the diagram; empty while it draws one.
    const QString& refusedText() const { return refused_; }

    // The picture as drawn at the window's present size.
    QImage image() const;

    QAction* copyImageAction() const { return copyImage_; }
    // The keys that close the window: Esc and Ctrl+W.
    static QList<QKeySequence> closeKeys();

public Q_SLOTS:
    void copyImage();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Draws the diagram, or the refusal, into area.
    void draw(QPainter& painter, const QRectF& area) const;

    StressDiagramModel model_;
    QString refused_;
    QAction* copyImage_ = nullptr;
};

} // namespace settlement::ui
