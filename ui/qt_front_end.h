// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop front end of the calculation: the input window and the results
// window, wired to the driver. Compute runs computeSettlement over this
// object, which the driver uses to read the boxes, switch the windows, show
// its messages and fill the results window.
#pragma once

#include "calc/compute_settlement.h"
#include "calc/front_end.h"
#include "presentation/calculation_report.h"
#include "presentation/stress_diagram_model.h"
#include "ui/project/project.h"

#include <QObject>

#include <memory>
#include <optional>

namespace settlement::ui {

class InputWindow;
class ResultsWindow;
class StressDiagramWindow;

class QtFrontEnd : public QObject, public SettlementFrontEnd {
    Q_OBJECT

public:
    // prompts: the dialogs of the file commands; null for Qt's own.
    explicit QtFrontEnd(std::unique_ptr<ProjectPrompts> prompts = nullptr,
                        QObject* parent = nullptr);
    ~QtFrontEnd() override;

    // Shows the input window: the start of the program.
    void start();

    InputWindow* inputWindow() const { return input_.get(); }
    // The calculation as a file: the file commands of both windows.
    Project& project() const { return *project_; }
    // Null until the first Compute shows it.
    ResultsWindow* resultsWindow() const { return results_.get(); }
    // The report of the last completed calculation as a report command would
    // give it now, under the calculation file's present name (none before
    // the first calculation).
    std::optional<CalculationReport> lastReport() const;
    // Null until the stress diagram is first asked for.
    StressDiagramWindow* stressDiagramWindow() const { return diagram_.get(); }

    // SettlementFrontEnd
    std::string boxText(int box) const override;
    void showMessage(std::string_view text) override;
    void showResultsWindow() override;
    void addBaseRow(const BaseRow& row) override;
    void showTotal(Stored totalSettlement) override;
    void addPointRow(const PointRow& row) override;

public Q_SLOTS:
    // Compute: one run of the driver.
    void compute();
    // Back: results hidden, input window shown, then every row removed.
    void back();
    // Opens the stress diagram of the last completed calculation, or brings
    // it to the front; it then follows every completed calculation.
    void showStressDiagram();
    // Exit in either window, 退出 or the close box of the input window: ends
    // the program unless the user keeps unsaved changes.
    void requestExit();

Q_SIGNALS:
    // The program ends now; main connects this to the end of the event loop.
    void exitRequested();

private:
    ResultsWindow& results();
    // The window the user is looking at: the results once a run has switched
    // to them, the input window before.
    QWidget* windowInFront() const;

    std::unique_ptr<InputWindow> input_;
    std::unique_ptr<Project> project_;
    std::unique_ptr<ResultsWindow> results_;
    std::unique_ptr<StressDiagramWindow> diagram_;
    // What the diagram draws: the last calculation that filled the results
    // window. A refused calculation shows nothing and changes nothing.
    std::optional<StressDiagramModel> lastDiagram_;
    // The last calculation that filled the results window, with the boxes as
    // they were typed, for its report. The report itself is made when it is
    // asked for, so that it names the file as it is called then.
    struct ShownRun {
        BoxTexts boxes;
        HeadlessRun run;
    };
    std::optional<ShownRun> lastRun_;
    // The messages and row texts of the run going on, as they are shown.
    std::vector<std::string> runMessages_;
    std::vector<RowTexts> runRows_;
};

} // namespace settlement::ui
