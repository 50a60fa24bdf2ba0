// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/project/project_info_dialog.h"

#include "presentation/texts/composed_texts.h"
#include "presentation/texts/number_patterns.h"
#include "presentation/texts/window_texts.h"
#include "ui/common/form_controls.h"
#include "ui/forms/box_marks.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace settlement::ui {

// Shows one line box per project field and one per form layer's soil name, filled from the given
// ProjectInfo, and reads them back into a ProjectInfo on request. The constructor builds the boxes
// in the order of kProjectFields and of the layers, storing each pointer at the same index so that
// info() can pair them up again, while given_ keeps what the boxes cannot show. The
// allowable-settlement box is recoloured as its text changes. editProjectInfo runs the dialog
// modally and returns its info only on OK.
ProjectInfoDialog::ProjectInfoDialog(const ProjectInfo& info, QWidget* parent)
    : QDialog(parent), given_(info) {
    setWindowTitle(toQString(kProjectInfoTitle));
    setObjectName(QStringLiteral("projectInfo"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    for (std::size_t i = 0; i < kProjectFields.size(); ++i) {
        const ProjectField& field = kProjectFields[i];
        auto* box = new QLineEdit(this);
        box->setObjectName(toQString(std::string(field.key)));
        box->setText(
            toQString(field.field == &ProjectInfo::basis ? basisText(info) : info.*field.field));
        box->setMinimumWidth(field.field == &ProjectInfo::basis ? 420 : 260);
        if (field.field == &ProjectInfo::allowableSettlement) {
            box->setPlaceholderText(toQString(kNoComparisonHint));
            // Marked as the input boxes are when its text is read otherwise
            // (a unit, mm or cm, after the number is read as meant).
            const auto mark = [box](const QString& text) {
                const AllowableReading reading = readAllowableSettlement(text.toStdString());
                QPalette colours = QPalette();
                if (reading.readOtherwise && !text.trimmed().isEmpty())
                    colours.setColor(QPalette::Base, kMarkedBoxColour);
                box->setPalette(colours);
                box->setToolTip(reading.readOtherwise && !text.trimmed().isEmpty()
                                    ? toQString(allowableReadingTip(reading.mm))
                                    : QString());
            };
            connect(box, &QLineEdit::textChanged, box, mark);
            // Run once by hand so that text opened from the file is marked before the user types.
            mark(box->text());
        }
        form->addRow(toQString(fieldLabel(field.label)), box);
        boxes_[i] = box;
    }
    // The soil of each layer, for the soil table, the sketch and the diagram.
    for (std::size_t layer = 0; layer < layerNames_.size(); ++layer) {
        // Only the form's layers get a box; layerNames_ has kInputLayers entries.
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("layerName%1").arg(layer + 1));
        box->setText(toQString(info.layerNames[layer]));
        box->setPlaceholderText(toQString(kLayerNameHint));
        box->setMinimumWidth(260);
        form->addRow(toQString(fieldLabel(layerNameLabel(kLayerNames[layer]))), box);
        layerNames_[layer] = box;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(toQString(kOkButton));
    buttons->button(QDialogButtonBox::Cancel)->setText(toQString(kCancelButton));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ProjectInfo ProjectInfoDialog::info() const {
    ProjectInfo info = given_; // the names of layers 6 on have no box here
    for (std::size_t i = 0; i < kProjectFields.size(); ++i)
        info.*kProjectFields[i].field = boxes_[i]->text().toStdString();
    for (std::size_t layer = 0; layer < layerNames_.size(); ++layer)
        info.layerNames[layer] = layerNames_[layer]->text().toStdString();
    // The usual basis needs no place in the file.
    if (info.basis == kDefaultBasis)
        info.basis.clear();
    return info;
}

std::optional<ProjectInfo> editProjectInfo(QWidget* parent, const ProjectInfo& info) {
    ProjectInfoDialog dialog(info, parent);
    // Cancel or closing gives nullopt, so the caller leaves the project information as it was.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.info();
}

} // namespace settlement::ui
