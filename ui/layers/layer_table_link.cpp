// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layers/layer_table_link.h"

#include "calc/input_boxes.h"
#include "presentation/texts/layer_table_texts.h"
#include "ui/common/form_controls.h"
#include "ui/forms/input_window.h"
#include "ui/layers/layer_table_window.h"
#include "ui/project/project.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace settlement::ui {

LayerTableLink::LayerTableLink(InputWindow& input, Project& project)
    : input_(input), project_(project) {
    command_ = input.calculationMenu()->addAction(toQString(kLayerTableCommand));
    command_->setObjectName(QStringLiteral("layerTableCommand"));
    connect(command_, &QAction::triggered, this, &LayerTableLink::show);
    // The form's soil table is the frame of layer 1's thickness box (the
    // frame classes have no meta-object of their own to find them by).
    if (QLineEdit* thickness = input.box(kLayerBoxes[0].thickness)) {
        QWidget* soil = thickness->parentWidget();
        soil->setContextMenuPolicy(Qt::ActionsContextMenu);
        soil->addAction(command_);
    }
    connect(&input, &InputWindow::boxesChanged, this, &LayerTableLink::formChanged);
    // A file opened or a new calculation: the deeper layers change too.
    connect(&project, &Project::captionChanged, this, &LayerTableLink::formChanged);
}

LayerTableLink::~LayerTableLink() = default;

std::vector<LayerRow> LayerTableLink::rows() const {
    return layerRowsOf(project_.inputTexts(), project_.info().layerNames,
                       input_.codeMethodTexts().es);
}

void LayerTableLink::show() {
    if (!window_) {
        window_ = std::make_unique<LayerTableWindow>();
        connect(window_.get(), &LayerTableWindow::rowsEdited, this, &LayerTableLink::tableEdited);
    }
    window_->setRows(rows());
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void LayerTableLink::formChanged() {
    if (window_ && !writing_)
        window_->setRows(rows());
}

void LayerTableLink::tableEdited() {
    InputTexts input = project_.inputTexts();
    ProjectInfo info = project_.info();
    CodeMethodTexts codeMethod = input_.codeMethodTexts();
    applyLayerRows(window_->rows(), input, info.layerNames, codeMethod.es);
    writing_ = true;
    if (codeMethod.incompressibleFrom > input.layerCount())
        codeMethod.incompressibleFrom = 0;
    if (codeMethod != input_.codeMethodTexts())
        input_.setCodeMethodTexts(codeMethod);
    if (info != project_.info())
        project_.setInfo(info);
    project_.setLayers(input);
    writing_ = false;
    // The ground keeps at least the form's five layers: a row deleted among
    // them comes back empty at the fifth.
    window_->setRows(rows());
}

} // namespace settlement::ui
