// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/code_method/code_method_dialog.h"

#include "presentation/tables/code_method_table.h"
#include "presentation/texts/window_texts.h"
#include "ui/common/form_controls.h"

#include "ui/forms/box_marks.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace settlement::ui {

namespace {

// The label's text is whatever codeMethodBoxText makes of the label.
QString labelText(const CodeMethodBoxLabel& box) {
    return toQString(codeMethodBoxText(box));
}

// A box with its hint in grey while empty; a text that reads as another
// number is marked as the input window's boxes are.
QLineEdit* newBox(const std::string& text, const QString& name, std::string_view hint) {
    auto* box = new QLineEdit(QString::fromStdString(text));
    box->setObjectName(name);
    box->setPlaceholderText(toQString(hint));
    QPalette colours = box->palette();
    colours.setColor(QPalette::PlaceholderText, Qt::gray);
    box->setPalette(colours);
    const QString tip = toQString(hint);
    const auto show = [box, tip] { showHowTextReads(box, tip); };
    QObject::connect(box, &QLineEdit::textChanged, box, show);
    box->setToolTip(tip);
    show();
    return box;
}

QLineEdit* addBox(QFormLayout* form, const QString& label, const std::string& text,
                  const QString& name, std::string_view hint = kCodeMethodBoxHint) {
    QLineEdit* box = newBox(text, name, hint);
    form->addRow(label, box);
    return box;
}

// Not trimmed, unlike the bearing window: the text is kept exactly as typed.
std::string textOf(const QLineEdit* box) {
    return box->text().toStdString();
}

} // namespace

CodeMethodDialog::CodeMethodDialog(const CodeMethodTexts& texts, QWidget* parent)
    : QDialog(parent), given_(texts) {
    setObjectName(QStringLiteral("CodeMethodDialog"));
    setWindowTitle(toQString(kCodeMethodDialogTitle));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // fak has its own hint; the other boxes take kCodeMethodBoxHint.
    fak_ = addBox(form, labelText(kFakLabel), texts.fak, QStringLiteral("fak"), kFakBoxHint);
    psiS_ = addBox(form, labelText(kPsiSLabel), texts.psiS, QStringLiteral("psiS"));
    zn_ = addBox(form, labelText(kZnLabel), texts.zn, QStringLiteral("zn"));
    // Layer numbers run from 1; box and check-box index i is layer - 1.
    for (int layer = 1; layer <= kInputLayers; ++layer) {
        const auto i = static_cast<std::size_t>(layer - 1);
        es_[i] = newBox(texts.es[i], QStringLiteral("Es%1").arg(layer), kCodeMethodBoxHint);
        auto* rock = new QCheckBox(toQString(kIncompressibleLabel));
        rock->setObjectName(QStringLiteral("incompressible%1").arg(layer));
        // Only the layer equal to incompressibleFrom is checked, so 0 or a layer above
        // kInputLayers checks none.
        rock->setChecked(texts.incompressibleFrom == layer);
        connect(rock, &QCheckBox::toggled, this,
                [this, layer](bool checked) { markOnly(layer, checked); });
        incompressible_[i] = rock;
        auto* row = new QHBoxLayout;
        row->addWidget(es_[i], 1);
        row->addWidget(rock);
        form->addRow(labelText({modulusLabel(layer), kModulusUnit}), row);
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

// at() throws std::out_of_range for a layer outside 1 to kInputLayers.
QLineEdit* CodeMethodDialog::modulusBox(int layer) const {
    return es_.at(static_cast<std::size_t>(layer - 1));
}

QCheckBox* CodeMethodDialog::incompressibleBox(int layer) const {
    return incompressible_.at(static_cast<std::size_t>(layer - 1));
}

// One layer at most: checking one clears the others; none may be checked.
void CodeMethodDialog::markOnly(int layer, bool checked) {
    // Unchecking does nothing more, so all may end unchecked. The setChecked(false) calls below
    // re-enter markOnly with false and return at once.
    if (!checked)
        return;
    for (int other = 1; other <= kInputLayers; ++other) {
        if (other != layer)
            incompressibleBox(other)->setChecked(false);
    }
}

CodeMethodTexts CodeMethodDialog::texts() const {
    // Es and a rock layer of layers 6 on have no box here: kept as given.
    CodeMethodTexts texts = given_;
    // A rock layer within the dialog's range is reset and then taken from the check boxes. For
    // example, given 3 with none checked gives 0, while given 7 with none checked stays 7.
    if (texts.incompressibleFrom <= kInputLayers)
        texts.incompressibleFrom = 0;
    texts.fak = textOf(fak_);
    texts.psiS = textOf(psiS_);
    texts.zn = textOf(zn_);
    // Should several boxes be checked, the last checked layer wins.
    for (std::size_t i = 0; i < es_.size(); ++i) {
        texts.es[i] = textOf(es_[i]);
        if (incompressible_[i]->isChecked())
            texts.incompressibleFrom = static_cast<int>(i) + 1;
    }
    return texts;
}

} // namespace settlement::ui
