// SPDX-License-Identifier: GPL-3.0-or-later
// 计算 → 承载力验算…: a window of its own over the calculation's bearing
// inputs. The example of a footing on silty clay over muck opened in it; 计算
// (and F5) shows the figures of the check as computed, the soft layer and
// the picture; a box that reads as another number is marked; an edit is an
// unsaved change that the file keeps.
#include "scripted_prompts.h"

#include "presentation/calculation/calculation.h"
#include "presentation/texts/bearing_window_texts.h"
#include "presentation/texts/number_patterns.h"
#include "ui/bearing/bearing_window.h"
#include "ui/forms/box_marks.h"
#include "ui/forms/input_window.h"
#include "ui/qt_front_end.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using settlement::ui::BearingWindow;

namespace {

// The path is joined at compile time from the SETTLEMENT_EXAMPLES_DIR macro and a literal.
const QString kExample = QStringLiteral(SETTLEMENT_EXAMPLES_DIR "/bearing-soft-layer.json");

// The input window must hold a QAction named "bearingCheck"; triggering it has the front end open
// the window that bearingWindow() then returns.
BearingWindow* openBearingWindow(ScriptedProgram& program) {
    program.input.findChild<QAction*>(QStringLiteral("bearingCheck"))->trigger();
    return program.frontEnd.bearingWindow();
}

// The example copied where it may be saved over, opened, and the window opened.
BearingWindow* openExample(ScriptedProgram& program, const QTemporaryDir& dir) {
    // Working on a copy in the temporary directory keeps saves off the example, and owner
    // read/write lets the copy be saved over whatever mode the source had.
    const QString path = dir.filePath(QStringLiteral("bearing.json"));
    QFile::copy(kExample, path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // A failed open gives nullptr, which every test checks before it uses the window.
    if (!program.frontEnd.project().open(path, &program.input))
        return nullptr;
    return openBearingWindow(program);
}

// Expected figures use patterns::decimals at two places, so they round exactly as that function
// does.
QString figure(double value) {
    return QString::fromStdString(settlement::patterns::decimals(value, 2));
}

class BearingWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The table has one row per ground layer. A class box holds a key ("clay") as data and the
    // Chinese name as text, and the placeholder marks the boxes a class needs. Opening must leave
    // the project unmodified.
    void showsTheExampleAsTheFileHasIt() {
        ScriptedProgram program;
        QTemporaryDir dir;
        BearingWindow* window = openExample(program, dir);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("承载力验算"));
        QCOMPARE(window->layerTable()->rowCount(), 4); // the ground's layers
        QCOMPARE(window->fkBox()->text(), QStringLiteral("1350"));
        QCOMPARE(window->mkyBox()->text(), QStringLiteral("160"));
        QCOMPARE(window->classBox(1)->currentData().toString(), QStringLiteral("clay"));
        QCOMPARE(window->classBox(1)->currentText(), QStringLiteral("黏性土"));
        QCOMPARE(window->classBox(2)->currentText(), QStringLiteral("淤泥和淤泥质土"));
        QCOMPARE(window->layerBox(1, 2)->text(), QStringLiteral("180"));  // fak
        QCOMPARE(window->layerBox(1, 5)->text(), QStringLiteral("0.78")); // e
        // 黏性土 needs e and IL, 其他 its ηb and ηd.
        QCOMPARE(window->layerBox(1, 6)->placeholderText(), QStringLiteral("需填"));
        QVERIFY(window->layerBox(2, 6)->placeholderText().isEmpty());
        QVERIFY(!program.frontEnd.project().isModified());
    }

