// SPDX-License-Identifier: GPL-3.0-or-later
// 计算 → 基础平面…: a window of its own that starts with the form's footing,
// adds, copies and deletes rows, computes every footing by both methods, checks
// the pairs and shows a footing's full results; the plan is an unsaved change
// of the calculation and goes into its file.
#include "message_box_catcher.h"
#include "scripted_prompts.h"

#include "ui/diagram/stress_diagram_window.h"
#include "ui/forms/box_marks.h"
#include "ui/forms/input_window.h"
#include "ui/plan/plan_window.h"
#include "ui/project/project.h"
#include "ui/qt_front_end.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using settlement::ui::PlanWindow;

namespace {

// 计算, and the figures once the calculation, off the window's thread, is done.
bool computeAndWait(PlanWindow* window) {
    window->computeButton()->click();
    return QTest::qWaitFor([window] { return !window->isComputing(); }, 20000);
}

// n footings 6 m apart in a row, as a spreadsheet copies them.
QString spreadsheetRows(int n, const QString& separator) {
    QString text;
    for (int k = 0; k < n; ++k) {
        text += QStringList{QStringLiteral("C%1").arg(k + 1),
                            QString::number(6 * k),
                            QStringLiteral("0"),
                            QStringLiteral("2"),
                            QStringLiteral("2"),
                            QStringLiteral("640")}
                    .join(separator) +
                QStringLiteral("\r\n");
    }
    return text;
}

// The editor of the cell being typed in, if any.
QLineEdit* editor(const QTableWidget* table) {
    for (QLineEdit* box : table->viewport()->findChildren<QLineEdit*>()) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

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

        QVERIFY(computeAndWait(window));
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
        QVERIFY(computeAndWait(window));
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
        QVERIFY(computeAndWait(window));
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
        QVERIFY(computeAndWait(window));
        QCOMPARE(window->resultsTable()->rowCount(), 2);
        window->close();
        program.input.newAction()->trigger();
        program.input.footingPlanAction()->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(window->footingTable()->rowCount(), 1);
        QCOMPARE(window->resultsTable()->rowCount(), 0);
        QVERIFY(window->verdictLabel()->text().isEmpty());
    }

    // A block copied from a spreadsheet becomes new rows after the ones there.
    void pastesRowsFromASpreadsheet_data() {
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("lastLoad");
        QTest::newRow("60 rows, tabs")
            << spreadsheetRows(60, QStringLiteral("\t")) << 60 << QStringLiteral("640");
        QTest::newRow("a line of column names first")
            << QStringLiteral("名称\tx(m)\ty(m)\tl(m)\tb(m)\tF(kN)\n") +
                   spreadsheetRows(3, QStringLiteral("\t"))
            << 3 << QStringLiteral("640");
        QTest::newRow("a .csv copy, its load quoted")
            << QStringLiteral("名称,x,y,l,b,F\nA1,0,0,2.2,2.2,1000\nA2,6,0,2.4,2.4,\"1,400\"\n")
            << 2 << QStringLiteral("1,400");
    }
    void pastesRowsFromASpreadsheet() {
        QFETCH(QString, block);
        QFETCH(int, added);
        QFETCH(QString, lastLoad);
        ScriptedProgram program;
        program.input.footingPlanAction()->trigger();
        PlanWindow* window = program.frontEnd.planWindow();
        QTableWidget* footings = window->footingTable();
        QApplication::clipboard()->setText(block);
        footings->setFocus();
        QTest::keySequence(footings, QKeySequence::Paste);
        QCOMPARE(footings->rowCount(), 1 + added);
        QCOMPARE(footings->item(added, 5)->text(), lastLoad);
        QCOMPARE(program.input.planTexts()->footings.size(), std::size_t(1 + added));
        QCOMPARE(window->countLabel()->text(),
                 QStringLiteral("共 %1 个基础（最多 200 个）").arg(1 + added));
    }

    // Ctrl+C copies the selected rows as a spreadsheet takes them; pasted
    // back they are the same footings.
    void copiesRowsBackTheSameWay() {
        ScriptedProgram program;
        program.input.footingPlanAction()->trigger();
        PlanWindow* window = program.frontEnd.planWindow();
        QTableWidget* footings = window->footingTable();
        const QString block =
            QStringLiteral("A1\t0\t0\t2.2\t2.2\t1000\nA2\t6\t0\t2.4\t2.4\t1,400\n");
        QApplication::clipboard()->setText(block);
        footings->setFocus();
        QTest::keySequence(footings, QKeySequence::Paste);
        QApplication::clipboard()->clear();
        QTest::keySequence(footings, QKeySequence::Copy); // the pasted rows stay selected
        QCOMPARE(QApplication::clipboard()->text(), block);
        QTest::keySequence(footings, QKeySequence::Paste);
        QCOMPARE(footings->rowCount(), 5);
        const settlement::PlanTexts plan = window->plan();
        QCOMPARE(plan.footings[3], plan.footings[1]);
        QCOMPARE(plan.footings[4], plan.footings[2]);
    }

