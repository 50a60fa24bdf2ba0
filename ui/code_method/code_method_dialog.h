// SPDX-License-Identifier: GPL-3.0-or-later
// 规范法参数…: the code method's boxes (fak, ψs, zn and Es of the five
// layers), each empty by default, meaning "from the method". The texts are
// kept as typed and read like the form's boxes when the calculation runs.
#pragma once

#include "calc/code_method/code_method_input.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;

namespace settlement::ui {

class CodeMethodDialog : public QDialog {
    Q_OBJECT

public:
    CodeMethodDialog(const CodeMethodTexts& texts, QWidget* parent = nullptr);

    CodeMethodTexts texts() const;

    QLineEdit* fakBox() const { return fak_; }
    QLineEdit* psiSBox() const { return psiS_; }
    QLineEdit* znBox() const { return zn_; }
    // Es of layer 1 to 5.
    QLineEdit* modulusBox(int layer) const;
    // The layer marked rock or hard, 1 to 5; at most one is checked.
    QCheckBox* incompressibleBox(int layer) const;

private:
    void markOnly(int layer, bool checked);

    QLineEdit* fak_ = nullptr;
    QLineEdit* psiS_ = nullptr;
    QLineEdit* zn_ = nullptr;
    CodeMethodTexts given_; // as the dialog was opened with
    std::array<QLineEdit*, kInputLayers> es_{};
    std::array<QCheckBox*, kInputLayers> incompressible_{};
};

} // namespace settlement::ui