    // Figures worked by hand for the example: A = 9.8 m², Gk = 9.8·20·1.4 =
    // 274.4 kN, ex = 160/1624.4, W = 2.8·3.5²/6; clay e 0.78, IL 0.62 gives
    // ηb 0.3, ηd 1.6, γm = 18, b < 3.
    void computesTheExample_data() {
        // Each row is one line that must appear in the figures text. pk = 1624.4/9.8 = 165.755
        // shows as 165.76; with Mky 160, pk ± Mky/W (W = 5.717) gives 193.74 and 137.77;
        // 1.6·18·(1.4 − 0.5) = 25.92; and 1.2·205.92 = 247.104 shows as 247.10.
        QTest::addColumn<QString>("line");
        QTest::newRow("pk") << QStringLiteral(
            "pk = (Fk + Gk)/A = (1350.00 + 274.40)/9.80 = 165.76 kPa");
        QTest::newRow("edges") << QStringLiteral("pkmax = 193.74 kPa，pkmin = 137.77 kPa");
        QTest::newRow("fa") << QStringLiteral(
            "fa = fak + ηb·γ·(b−3) + ηd·γm·(d−0.5) = 180.00 + 0.00 + 25.92 = 205.92 kPa");
        QTest::newRow("average") << QStringLiteral("pk = 165.76 kPa ≤ fa = 205.92 kPa，满足");
        QTest::newRow("edge") << QStringLiteral("pkmax = 193.74 kPa ≤ 1.2fa = 247.10 kPa，满足");
    }

    void computesTheExample() {
        QFETCH(QString, line);
        ScriptedProgram program;
        QTemporaryDir dir;
        BearingWindow* window = openExample(program, dir);
        QVERIFY(window);
        // On failure QVERIFY2 prints the whole figures text.
        window->computeButton()->click();
        QVERIFY2(window->figuresView()->toPlainText().contains(line),
                 qPrintable(window->figuresView()->toPlainText()));
    }

    // The soft layer as the calculation has it, and the picture drawn.
    void showsTheSoftLayerAsComputed() {
        ScriptedProgram program;
        QTemporaryDir dir;
        BearingWindow* window = openExample(program, dir);
        QVERIFY(window);
        window->computeButton()->click();
        // The project's and input window's texts go to calculate by another path, so the table is
        // compared with that run and not with fixed numbers.
        const settlement::Calculation run = settlement::calculate(
            {program.frontEnd.project().inputTexts(), program.input.codeMethodTexts(),
             program.frontEnd.project().info(), program.frontEnd.project().bearingTexts()});
        QVERIFY(run.bearing && !run.bearing->refused);
        QCOMPARE(run.bearing->softLayers.size(), std::size_t{1});
        const settlement::SoftLayerCheck& soft = run.bearing->softLayers.front();
        QCOMPARE(soft.layer, 3);
        QTableWidget* table = window->softLayerTable();
        QCOMPARE(table->rowCount(), 1);
        // These are the nine cells in column order: z/b takes three decimals, and Es1 and Es2
        // share one cell joined by '/'.
        const QStringList shown{
            QStringLiteral("第3层"),
            figure(soft.z),
            QString::fromStdString(settlement::patterns::decimals(soft.zOverB, 3)),
            figure(soft.es1) + QLatin1Char('/') + figure(soft.es2),
            figure(soft.theta),
            figure(soft.pz),
            figure(soft.pcz),
            figure(soft.faz),
            soft.ok ? QStringLiteral("满足") : QStringLiteral("不满足")};
        for (int column = 0; column < shown.size(); ++column)
            QCOMPARE(table->item(0, column)->text(), shown[column]);
        // This is the one figure also checked against a fixed number.
        QCOMPARE(figure(soft.z), QStringLiteral("1.60")); // 3.0 − 1.4
        // The picture must be set, and grabbing the view must give a non-null pixmap.
        QVERIFY(window->pictureView()->picture().has_value());
        QVERIFY(!window->pictureView()->grab().isNull());
    }

    void f5Computes() {
        ScriptedProgram program;
        QTemporaryDir dir;
        BearingWindow* window = openExample(program, dir);
        QVERIFY(window);
        // The window must be active for the key to arrive; sending F5 to a box inside it shows the
        // shortcut works while a box has focus.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->fkBox(), Qt::Key_F5);
        QVERIFY(window->figuresView()->toPlainText().contains(QStringLiteral("205.92")));
    }

    void marksABoxThatReadsAsAnotherNumber_data() {
        QTest::addColumn<int>("row"); // -1: the Fk box
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("readAs");
        // Each typed text reads as a shorter number: trailing letters, a letter O, a second point,
        // a comma.
        QTest::newRow("Fk") << -1 << 0 << QStringLiteral("1350kN") << QStringLiteral("读作 1350");
        QTest::newRow("fak") << 1 << 2 << QStringLiteral("18O") << QStringLiteral("读作 18");
        QTest::newRow("IL") << 1 << 6 << QStringLiteral("0.62.1") << QStringLiteral("读作 0.62");
        QTest::newRow("ηd") << 2 << 10 << QStringLiteral("1,0") << QStringLiteral("读作 1");
        // Typed again as the number: the mark goes.
    }

