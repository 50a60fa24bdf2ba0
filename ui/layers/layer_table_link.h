// SPDX-License-Identifier: GPL-3.0-or-later
// The 土层表 beside the input window: the command in 计算 and in the context
// menu of the form's soil table opens it; the form's five rows show layers
// 1 to 5 of its rows and the two stay in step both ways. A row's name is the
// project's layer name and its given Es the code method's, as the file keeps
// them; the layers below the fifth are the project's.
#pragma once

#include "presentation/tables/layer_table.h"

#include <QObject>

#include <memory>

class QAction;

namespace settlement::ui {

class InputWindow;
class LayerTableWindow;
class Project;

class LayerTableLink : public QObject {
    Q_OBJECT
public:
    LayerTableLink(InputWindow& input, Project& project);
    ~LayerTableLink() override;

    // 计算 → 土层表… (also in the soil table's context menu).
    QAction* command() const { return command_; }
    // Null until first opened.
    LayerTableWindow* window() const { return window_.get(); }
    // The rows of the calculation as the form and the project hold them.
    std::vector<LayerRow> rows() const;

public Q_SLOTS:
    void show();

private:
    void formChanged();
    void tableEdited();

    InputWindow& input_;
    Project& project_;
    QAction* command_ = nullptr;
    std::unique_ptr<LayerTableWindow> window_;
    bool writing_ = false; // the table's rows going to the form
};

} // namespace settlement::ui
