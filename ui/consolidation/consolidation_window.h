// SPDX-License-Identifier: GPL-3.0-or-later
// 计算 → 沉降与时间…: a window of its own with each layer's cv or k and 排水条件,
// the times and degrees asked for; 计算 shows the report's section of the
// calculation (per method the layers as used, the table at the times and the
// times of the degrees) and the s–t curve of both methods, drawn from
// presentation/diagram/settlement_time_layout.h, on a linear time axis or,
// toggled, a log one. The words come from
// presentation/texts/consolidation_window_texts.h.
#pragma once

#include "calc/consolidation/consolidation_input.h"
#include "calc/consolidation/consolidation_result.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTextBrowser;

namespace settlement {
struct Calculation;
}

namespace settlement::ui {

// Both methods' settlement over time, painted from its layout.
class SettlementTimeCurve : public QWidget {
public:
    explicit SettlementTimeCurve(QWidget* parent = nullptr);
    void show(const std::optional<ConsolidationResult>& result);
    void setLogAxis(bool log);
    bool logAxis() const { return log_; }
    const std::optional<ConsolidationResult>& result() const { return result_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<ConsolidationResult> result_;
    bool log_ = false;
};

class ConsolidationWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConsolidationWindow(QWidget* parent = nullptr);

    // The inputs in the table and the boxes; none when all are blank.
    void setTexts(const std::optional<ConsolidationTexts>& texts);
    std::optional<ConsolidationTexts> texts() const;
    // The section of a calculation and its curve.
    void showCalculation(const Calculation& calculation);

    QTableWidget* layerTable() const { return layers_; }
    // Whether the cell of a number (cv, k, u0) is marked: its text is read
    // only in part ("2.5m" reads 2.5), as the input window marks a box.
    bool isMarked(int row, int column) const;
    QLineEdit* timesBox() const { return times_; }
    QLineEdit* degreesBox() const { return degrees_; }
    QPushButton* computeButton() const { return compute_; }
    QCheckBox* logAxisBox() const { return logAxis_; }
    QTextBrowser* resultsView() const { return results_; }
    SettlementTimeCurve* curve() const { return curve_; }

Q_SIGNALS:
    void computeRequested();
    void textsEdited();

private:
    QTableWidget* layers_ = nullptr;
    QLineEdit* times_ = nullptr;
    QLineEdit* degrees_ = nullptr;
    QPushButton* compute_ = nullptr;
    QCheckBox* logAxis_ = nullptr;
    QTextBrowser* results_ = nullptr;
    SettlementTimeCurve* curve_ = nullptr;
    bool filling_ = false; // setTexts at work: no textsEdited
    // The entries of layers beyond the table's rows, kept as the file has them.
    std::vector<ConsolidationLayerTexts> beyondRows_;

    void markCell(QTableWidgetItem* item) const;
};

} // namespace settlement::ui
