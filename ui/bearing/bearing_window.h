// SPDX-License-Identifier: GPL-3.0-or-later
// 计算 → 承载力验算…: a window of its own with the footing's Fk, Mkx and Mky,
// the way fa is found (by fak, §5.2.4, or by φk and ck, §5.2.5) and a table
// of the layers with each one's soil class of Table 5.2.4 and its figures. A
// box whose text reads as another number is marked as the form's boxes are.
// 计算 (F5) shows pk, pkmax and pkmin, fa with its terms, the checks of
// §5.2.1, the soft underlying layers and the picture of the check, drawn by
// the report's painter. The words come from
// presentation/texts/bearing_window_texts.h.
#pragma once

#include "calc/bearing/bearing_input.h"
#include "presentation/report/bearing_picture.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextBrowser;

namespace settlement {
struct Calculation;
}

namespace settlement::ui {

// The picture of the check, painted as the report draws it.
class BearingPictureView : public QWidget {
public:
    explicit BearingPictureView(QWidget* parent = nullptr);
    void show(const std::optional<BearingPicture>& picture);
    const std::optional<BearingPicture>& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<BearingPicture> picture_;
};

class BearingWindow : public QWidget {
    Q_OBJECT
public:
    explicit BearingWindow(QWidget* parent = nullptr);

    // The check's texts, with a row for each of `layers` layers of the ground.
    void setTexts(const BearingTexts& texts, int layers);
    // What the boxes hold, over what was set (the keys the window does not
    // show are kept); asked for as soon as any box is filled.
    BearingTexts texts() const;
    // The figures of a calculation's check, or why it was refused.
    void showCalculation(const Calculation& calculation);

    QLineEdit* fkBox() const { return fk_; }
    QLineEdit* mkxBox() const { return mkx_; }
    QLineEdit* mkyBox() const { return mky_; }
    QComboBox* methodBox() const { return method_; }
    QTableWidget* layerTable() const { return layers_; }
    // The box of a figure column (2 to 10) and the class box (column 1).
    QLineEdit* layerBox(int row, int column) const;
    QComboBox* classBox(int row) const;
    QPushButton* computeButton() const { return compute_; }
    QTextBrowser* figuresView() const { return figures_; }
    QTableWidget* softLayerTable() const { return soft_; }
    BearingPictureView* pictureView() const { return picture_; }

Q_SIGNALS:
    void computeRequested();
    void textsEdited();

private:
    void addLayerRow(int row);
    void showNeededColumns(int row);
    void edited();

    QLineEdit* fk_ = nullptr;
    QLineEdit* mkx_ = nullptr;
    QLineEdit* mky_ = nullptr;
    QComboBox* method_ = nullptr;
    QTableWidget* layers_ = nullptr;
    QPushButton* compute_ = nullptr;
    QTextBrowser* figures_ = nullptr;
    QTableWidget* soft_ = nullptr;
    BearingPictureView* picture_ = nullptr;
    bool filling_ = false; // setTexts at work: no textsEdited
    BearingTexts given_;   // what was set
};

} // namespace settlement::ui