    void marksABoxThatReadsAsAnotherNumber() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, readAs);
        ScriptedProgram program;
        QTemporaryDir dir;
        BearingWindow* window = openExample(program, dir);
        QVERIFY(window);
        QLineEdit* box = row < 0 ? window->fkBox() : window->layerBox(row, column);
        box->setText(typed);
        // A marked box gets the mark colour as its base and a tooltip that starts with "读作 " and
        // the number read.
        QVERIFY(settlement::ui::isMarked(box));
        QCOMPARE(box->palette().color(QPalette::Base), settlement::ui::kMarkedBoxColour);
        QVERIFY2(box->toolTip().startsWith(readAs), qPrintable(box->toolTip()));
        // mid(3) drops "读作 " and leaves the number; typing that back clears the mark.
        box->setText(readAs.mid(3));
        QVERIFY(!settlement::ui::isMarked(box));
    }

    void editsAreSavedInTheFile() {
        ScriptedProgram program;
        QTemporaryDir dir;
        BearingWindow* window = openExample(program, dir);
        QVERIFY(window);
        // Each edit marks the project modified and is kept in bearingTexts as the typed text; the
        // method is chosen by its data "5.2.4", not by its position in the list.
        window->mkxBox()->setText(QStringLiteral("40"));
        window->methodBox()->setCurrentIndex(
            window->methodBox()->findData(QStringLiteral("5.2.4")));
        window->layerBox(2, 10)->setText(QStringLiteral("1.0")); // ηd of the muck
        settlement::ui::Project& project = program.frontEnd.project();
        QVERIFY(project.isModified());
        QCOMPARE(project.bearingTexts().mkx, std::string("40"));
        // Window row 2 corresponds to layers.at(2).
        QCOMPARE(project.bearingTexts().layers.at(2).etaD, std::string("1.0"));
        // Saving writes the copy in the temporary directory and clears the modified flag.
        QVERIFY(project.save());
        QVERIFY(!project.isModified());

        // Opened again, in a new program: the window shows the edits.
        ScriptedProgram again;
        // A second program reads the saved file, so what is shown comes from the file alone; the
        // unedited fak of 180 must survive too.
        QVERIFY(again.frontEnd.project().open(project.filePath(), &again.input));
        BearingWindow* reopened = openBearingWindow(again);
        QCOMPARE(reopened->mkxBox()->text(), QStringLiteral("40"));
        QCOMPARE(reopened->methodBox()->currentData().toString(), QStringLiteral("5.2.4"));
        QCOMPARE(reopened->layerBox(2, 10)->text(), QStringLiteral("1.0"));
        QCOMPARE(reopened->layerBox(1, 2)->text(), QStringLiteral("180"));
        // The form's 计算 takes them to the report's section: Mkx as typed.
        again.frontEnd.compute();
        const auto report = again.frontEnd.lastReport();
        QVERIFY(report);
        bool mkxRow = false;
        for (const settlement::ReportBlock& block : report->blocks) {
            for (const auto& cells : block.table.rows)
                mkxRow = mkxRow ||
                         (cells.size() > 1 && cells[0] == "力矩 Mkx (kN·m)" && cells[1] == "40");
        }
        QVERIFY(mkxRow);
    }

    void aRefusalIsShownInWords() {
        ScriptedProgram program;
        QTemporaryDir dir;
        BearingWindow* window = openExample(program, dir);
        QVERIFY(window);
        // For this example, method 5.2.5 makes the check refuse with the φk range message; a
        // refusal leaves the soft-layer table empty and draws no picture.
        window->methodBox()->setCurrentIndex(
            window->methodBox()->findData(QStringLiteral("5.2.5")));
        window->computeButton()->click();
        QVERIFY2(window->figuresView()->toPlainText().contains(
                     QStringLiteral("内摩擦角 φk 应在0°～40°之间")),
                 qPrintable(window->figuresView()->toPlainText()));
        QCOMPARE(window->softLayerTable()->rowCount(), 0);
        QVERIFY(!window->pictureView()->picture());
    }
};

} // namespace

QTEST_MAIN(BearingWindowTest)
#include "bearing_window_test.moc"
