// SPDX-License-Identifier: GPL-3.0-or-later
// 计算 → 基础平面…: a window of its own that starts with the form's footing,
// adds, copies and deletes rows, computes every footing by both methods, checks
// the pairs and shows a footing's full results; the plan is an unsaved change
// of the calculation and goes into its file.
#include "scripted_prompts.h"

#include "ui/diagram/stress_diagram_window.h"
#include "ui/forms/input_window.h"
#include "ui/plan/plan_window.h"
#include "ui/qt_front_end.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using settlement::ui::PlanWindow;

namespace {

class PlanWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheFormsFootingAndComputes() {
        ScriptedProgram program;
        QVERIFY(!program.frontEnd.planWindow());
        program.input.footingPlanAction()->trigger();
        PlanWindow* window = program.frontEnd.planWindow();
        QVERIFY(window && window->isVisible());
        QTableWidget* footings = window->footingTable();
        QCOMPARE(footings->rowCount(), 1);
        QCOMPARE(footings->item(0, 0)->text(), QStringLiteral("J1"));
        QCOMPARE(footings->item(0, 3)->text(), QStringLiteral("2")); // the form's l
        QCOMPARE(footings->item(0, 5)->text(), QStringLiteral("640"));

        // A copy 6 m away, and a third row deleted again.
        footings->setCurrentCell(0, 0);
        window->findChild<QPushButton*>(QStringLiteral("copyFooting"))->click();
        footings->item(1, 1)->setText(QStringLiteral("6"));
        window->findChild<QPushButton*>(QStringLiteral("addFooting"))->click();
        QCOMPARE(footings->rowCount(), 3);
        footings->setCurrentCell(2, 0);
        window->findChild<QPushButton*>(QStringLiteral("deleteFooting"))->click();
        QCOMPARE(footings->rowCount(), 2);
        QVERIFY(program.input.planTexts().has_value());
        QCOMPARE(program.input.planTexts()->footings.size(), std::size_t{2});

        window->computeButton()->click();
        QCOMPARE(window->resultsTable()->rowCount(), 2);
        // Two equal footings side by side settle equally.
        QCOMPARE(window->resultsTable()->item(0, 6)->text(),
                 window->resultsTable()->item(1, 6)->text());
        QCOMPARE(window->pairsTable()->rowCount(), 0); // neither pairs nor a bay
        QWidget* details = window->openFootingDetails(1);
        QVERIFY(details && details->isVisible());
        auto* rows = details->findChild<QTableWidget*>(QStringLiteral("footingRows"));
        QCOMPARE(rows->columnCount(), 13);
        QCOMPARE(rows->rowCount(), 28); // the worked example's points 0 to 27
        details->findChild<QPushButton*>(QStringLiteral("footingDiagram"))->click();
        QVERIFY(details->findChild<settlement::ui::StressDiagramWindow*>());
    }

    void checksPairsAgainstTheTable() {
        ScriptedProgram program;
        program.input.footingPlanAction()->trigger();
        PlanWindow* window = program.frontEnd.planWindow();
        settlement::PlanTexts plan = window->plan();
        plan.footings.push_back(plan.footings[0]);
        plan.footings[1].x = "6";
        plan.footings[1].load = "1200";
        plan.bay = "6";
        plan.structure = "frame";
        plan.compressibility = "medium-low";
        window->setPlan(plan);
        window->computeButton()->click();
        QCOMPARE(window->pairsTable()->rowCount(), 1);
        QCOMPARE(window->pairsTable()->item(0, 0)->text(), QStringLiteral("J1–J2"));
        QVERIFY(window->verdictLabel()->text().contains(QStringLiteral("规范法")));
        QCOMPARE(program.input.planTexts(), std::optional(plan));
    }

    // The plan is an unsaved change, goes into the file (version 3) and comes
    // back with it; 新建 starts again from the form's footing.
    void savedAndOpenedWithTheCalculation() {
        ScriptedProgram program;
        program.input.footingPlanAction()->trigger();
        PlanWindow* window = program.frontEnd.planWindow();
        settlement::PlanTexts plan = window->plan();
        plan.footings.push_back(plan.footings[0]);
        plan.footings[1].x = "7";
        plan.footings[1].name = "乙";
        window->setPlan(plan);
        window->computeButton()->click();
        QVERIFY(program.frontEnd.project().isModified());
        const QString path = folder_.filePath(QStringLiteral("plan.settlement"));
        program.script->filesToSave << path;
        QVERIFY(program.frontEnd.project().saveAs());
        QVERIFY(fileText(path).contains(QStringLiteral("\"formatVersion\": 3")));
        QVERIFY(!program.frontEnd.project().isModified());

        program.input.newAction()->trigger();
        QVERIFY(!program.input.planTexts());
        QCOMPARE(window->footingTable()->rowCount(), 1);
        program.frontEnd.project().openFile(path);
        QCOMPARE(program.input.planTexts(), std::optional(plan));
        QCOMPARE(window->footingTable()->rowCount(), 2);
        QCOMPARE(window->footingTable()->item(1, 0)->text(), QStringLiteral("乙"));
        QVERIFY(!program.frontEnd.project().isModified());
        // The figures computed before belong to another calculation.
        QCOMPARE(window->resultsTable()->rowCount(), 0);

        // Closed, another calculation begun, opened again: its plan, not the old one.
        window->computeButton()->click();
        QCOMPARE(window->resultsTable()->rowCount(), 2);
        window->close();
        program.input.newAction()->trigger();
        program.input.footingPlanAction()->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(window->footingTable()->rowCount(), 1);
        QCOMPARE(window->resultsTable()->rowCount(), 0);
        QVERIFY(window->verdictLabel()->text().isEmpty());
    }

private:
    QTemporaryDir folder_;
};

} // namespace

QTEST_MAIN(PlanWindowTest)
#include "plan_window_test.moc"
