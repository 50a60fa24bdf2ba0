// SPDX-License-Identifier: GPL-3.0-or-later
// 计算 → 基础平面…: a window of its own with the table of footings (名称, x,
// y, l, b, F), the options of the Table 5.3.4 check, the plan drawn to scale
// (footings as labelled rectangles, checked pairs as lines, green within the
// limit, red beyond it), the results of every footing by both methods and the
// pairs' checks. Selecting a footing in the results opens its full table.
// The words come from presentation/texts/plan_window_texts.h.
#pragma once

#include "presentation/calculation/plan_calculation.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;
class QTimer;

namespace settlement::ui {

// The plan to scale.
class PlanDrawing : public QWidget {
public:
    explicit PlanDrawing(QWidget* parent = nullptr);
    // The footings as typed (before a calculation) and the calculation, if any.
    void show(const PlanTexts& plan, const PlanCalculation* calculation);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlanTexts plan_;
    std::optional<PlanCalculation> calculation_;
};

class PlanWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlanWindow(QWidget* parent = nullptr);
    ~PlanWindow() override;

    // The plan in the table and the options.
    void setPlan(PlanTexts plan);
    PlanTexts plan() const;
    // The figures of a calculation of the plan (or its refusal).
    void showCalculation(const PlanCalculation& calculation);
    // Computes the plan off the window's thread (the calculation is pure),
    // a progress bar shown once it takes more than half a second; then shows
    // its figures and hands them to done. False, and nothing started, while a
    // calculation is on.
    bool startCalculation(std::function<PlanCalculation()> work,
                          std::function<void(const PlanCalculation&)> done);
    bool isComputing() const { return running_ != nullptr; }
    // The first footing cell whose text reads otherwise, made current.
    void selectFirstMisreadCell();

    QTableWidget* footingTable() const { return footings_; }
    QTableWidget* resultsTable() const { return results_; }
    QTableWidget* pairsTable() const { return pairs_; }
    QPushButton* computeButton() const { return compute_; }
    QLabel* verdictLabel() const { return verdict_; }
    PlanDrawing* drawing() const { return drawing_; }
    QLabel* countLabel() const { return count_; }
    QLabel* bayHintLabel() const { return bayHint_; }
    QLabel* bearingLayerLabel() const { return bearingClass_; }
    QProgressBar* progressBar() const { return progress_; }
    // The full results of footing row (from 0) of the last calculation, in a
    // window of their own; null before.
    QWidget* openFootingDetails(int row);

Q_SIGNALS:
    void computeRequested();
    void planEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* footings_ = nullptr;
    QComboBox* structure_ = nullptr;
    QComboBox* compressibility_ = nullptr;
    QLineEdit* height_ = nullptr;
    QLineEdit* bay_ = nullptr;
    QLineEdit* pairList_ = nullptr;
    QPushButton* compute_ = nullptr;
    PlanDrawing* drawing_ = nullptr;
    QTableWidget* results_ = nullptr;
    QTableWidget* pairs_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* bayHint_ = nullptr;
    QLabel* heightHint_ = nullptr;
    QLabel* bearingClass_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer* progressDelay_ = nullptr;
    QThread* running_ = nullptr; // the calculation under way
    std::optional<PlanCalculation> last_;
    std::unique_ptr<QWidget> details_;
    bool filling_ = false; // setPlan at work: no planEdited

    void addRow(const PlanFootingTexts& footing);
    void addRowAndEdit();
    void pasteRows();
    void copyRows() const;
    void markMisreadCells();
    void showHints();
    void fitColumns() const;
    void copyRow();
    void deleteRow();
    void redraw();
    void forgetCalculation();
};

} // namespace settlement::ui