    // 添加 puts the cursor in the new row's name; Tab and Enter walk the row
    // and go on into the next one.
    void typingWalksTheRow_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void typingWalksTheRow() {
        QFETCH(int, key);
        ScriptedProgram program;
        program.input.footingPlanAction()->trigger();
        PlanWindow* window = program.frontEnd.planWindow();
        QTableWidget* footings = window->footingTable();
        footings->setCurrentCell(0, 0);
        window->findChild<QPushButton*>(QStringLiteral("addFooting"))->click();
        QCOMPARE(footings->rowCount(), 2);
        QCOMPARE(footings->currentRow(), 1);
        QCOMPARE(footings->currentColumn(), 0);
        QVERIFY(editor(footings));
        QCOMPARE(window->focusWidget(), editor(footings)); // typing goes into the cell
        const QStringList typed{QStringLiteral("B1"), QStringLiteral("6"), QStringLiteral("0"),
                                QStringLiteral("2"),  QStringLiteral("2"), QStringLiteral("900")};
        for (int column = 0; column < typed.size(); ++column) {
            QCOMPARE(footings->currentColumn(), column);
            QLineEdit* box = editor(footings);
            QVERIFY(box);
            box->selectAll();
            QTest::keyClicks(box, typed[column]);
            QTest::keyClick(box, Qt::Key(key));
            QCOMPARE(footings->item(1, column)->text(), typed[column]);
        }
        // Past F: on to the next row's first cell.
        QCOMPARE(footings->currentColumn(), 0);
        QVERIFY(footings->currentRow() != 1);
    }

    // 201 footings are refused by 计算, the limit said; 200 are computed.
    void refusesMoreThanTheLimit() {
        ScriptedProgram program;
        program.input.footingPlanAction()->trigger();
        PlanWindow* window = program.frontEnd.planWindow();
        settlement::PlanTexts plan = window->plan();
        plan.footings.resize(201, plan.footings[0]);
        for (std::size_t k = 0; k < plan.footings.size(); ++k)
            plan.footings[k].x = std::to_string(10 * k);
        window->setPlan(plan);
        QCOMPARE(window->countLabel()->text(), QStringLiteral("共 201 个基础（最多 200 个）"));
        QVERIFY(computeAndWait(window));
        QCOMPARE(window->resultsTable()->rowCount(), 0);
        QCOMPARE(window->verdictLabel()->text(),
                 QStringLiteral("基础平面须有1至200个基础，现有201个。"));
    }

    // The calculation runs off the window's thread: a progress bar beyond half
    // a second, and no second calculation while one is on.
    void computesOneAtATime() {
        ScriptedProgram program;
        program.input.footingPlanAction()->trigger();
        PlanWindow* window = program.frontEnd.planWindow();
        std::atomic<int> runs = 0;
        std::atomic<bool> release = false;
        settlement::PlanCalculation shown;
        const auto slow = [&] {
            ++runs;
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return settlement::PlanCalculation{};
        };
        QVERIFY(window->startCalculation(slow, [&](const settlement::PlanCalculation&) {}));
        QVERIFY(window->isComputing());
        QVERIFY(!window->computeButton()->isEnabled());
        QVERIFY(!window->startCalculation(slow, {}));
        window->computeButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(window->progressBar()->isVisibleTo(window), 2000);
        release = true;
        QTRY_VERIFY(!window->isComputing());
        QCOMPARE(runs.load(), 1);
        QVERIFY(!window->progressBar()->isVisibleTo(window));
        QVERIFY(window->computeButton()->isEnabled());
    }

    // A load typed "1,400" is marked as the form marks a box and asked about
    // with the form's values before computing; 返回 goes to the cell.
    void marksAndAsksAboutMisreadCells() {
        ScriptedProgram program;
        program.input.footingPlanAction()->trigger();
        PlanWindow* window = program.frontEnd.planWindow();
        QTableWidget* footings = window->footingTable();
        footings->item(0, 5)->setText(QStringLiteral("1,400"));
        QCOMPARE(footings->item(0, 5)->background().color(), settlement::ui::kMarkedBoxColour);
        QCOMPARE(footings->item(0, 5)->toolTip(), QStringLiteral("读作 1"));
        QVERIFY(footings->item(0, 4)->toolTip().isEmpty());
        footings->setCurrentCell(0, 0);
        MessageBoxCatcher catcher;
        window->computeButton()->click();
        QCOMPARE(catcher.caught().size(), 1);
        QVERIFY(catcher.caught()[0].text.contains(QStringLiteral("基础J1的F“1,400”读作 1")));
        QVERIFY(!window->isComputing());
        QCOMPARE(footings->currentColumn(), 5);
        footings->item(0, 5)->setText(QStringLiteral("1400"));
        QCOMPARE(footings->item(0, 5)->data(Qt::BackgroundRole), QVariant());
    }

