// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/code_method/code_method_dialog.h"

#include "presentation/tables/code_method_table.h"
#include "presentation/texts/window_texts.h"
#include "ui/common/form_controls.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace settlement::ui {

namespace {

QString labelText(const CodeMethodBoxLabel& box) {
    return toQString(codeMethodBoxText(box));
}

QLineEdit* addBox(QFormLayout* form, const QString& label, const std::string& text,
                  const QString& name) {
    auto* box = new QLineEdit(QString::fromStdString(text));
    box->setObjectName(name);
    box->setPlaceholderText(toQString(kCodeMethodBoxHint));
    form->addRow(label, box);
    return box;
}

std::string textOf(const QLineEdit* box) {
    return box->text().toStdString();
}

} // namespace

CodeMethodDialog::CodeMethodDialog(const CodeMethodTexts& texts, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CodeMethodDialog"));
    setWindowTitle(toQString(kCodeMethodDialogTitle));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    fak_ = addBox(form, labelText(kFakLabel), texts.fak, QStringLiteral("fak"));
    psiS_ = addBox(form, labelText(kPsiSLabel), texts.psiS, QStringLiteral("psiS"));
    zn_ = addBox(form, labelText(kZnLabel), texts.zn, QStringLiteral("zn"));
    for (int layer = 1; layer <= kInputLayers; ++layer) {
        const auto i = static_cast<std::size_t>(layer - 1);
        es_[i] = addBox(form, labelText({modulusLabel(layer), kModulusUnit}), texts.es[i],
                        QStringLiteral("Es%1").arg(layer));
    }
    layout->addLayout(form);
    auto* note = new QLabel(toQString(codeMethodDialogNote()));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(toQString(kOkButton));
    buttons->button(QDialogButtonBox::Cancel)->setText(toQString(kCancelButton));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(460);
}

QLineEdit* CodeMethodDialog::modulusBox(int layer) const {
    return es_.at(static_cast<std::size_t>(layer - 1));
}

CodeMethodTexts CodeMethodDialog::texts() const {
    CodeMethodTexts texts;
    texts.fak = textOf(fak_);
    texts.psiS = textOf(psiS_);
    texts.zn = textOf(zn_);
    for (std::size_t i = 0; i < es_.size(); ++i)
        texts.es[i] = textOf(es_[i]);
    return texts;
}

} // namespace settlement::ui
