// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_front_end.h"

#include "presentation/number_patterns.h"
#include "presentation/result_columns.h"
#include "ui/common/form_controls.h"
#include "ui/common/message_box.h"
#include "ui/diagram/stress_diagram_window.h"
#include "ui/forms/input_window.h"
#include "ui/help/help_dialogs.h"
#include "ui/project/project.h"
#include "ui/report/report_commands.h"
#include "ui/results/results_window.h"

#include <QAction>
#include <QScrollBar>
#include <QTreeWidget>

namespace settlement::ui {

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
    connect(input->saveAction(), &QAction::triggered, project, &Project::save);
    connect(input->saveAsAction(), &QAction::triggered, project, [project] { project->saveAs(); });
    connect(input->helpAction(), &QAction::triggered, input, [input] { showUserGuide(input); });
    connect(input->aboutAction(), &QAction::triggered, input, [input] { showAbout(input); });
}

QtFrontEnd::~QtFrontEnd() = default;

void QtFrontEnd::start() {
    input_->show();
}

std::string QtFrontEnd::boxText(int box) const {
    return input_->boxText(box).toStdString();
}

void QtFrontEnd::showMessage(std::string_view text) {
    runMessages_.emplace_back(text);
    showErrorMessage(windowInFront(), toQString(text));
}

QWidget* QtFrontEnd::windowInFront() const {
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
            if (const auto report = lastReport())
                exportReport(window, project_->prompts(), *report, project_->filePath());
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
    }
    return *results_;
}

void QtFrontEnd::showResultsWindow() {
    ResultsWindow& window = results();
    input_->hide();
    window.show();
    window.raise();
    window.activateWindow();
}

void QtFrontEnd::addBaseRow(const BaseRow& row) {
    runRows_.push_back(baseRowTexts(row));
    results().insertRow(0, runRows_.back());
}

void QtFrontEnd::showTotal(Stored totalSettlement) {
    results().setTotalText(toQString(patterns::totalText(totalSettlement)));
}

void QtFrontEnd::addPointRow(const PointRow& row) {
    // Point j goes to row j, so the rows stand in the order of the points.
    runRows_.push_back(pointRowTexts(row));
    results().insertRow(row.index, runRows_.back());
    results().markSuspectCells(row.index, suspectCells(row));
}

void QtFrontEnd::compute() {
    // A refusal has already been shown by the driver, over the input window,
    // which stays as it was; a completed run has filled the results window,
    // and the stress diagram, once opened, and the report now show that run.
    runMessages_.clear();
    runRows_.clear();
    const BoxTexts boxes = input_->boxTexts();
    RunResult result = computeSettlement(*this);
    if (result.status != RunStatus::Completed)
        return;
    int suspect = 0;
    for (int j = 1; j <= result.records.sublayerTotal; ++j) {
        const Sublayer& sublayer = result.records.table.sublayers[j];
        suspect += sublayer.e1OutOfRange || sublayer.e2OutOfRange ? 1 : 0;
    }
    results().setTotalNote(suspect > 0 ? toQString(suspectTotalNote(suspect)) : QString());
    lastDiagram_ = stressDiagramModel(result.records);
    if (diagram_)
        diagram_->setModel(*lastDiagram_);
    HeadlessRun run;
    run.messages = std::move(runMessages_);
    run.records = std::move(result.records);
    run.totalText = patterns::totalText(run.records.totalSettlement);
    run.rows = std::move(runRows_);
    lastRun_ = ShownRun{boxes, std::move(run)};
}

std::optional<CalculationReport> QtFrontEnd::lastReport() const {
    if (!lastRun_)
        return std::nullopt;
    return reportOf(lastRun_->boxes, lastRun_->run, project_->filePath());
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
    results_->removeAllRows();
    // The next run starts at 序号 and 深度, not where this one was scrolled to.
    results_->list()->horizontalScrollBar()->setValue(0);
}

} // namespace settlement::ui
