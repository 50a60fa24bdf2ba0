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
#include <QWidget>

class QAction;

namespace settlement::ui {

class StressDiagramWindow : public QWidget {
    Q_OBJECT

public:
    explicit StressDiagramWindow(QWidget* parent = nullptr);

    void setModel(const StressDiagramModel& model);
    const StressDiagramModel& model() const { return model_; }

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
    StressDiagramModel model_;
    QAction* copyImage_ = nullptr;
};

} // namespace settlement::ui