    // A structure checked on pairs without 柱距 or pairs says what to give;
    // Hg likewise where the limit depends on it.
    void saysWhatToGive_data() {
        QTest::addColumn<int>("structure"); // in the box, 0: 不验算
        QTest::addColumn<QString>("bay");
        QTest::addColumn<bool>("bayHint");
        QTest::addColumn<bool>("heightHint");
        QTest::newRow("frame without a bay") << 1 << QString() << true << false;
        QTest::newRow("frame with a bay") << 1 << QStringLiteral("6") << false << false;
        QTest::newRow("building tilt") << 4 << QStringLiteral("6") << false << true;
        QTest::newRow("bent structure") << 5 << QString() << false << false;
        QTest::newRow("no check") << 0 << QString() << false << false;
    }
    void saysWhatToGive() {
        QFETCH(int, structure);
        QFETCH(QString, bay);
        QFETCH(bool, bayHint);
        QFETCH(bool, heightHint);
        ScriptedProgram program;
        program.input.footingPlanAction()->trigger();
        PlanWindow* window = program.frontEnd.planWindow();
        window->findChild<QComboBox*>(QStringLiteral("structure"))->setCurrentIndex(structure);
        auto* bayBox = window->findChild<QLineEdit*>(QStringLiteral("bay"));
        bayBox->setFocus();
        QTest::keyClicks(bayBox, bay);
        QCOMPARE(window->bayHintLabel()->isVisibleTo(window), bayHint);
        if (bayHint)
            QVERIFY(window->bayHintLabel()->text().contains(QStringLiteral("请填写柱距")));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("heightHint"))->isVisibleTo(window),
                 heightHint);
    }

    // examples/plan-frame.json at the window's opening size: every column of
    // the three tables in view, no sideways scrolling; the class derived by
    // default says the bearing layer and its a1-2.
    void everyColumnInView() {
        ScriptedProgram program;
        program.frontEnd.project().openFile(QStringLiteral(SETTLEMENT_EXAMPLES_DIR) +
                                            QStringLiteral("/plan-frame.json"));
        program.input.footingPlanAction()->trigger();
        PlanWindow* window = program.frontEnd.planWindow();
        QCOMPARE(window->footingTable()->rowCount(), 6);
        auto* soil = window->findChild<QComboBox*>(QStringLiteral("compressibility"));
        soil->setCurrentIndex(0);
        QCOMPARE(soil->currentText(), QStringLiteral("自动（按持力层a1-2）"));
        QCOMPARE(window->plan().compressibility, std::optional<std::string>("auto"));
        QVERIFY(computeAndWait(window));
        QVERIFY(window->pairsTable()->rowCount() > 0);
        QVERIFY(window->bearingLayerLabel()->text().contains(QStringLiteral("a1-2")));
        QVERIFY(window->width() <= 1280 && window->height() <= 1024);
        for (QTableWidget* table :
             {window->footingTable(), window->resultsTable(), window->pairsTable()}) {
            QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
            for (int c = 0; c < table->columnCount(); ++c) {
                QVERIFY2(table->columnWidth(c) >=
                             static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(c),
                         qPrintable(table->objectName() + QString::number(c)));
                QVERIFY(table->columnWidth(c) >= table->horizontalHeader()->sectionSizeHint(c));
            }
        }
    }

    // Without fak the code method, the design basis, gives no settlement:
    // the verdict says what to give and where; with fak, no such line.
    void saysToGiveFak() {
        ScriptedProgram program;
        program.frontEnd.project().openFile(QStringLiteral(SETTLEMENT_EXAMPLES_DIR) +
                                            QStringLiteral("/plan-frame.json"));
        program.input.footingPlanAction()->trigger();
        PlanWindow* window = program.frontEnd.planWindow();
        auto* verdict = window->findChild<QLabel*>(QStringLiteral("planVerdict"));
        QVERIFY(computeAndWait(window));
        QVERIFY(!verdict->text().contains(QStringLiteral("请填写fak")));
        settlement::CodeMethodTexts codeMethod = program.input.codeMethodTexts();
        codeMethod.fak.clear();
        program.input.setCodeMethodTexts(codeMethod);
        QVERIFY(computeAndWait(window));
        QVERIFY(verdict->text().contains(QStringLiteral("请填写fak")));
        QVERIFY(verdict->text().contains(QStringLiteral("规范法参数")));
    }

private:
    QTemporaryDir folder_;
};

} // namespace

QTEST_MAIN(PlanWindowTest)
#include "plan_window_test.moc"
