// SPDX-License-Identifier: GPL-3.0-or-later
// 文件 → 工程信息…: the project, the footing, the people who sign, the basis
// of the calculation and the allowable settlement, for the calculation
// report. One line box per field of presentation/report/project_info.h.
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

private:
    std::array<QLineEdit*, kProjectFields.size()> boxes_{};
};

// Shows the dialog over parent; the new information, or none when cancelled.
std::optional<ProjectInfo> editProjectInfo(QWidget* parent, const ProjectInfo& info);

} // namespace settlement::ui
