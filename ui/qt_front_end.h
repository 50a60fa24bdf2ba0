// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop front end of the calculation: the input window and the results
// window, wired to the calculation. Compute makes one calculation of the
// boxes and replays it here step by step: the windows switched, the messages
// shown and the results window filled with the texts it made.
#pragma once

#include "presentation/calculation/calculation.h"
#include "presentation/calculation/plan_calculation.h"
#include "presentation/diagram/stress_diagram_model.h"
#include "presentation/report/calculation_report.h"
#include "ui/project/project.h"

#include <QObject>

#include <memory>
#include <optional>

namespace settlement::ui {

class BearingWindow;
class CodeMethodWindow;
class PlanWindow;
class ConsolidationWindow;
class LayerTableLink;
class InputWindow;
class ResultsWindow;
class StressDiagramWindow;

class QtFrontEnd : public QObject, public RunDisplay {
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
    // Null until 计算 → 基础平面… first asks for it.
    PlanWindow* planWindow() const { return plan_.get(); }
    ConsolidationWindow* consolidationWindow() const { return consolidation_.get(); }
    LayerTableLink& layerTable() const { return *layers_; }
    // Null until 计算 → 承载力验算… first asks for it.
    BearingWindow* bearingWindow() const { return bearing_.get(); }
    // Null until 查看 → 规范法 first asks for it.
    CodeMethodWindow* codeMethodWindow() const { return codeMethod_.get(); }

    // RunDisplay
    void showMessage(std::string_view text) override;
    void showOutOfRange(const OutOfRangeRead& where) override;
    void showResultsWindow() override;
    void showRow(int point, const RowTexts& texts,
                 const std::vector<SuspectCell>& suspect) override;
    void showTotal(const std::string& totalText) override;

public Q_SLOTS:
    // Compute: one calculation, shown as it ran.
    void compute();
    // Back: results hidden, input window shown, then every row removed.
    void back();
    // Opens the stress diagram of the last completed calculation, or brings
    // it to the front; it then follows every completed calculation.
    void showStressDiagram();
    // 查看 → 规范法: the code method of the last completed calculation in its
    // own window, which then follows every completed calculation.
    void showCodeMethod();
    // 计算 → 规范法参数…: the code method's boxes in a dialog.
    void editCodeMethodInputs();
    // 计算 → 基础平面…: the footing plan's window; a new plan starts with the
    // form's footing as its first row.
    void showFootingPlan();
    // 计算 in the 基础平面 window: every footing by both methods with its
    // neighbours, on the form's soil and code-method inputs.
    void computePlan();
    // 计算 → 沉降与时间…: settlement over time in its own window, its inputs
    // kept with the calculation's; its 计算 computes the form with them.
    void showSettlementOverTime();
    void computeSettlementOverTime();
    // 计算 → 承载力验算…: the bearing-capacity check in its own window, its
    // inputs kept with the calculation's; its 计算 (F5) computes the form
    // with them.
    void showBearingCheck();
    void computeBearingCheck();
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
    std::unique_ptr<CodeMethodWindow> codeMethod_;
    std::unique_ptr<PlanWindow> plan_;
    std::unique_ptr<ConsolidationWindow> consolidation_;
    // 计算 → 土层表… and its window, in step with the form.
    std::unique_ptr<LayerTableLink> layers_;
    std::unique_ptr<BearingWindow> bearing_;
    // The last calculation of the plan, for the report.
    std::optional<PlanCalculation> lastPlan_;
    // What the diagram draws: the last calculation that filled the results
    // window. A refused calculation shows nothing and changes nothing.
    std::optional<StressDiagramModel> lastDiagram_;
    // The last calculation that filled the results window: the code method's
    // window shows it, and its report is made from it when asked for, so
    // that it names the file and the project as they are then.
    std::optional<Calculation> lastRun_;
    // The out-of-range messages of the run going on, and whether the user
    // chose to see no more of them in this run.
    int outOfRangeMessages_ = 0;
    bool skipOutOfRange_ = false;
    // Whether Compute still asks about boxes that read as another number
    // (until the user says not to, for as long as the program runs).
    bool askAboutInputNotes_ = true;
    // Whether boxes that read as another number may be computed: false stops
    // the run and puts the user back into the first of them.
    bool inputNotesAccepted(const std::vector<InputNote>& notes);
    // After a refused run: the open diagram and code method's windows say
    // so in place of the figures of the run before.
    void showRefusalInOpenWindows(const std::string& refusal);
    // The code method's window, opened if need be, showing view.
    void openCodeMethodWindow(const CodeMethodView& view);
    void raiseCodeMethodWindow();
};

} // namespace settlement::ui
