// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_front_end.h"

#include "ui/bearing/bearing_window.h"
#include "ui/consolidation/consolidation_window.h"
#include "ui/layers/layer_table_link.h"

#include "presentation/calculation/input_notes.h"
#include "presentation/calculation/out_of_range_note.h"
#include "presentation/calculation/plan_input_notes.h"
#include "presentation/texts/bearing_window_texts.h"
#include "ui/code_method/code_method_dialog.h"
#include "ui/code_method/code_method_window.h"
#include "ui/common/form_controls.h"
#include "ui/common/message_box.h"
#include "ui/diagram/stress_diagram_window.h"
#include "ui/forms/input_window.h"
#include "ui/help/help_dialogs.h"
#include "ui/plan/plan_window.h"
#include "ui/project/project.h"
#include "ui/project/project_info_dialog.h"
#include "ui/report/report_commands.h"
#include "ui/results/results_window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidget>

namespace settlement::ui {

// Wires the input window, the Project and the child windows into one front end. The input window
// and Project are made here; the results, code-method, stress-diagram, plan, consolidation and
// bearing windows are created on first use and then kept. compute reads the project's input texts,
// asks about misread values, replays the run through this object and keeps a finished run in
// lastRun_ for the report, the diagram and the code-method window. Edits in the child windows are
// written back to the input window or to Project, and the boxesChanged and bearingTextsReplaced
// signals push a newly opened calculation's texts into the windows already open.
QtFrontEnd::QtFrontEnd(std::unique_ptr<ProjectPrompts> prompts, QObject* parent)
    : QObject(parent), input_(std::make_unique<InputWindow>()),
      project_(std::make_unique<Project>(*input_, prompts ? std::move(prompts) : dialogPrompts())) {
    InputWindow* input = input_.get();
    Project* project = project_.get();
    connect(input, &InputWindow::computeRequested, this, &QtFrontEnd::compute);
    connect(input, &InputWindow::exitRequested, this, &QtFrontEnd::requestExit);
    connect(input, &InputWindow::fileDropped, project, &Project::openFile);
    connect(input->newAction(), &QAction::triggered, project, &Project::newCalculation);
    connect(input->openAction(), &QAction::triggered, project, &Project::openWithDialog);
    connect(input->saveAction(), &QAction::triggered, project, [project] { project->save(); });
    connect(input->saveAsAction(), &QAction::triggered, project, [project] { project->saveAs(); });
    connect(input->projectInfoAction(), &QAction::triggered, project, [input, project] {
        if (const auto info = editProjectInfo(input, project->info()))
            project->setInfo(*info);
    });
    connect(input->helpAction(), &QAction::triggered, input, [input] { showUserGuide(input); });
    connect(input->aboutAction(), &QAction::triggered, input, [input] { showAbout(input); });
    connect(input->codeMethodAction(), &QAction::triggered, this,
            &QtFrontEnd::editCodeMethodInputs);
    connect(input->footingPlanAction(), &QAction::triggered, this, &QtFrontEnd::showFootingPlan);
    connect(input->settlementOverTimeAction(), &QAction::triggered, this,
            &QtFrontEnd::showSettlementOverTime);
    layers_ = std::make_unique<LayerTableLink>(*input, *project);
    // 计算 → 承载力验算…, after the menu's other windows.
    if (auto* menu = input->findChild<QMenu*>(QStringLiteral("calculationMenu"))) {
        QAction* bearing = menu->addAction(toQString(kBearingCommand));
        bearing->setObjectName(QStringLiteral("bearingCheck"));
        connect(bearing, &QAction::triggered, this, &QtFrontEnd::showBearingCheck);
    }
}

QtFrontEnd::~QtFrontEnd() = default;

void QtFrontEnd::start() {
    // Fitted before show, so the window first appears at its fitted size.
    input_->fitToScreen();
    input_->show();
}

void QtFrontEnd::showMessage(std::string_view text) {
    // Messages go over whichever window is in front, so an error during a run appears over the
    // results.
    showErrorMessage(windowInFront(), toQString(text));
}

void QtFrontEnd::showOutOfRange(const OutOfRangeRead& where) {
    // The calculation keeps the message as settlement-cli writes it; the
    // window says where, and from the second message on lets the rest go.
    ++outOfRangeMessages_;
    // The count goes on while messages are skipped, but no box is shown until compute resets both
    // fields.
    if (skipOutOfRange_)
        return;
    // The skip choice is offered only from the second message on, e.g. the first out-of-range read
    // shows a plain error and the second adds the option; choosing it sets skipOutOfRange_ for the
    // rest of the run.
    const QString skip = outOfRangeMessages_ >= 2 ? toQString(kSkipRestOfRun) : QString();
    skipOutOfRange_ = showErrorMessage(windowInFront(), toQString(outOfRangeMessage(where)), skip);
}

QWidget* QtFrontEnd::windowInFront() const {
    // The results window counts only while visible; after back() it is hidden and the input window
    // is chosen.
    if (results_ && results_->isVisible())
        return results_.get();
    return input_.get();
}

ResultsWindow& QtFrontEnd::results() {
    // Created the first time a run needs it, then only hidden and shown.
    if (!results_) {
        results_ = std::make_unique<ResultsWindow>();
        connect(results_.get(), &ResultsWindow::backRequested, this, &QtFrontEnd::back);
        connect(results_.get(), &ResultsWindow::exitRequested, this, &QtFrontEnd::requestExit);
        ResultsWindow* window = results_.get();
        connect(window->saveAsAction(), &QAction::triggered, project_.get(),
                [this, window] { project_->saveAs(window); });
        connect(window->exportReportAction(), &QAction::triggered, this, [this, window] {
            // Each report command does nothing until a run has completed, since lastReport() is
            // empty before then.
            if (const auto report = lastReport())
                exportReport(window, project_->prompts(), *report, project_->filePath());
        });
        connect(window->exportWordReportAction(), &QAction::triggered, this, [this, window] {
            if (const auto report = lastReport())
                exportWordReport(window, project_->prompts(), *report, project_->filePath());
        });
        connect(window->exportEditableReportAction(), &QAction::triggered, this, [this, window] {
            if (const auto report = lastReport())
                exportEditableReport(window, project_->prompts(), *report, project_->filePath());
        });
        connect(window->previewReportAction(), &QAction::triggered, this, [this, window] {
            if (const auto report = lastReport())
                previewReport(window, *report);
        });
        connect(window->printReportAction(), &QAction::triggered, this, [this, window] {
            if (const auto report = lastReport())
                printReport(window, *report);
        });
        connect(results_.get(), &ResultsWindow::stressDiagramRequested, this,
                &QtFrontEnd::showStressDiagram);
        connect(window->codeMethodAction(), &QAction::triggered, this, &QtFrontEnd::showCodeMethod);
        connect(window->saveAction(), &QAction::triggered, project_.get(),
                [this, window] { project_->save(window); });
        // Sized once, at creation, to its remembered size.
        window->fitToScreen(window->rememberedSize());
    }
    return *results_;
}

void QtFrontEnd::showResultsWindow() {
    ResultsWindow& window = results();
    // startRun comes before show, so the window opens ready for the new run's rows.
    window.startRun();
    input_->hide();
    window.show();
    window.raise();
    window.activateWindow();
}

void QtFrontEnd::showRow(int point, const RowTexts& texts,
                         const std::vector<SuspectCell>& suspect) {
    // Point j goes to row j, so the rows stand in the order of the points.
    results().insertRow(point, texts);
    // The suspect cells are marked on the row just inserted for this point.
    results().markSuspectCells(point, suspect);
}

void QtFrontEnd::showTotal(const std::string& totalText) {
    results().setTotalText(toQString(totalText));
}

bool QtFrontEnd::inputNotesAccepted(const std::vector<InputNote>& notes) {
    // With no notes, or when the user turned the question off in an earlier run, the run goes on
    // without asking.
    if (notes.empty() || !askAboutInputNotes_)
        return true;
    const InputNotesAnswer answer =
        askAboutInputNotes(input_.get(), toQString(inputNotesQuestion(notes)));
    // The answer's askAgain decides whether later runs ask again.
    askAboutInputNotes_ = answer.askAgain;
    // On a stop, focus goes to the first note's box only when its number lies in 1 to kInputBoxes;
    // box 0 and out-of-range numbers move no focus.
    if (!answer.goOn && notes.front().box > 0 && notes.front().box <= kInputBoxes) {
        QLineEdit* first = input_->box(notes.front().box);
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
    }
    return answer.goOn;
}

void QtFrontEnd::compute() {
    // A refusal is shown over the input window, which stays as it was; a
    // completed run fills the results window, and the stress diagram and the
    // code method's window, once opened, and the report now show that run.
    Calculation run =
        calculate({project_->inputTexts(), input_->codeMethodTexts(), project_->info(),
                   project_->bearingTexts(), input_->consolidationTexts()});
    // A declined question returns before the counters are reset or anything is replayed, so the
    // windows are left untouched.
    if (!inputNotesAccepted(run.inputNotes))
        return;
    // Reset per run, so each run's first out-of-range message is a plain one.
    outOfRangeMessages_ = 0;
    skipOutOfRange_ = false;
    replay(run, *this);
    if (run.refused) {
        // lastRun_ is not replaced on a refusal, so it still holds the last completed run.
        showRefusalInOpenWindows(run.refusal);
        // The code method needs no sublayers: a run refused only for them
        // still has its figures, shown in their own window.
        if (run.codeMethodComputed && !run.codeMethodTexts.blank())
            openCodeMethodWindow(run.codeMethodView);
        return;
    }
    // The total note and the misread inputs reach the results window only for a completed run.
    results().setTotalNote(toQString(run.totalNote));
    results().setMisreadInputs(run.misreadLines);
    // The diagram model is kept even with no diagram window open, so showStressDiagram can build
    // one later.
    lastDiagram_ = stressDiagramModel(run.records);
    if (diagram_)
        diagram_->setModel(*lastDiagram_);
    if (codeMethod_)
        codeMethod_->setView(run.codeMethodView);
    // Moved last, after every use of run above.
    lastRun_ = std::move(run);
}

std::optional<CalculationReport> QtFrontEnd::lastReport() const {
    if (!lastRun_)
        return std::nullopt;
    // The project information as it is now, like the file's name.
    Calculation shown = *lastRun_;
    shown.project = project_->info();
    // A plan computed in the 基础平面 window on the same soil adds section 九,
    // while the plan is still the calculation's.
    const bool planCurrent = lastPlan_ && input_->planTexts() == lastPlan_->texts &&
                             project_->inputTexts() == lastPlan_->input;
    return reportOf(shown, project_->filePath(), false, planCurrent ? &*lastPlan_ : nullptr,
                    input_->everyFootingTablesAction()->isChecked());
}

void QtFrontEnd::showRefusalInOpenWindows(const std::string& refusal) {
    // The diagram and the code method's window never go on showing an
    // earlier run's figures as if they were this one's.
    const QString text = toQString(runNotCompletedText(refusal));
    if (diagram_)
        diagram_->showRefused(text);
    if (codeMethod_)
        codeMethod_->showRefused(text);
}

void QtFrontEnd::showCodeMethod() {
    // Before any completed run there is nothing to show.
    if (!lastRun_)
        return;
    if (!codeMethod_) {
        codeMethod_ = std::make_unique<CodeMethodWindow>();
        // A window made here starts with the last run; once it exists, compute keeps its view
        // current.
        codeMethod_->setView(lastRun_->codeMethodView);
    }
    raiseCodeMethodWindow();
}

// Used after a refused run, when lastRun_ may be older, so the view is passed in.
void QtFrontEnd::openCodeMethodWindow(const CodeMethodView& view) {
    if (!codeMethod_)
        codeMethod_ = std::make_unique<CodeMethodWindow>();
    codeMethod_->setView(view);
    raiseCodeMethodWindow();
}

void QtFrontEnd::raiseCodeMethodWindow() {
    codeMethod_->show();
    codeMethod_->raise();
    codeMethod_->activateWindow();
}

void QtFrontEnd::editCodeMethodInputs() {
    // The dialog edits a copy; only OK writes the texts back to the input window.
    CodeMethodDialog dialog(input_->codeMethodTexts(), input_.get());
    if (dialog.exec() == QDialog::Accepted)
        input_->setCodeMethodTexts(dialog.texts());
}

void QtFrontEnd::showStressDiagram() {
    if (!lastDiagram_)
        return;
    if (!diagram_) {
        diagram_ = std::make_unique<StressDiagramWindow>();
        diagram_->setModel(*lastDiagram_);
    }
    diagram_->show();
    diagram_->raise();
    diagram_->activateWindow();
}

void QtFrontEnd::requestExit() {
    // Asked over the window in front; a cancel or a failed save keeps the program running.
    if (project_->confirmDiscard(windowInFront()))
        Q_EMIT exitRequested();
}

void QtFrontEnd::back() {
    if (!results_)
        return;
    results_->hide();
    input_->show();
    input_->raise();
    input_->activateWindow();
    // Rows are removed after the switch, so the next run fills an empty table.
    results_->removeAllRows();
    // The next run starts at 序号 and 深度, not where this one was scrolled to.
    results_->list()->horizontalScrollBar()->setValue(0);
}

} // namespace settlement::ui

