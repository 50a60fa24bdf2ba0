// SPDX-License-Identifier: GPL-3.0-or-later
// 文件 → 工程信息…: the project, the footing, the people who sign, the basis
// of the calculation and the allowable settlement, for the calculation
// report. One line box per field of presentation/report/project_info.h, and
// one for the soil name of each of the five layers.
#pragma once

#include "presentation/report/project_info.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace settlement::ui {

class ProjectInfoDialog : public QDialog {
    Q_OBJECT

public:
    explicit ProjectInfoDialog(const ProjectInfo& info, QWidget* parent = nullptr);

    // The fields as typed; a basis left as the usual one is kept empty.
    ProjectInfo info() const;
    QLineEdit* box(std::size_t field) const { return boxes_.at(field); }
    // The soil name of layer (0 = 第一层).
    QLineEdit* layerNameBox(std::size_t layer) const { return layerNames_.at(layer); }

private:
    std::array<QLineEdit*, kProjectFields.size()> boxes_{};
    std::array<QLineEdit*, kInputLayers> layerNames_{};
    ProjectInfo given_; // as the dialog was opened with
};

// Shows the dialog over parent; the new information, or none when cancelled.
std::optional<ProjectInfo> editProjectInfo(QWidget* parent, const ProjectInfo& info);

} // namespace settlement::ui