namespace settlement::ui {

namespace {

// A new plan: the form's footing as its first row.
PlanTexts planOfTheForm(const BoxTexts& boxes) {
    // The new footing sits at the plan's origin, with load, l and b taken from boxes 1, 3 and 4 of
    // the form.
    PlanFootingTexts first;
    first.x = "0";
    first.y = "0";
    first.load = boxes[boxIndex(1)];
    first.l = boxes[boxIndex(3)];
    first.b = boxes[boxIndex(4)];
    PlanTexts plan;
    plan.footings = {first};
    return plan;
}

} // namespace

void QtFrontEnd::showFootingPlan() {
    // The plan window's connections are made once, when the window is first created.
    if (!plan_) {
        plan_ = std::make_unique<PlanWindow>();
        connect(plan_.get(), &PlanWindow::computeRequested, this, &QtFrontEnd::computePlan);
        connect(plan_.get(), &PlanWindow::planEdited, this,
                [this] { input_->setPlanTexts(plan_->plan()); });
        // A calculation opened or begun anew brings its own plan (or none).
        connect(input_.get(), &InputWindow::boxesChanged, this, [this] {
            const std::optional<PlanTexts>& plan = input_->planTexts();
            // Only a differing plan is pushed back, so the window's own edit echoed through
            // boxesChanged does not reset it; with no plan the window starts again from the form's
            // footing.
            if (plan && *plan != plan_->plan())
                plan_->setPlan(*plan);
            else if (!plan)
                plan_->setPlan(planOfTheForm(input_->boxTexts()));
        });
        plan_->setPlan(input_->planTexts() ? *input_->planTexts()
                                           : planOfTheForm(input_->boxTexts()));
    }
    plan_->show();
    plan_->raise();
    plan_->activateWindow();
}

void QtFrontEnd::computePlan() {
    // A request while a plan calculation is running is ignored.
    if (plan_->isComputing())
        return;
    const PlanTexts texts = plan_->plan();
    // The plan is stored before the question, so it is kept even when the user stops.
    input_->setPlanTexts(texts);
    // One question for every value read otherwise: the form's, then the plan's.
    std::vector<InputNote> notes = inputNotes(project_->inputTexts());
    const std::vector<InputNote> planNotes = planInputNotes(texts);
    notes.insert(notes.end(), planNotes.begin(), planNotes.end());
    if (!inputNotesAccepted(notes)) {
        // A first note with box 0 has no form box to focus, so the plan's first misread cell is
        // selected instead.
        if (notes.front().box == 0)
            plan_->selectFirstMisreadCell();
        return;
    }
    // The inputs are captured by value, so the calculation works on copies taken now; the second
    // lambda stores the result as lastPlan_ for the report.
    plan_->startCalculation(
        [input = project_->inputTexts(), codeMethod = input_->codeMethodTexts(), texts,
         bearing = project_->bearingTexts()] {
            return calculatePlan(input, codeMethod, texts, bearing);
        },
        [this](const PlanCalculation& calculation) { lastPlan_ = calculation; });
}

void QtFrontEnd::showSettlementOverTime() {
    if (!consolidation_) {
        consolidation_ = std::make_unique<ConsolidationWindow>();
        connect(consolidation_.get(), &ConsolidationWindow::computeRequested, this,
                &QtFrontEnd::computeSettlementOverTime);
        connect(consolidation_.get(), &ConsolidationWindow::textsEdited, this,
                [this] { input_->setConsolidationTexts(consolidation_->texts()); });
        // A calculation opened or begun anew brings its own inputs (or none).
        connect(input_.get(), &InputWindow::boxesChanged, this, [this] {
            if (input_->consolidationTexts() != consolidation_->texts())
                consolidation_->setTexts(input_->consolidationTexts());
        });
        consolidation_->setTexts(input_->consolidationTexts());
    }
    consolidation_->show();
    consolidation_->raise();
    consolidation_->activateWindow();
}

void QtFrontEnd::computeSettlementOverTime() {
    // Stored first, so the run and the file see the same consolidation inputs.
    input_->setConsolidationTexts(consolidation_->texts());
    const Calculation run = calculate({input_->boxTexts(), input_->codeMethodTexts(),
                                       project_->info(), input_->consolidationTexts()});
    consolidation_->showCalculation(run);
}

namespace {

// The layers of the ground: up to the last with a thickness typed.
int groundLayers(const InputTexts& texts) {
    // E.g. thicknesses typed for layers 1, 2 and 4 give 4; none typed gives 1, the least the
    // bearing window is given.
    int layers = 0;
    for (std::size_t i = 0; i < texts.layers.size(); ++i) {
        // A thickness that withoutEndBlanks leaves empty counts as not typed.
        if (!withoutEndBlanks(texts.layers[i].thickness).empty())
            layers = static_cast<int>(i + 1);
    }
    return std::max(layers, 1);
}

} // namespace

void QtFrontEnd::showBearingCheck() {
    if (!bearing_) {
        bearing_ = std::make_unique<BearingWindow>();
        connect(bearing_.get(), &BearingWindow::computeRequested, this,
                &QtFrontEnd::computeBearingCheck);
        connect(bearing_.get(), &BearingWindow::textsEdited, this,
                [this] { project_->setBearingTexts(bearing_->texts()); });
        // A calculation opened or begun anew brings its own inputs (or none).
        connect(project_.get(), &Project::bearingTextsReplaced, this, [this] {
            // Compared first, so a save after an edit in this window, which emits the signal with
            // the same texts, leaves its boxes as they are.
            if (project_->bearingTexts() != bearing_->texts())
                bearing_->setTexts(project_->bearingTexts(), groundLayers(project_->inputTexts()));
        });
    }
    // Every show refills the window from the project, with the layer count as it is now.
    bearing_->setTexts(project_->bearingTexts(), groundLayers(project_->inputTexts()));
    bearing_->show();
    bearing_->raise();
    bearing_->activateWindow();
}

void QtFrontEnd::computeBearingCheck() {
    BearingTexts texts = bearing_->texts();
    texts.checked = true; // asked for by its own 计算
    // Stored in the project first, so the run below and a later save both carry the checked flag.
    project_->setBearingTexts(texts);
    const Calculation run =
        calculate({project_->inputTexts(), input_->codeMethodTexts(), project_->info(),
                   project_->bearingTexts(), input_->consolidationTexts()});
    bearing_->showCalculation(run);
}

} // namespace settlement::ui
