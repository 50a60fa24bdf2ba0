// SPDX-License-Identifier: GPL-3.0-or-later
// The program's flows through both windows with the real calculation: the
// worked example, Back, Clear, and the two messages of the calculation.
#include "message_box_catcher.h"

#include "tests/support/box_numbers.h"
#include "tests/support/worked_example.h"
#include "ui/code_method/code_method_window.h"
#include "ui/common/fonts.h"
#include "ui/diagram/stress_diagram_window.h"
#include "ui/forms/input_window.h"
#include "ui/qt_front_end.h"
#include "ui/results/results_window.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using settlement::CodeMethodTexts;
using settlement::testing::kBaseDepthBox;
using settlement::testing::kBaseLengthBox;
using settlement::testing::kBaseWidthBox;
using settlement::testing::kLoadBox;
using settlement::testing::kWorkedExampleRows;
using settlement::testing::thicknessBox;
using settlement::ui::CodeMethodWindow;
using settlement::ui::InputWindow;
using settlement::ui::QtFrontEnd;
using settlement::ui::ResultsWindow;
using settlement::ui::StressDiagramWindow;

namespace {

const QString kOutOfRange =
    QStringLiteral("请检查数据,超出孔隙比计算范围(0-400kPa)。部分数据可能有误。");

void press(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

QList<QStringList> table(const ResultsWindow& window) {
    QList<QStringList> rows;
    const QTreeWidget* list = window.list();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList row;
        for (int column = 0; column < list->columnCount(); ++column)
            row << list->topLevelItem(i)->text(column);
        rows << row;
    }
    return rows;
}

int rowCount(const QtFrontEnd& frontEnd) {
    return frontEnd.resultsWindow() ? frontEnd.resultsWindow()->list()->topLevelItemCount() : 0;
}

QString totalText(const QtFrontEnd& frontEnd) {
    return frontEnd.resultsWindow() ? frontEnd.resultsWindow()->totalBox()->text() : QString();
}

bool resultsVisible(const QtFrontEnd& frontEnd) {
    return frontEnd.resultsWindow() && frontEnd.resultsWindow()->isVisible();
}

QStringList boxTexts(const InputWindow& window) {
    QStringList texts;
    for (int box = 1; box <= settlement::kInputBoxes; ++box)
        texts << window.boxText(box);
    return texts;
}

// Runs the worked example and goes Back first when computedBefore, so that
// the results window exists, hidden, with a previous total.
void prepare(QtFrontEnd& frontEnd, bool computedBefore) {
    frontEnd.start();
    if (computedBefore) {
        press(frontEnd.inputWindow()->computeButton());
        press(frontEnd.resultsWindow()->backButton());
    }
}

void addRunsData() {
    QTest::addColumn<bool>("computedBefore");
    QTest::addColumn<QString>("previousTotal");
    QTest::newRow("first run") << false << QString();
    QTest::newRow("after the worked example") << true << QStringLiteral("17.39");
}

// One message box as the program must show it: modal, "错误", OK only, no icon.
void verifyMessageBox(const CaughtMessage& message, QWidget* over) {
    QCOMPARE(message.title, QStringLiteral("错误"));
    QCOMPARE(message.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(message.buttonCount, 1);
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QVERIFY(message.modal);
    QCOMPARE(message.over, over);
}

} // namespace

class FrontEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { settlement::ui::installFontSubstitutions(); }

    void workedExample_data() {
        QTest::addColumn<int>("point");
        QTest::addColumn<QStringList>("texts");
        for (int point : {0, 1, 27}) {
            QStringList texts;
            for (const std::string& text : kWorkedExampleRows[static_cast<std::size_t>(point)])
                texts << QString::fromStdString(text);
            QTest::newRow(qPrintable(QStringLiteral("point %1").arg(point))) << point << texts;
        }
    }

    // The start-up data, computed at once: Enter on the focused Compute.
    void workedExample() {
        QFETCH(int, point);
        QFETCH(QStringList, texts);
        QtFrontEnd frontEnd;
        frontEnd.start();
        InputWindow* input = frontEnd.inputWindow();
        QVERIFY(QTest::qWaitForWindowActive(input));
        QCOMPARE(QApplication::focusWidget(), input->computeButton());

        MessageBoxCatcher messages;
        QTest::keyClick(input->computeButton(), Qt::Key_Return);
        QVERIFY(messages.caught().isEmpty());

        ResultsWindow* results = frontEnd.resultsWindow();
        QVERIFY(results);
        QVERIFY(!input->isVisible());
        QVERIFY(results->isVisible());
        const QList<QStringList> rows = table(*results);
        QCOMPARE(rows.size(), 28);
        QCOMPARE(rows[point], texts);
        QCOMPARE(results->totalBox()->text(), QStringLiteral("17.39"));
        QVERIFY(QTest::qWaitForWindowActive(results));
        QCOMPARE(QApplication::focusWidget(), results->totalBox());
    }

    // Compute, Back, Compute: the boxes keep their texts, the results window
    // is made once and shows the same rows again.
    void computeBackCompute() {
        QtFrontEnd frontEnd;
        frontEnd.start();
        InputWindow* input = frontEnd.inputWindow();
        const QStringList boxes = boxTexts(*input);

        press(input->computeButton());
        ResultsWindow* results = frontEnd.resultsWindow();
        const QList<QStringList> first = table(*results);
        QCOMPARE(first.size(), 28);

        press(results->backButton());
        QVERIFY(input->isVisible());
        QVERIFY(!results->isVisible());
        QCOMPARE(results->list()->topLevelItemCount(), 0);
        QCOMPARE(results->totalBox()->text(), QStringLiteral("17.39"));
        QCOMPARE(boxTexts(*input), boxes);

        press(input->computeButton());
        QCOMPARE(frontEnd.resultsWindow(), results); // created once, then only hidden
        QVERIFY(results->isVisible());
        QCOMPARE(table(*results), first);
        QCOMPARE(results->totalBox()->text(), QStringLiteral("17.39"));

        // The close box of the results window acts like Back.
        QSignalSpy exit(&frontEnd, &QtFrontEnd::exitRequested);
        QVERIFY(!results->close());
        QVERIFY(input->isVisible());
        QVERIFY(!results->isVisible());
        QCOMPARE(results->list()->topLevelItemCount(), 0);
        QCOMPARE(exit.count(), 0);
    }

    // After Clear every box reads 0: a base of 0 × 0 m cannot be computed.
    void clearThenComputeIsRefused_data() { addRunsData(); }

    void clearThenComputeIsRefused() {
        QFETCH(bool, computedBefore);
        QFETCH(QString, previousTotal);
        QtFrontEnd frontEnd;
        prepare(frontEnd, computedBefore);
        InputWindow* input = frontEnd.inputWindow();
        press(input->clearButton());

        bool inputShownWhileOpen = false;
        MessageBoxCatcher messages([&] { inputShownWhileOpen = input->isVisible(); });
        press(input->computeButton());

        QCOMPARE(messages.caught().size(), 1);
        const CaughtMessage& message = messages.caught().first();
        verifyMessageBox(message, input);
        QVERIFY2(message.text.startsWith(QStringLiteral("请检查数据\n")), qPrintable(message.text));
        QVERIFY(inputShownWhileOpen);
        QVERIFY(input->isVisible());
        QVERIFY(!resultsVisible(frontEnd));
        QCOMPARE(totalText(frontEnd), previousTotal);
        QCOMPARE(boxTexts(*input), QStringList(settlement::kInputBoxes, QString()));
    }

    // A load of 2000 kN takes one sublayer's mean stress past 400 kPa. The
    // message stands over the results window, which then holds only the row of
    // point 0 and an empty total box: never the previous run's total.
    void outOfRangeMessage_data() { addRunsData(); }

    void outOfRangeMessage() {
        QFETCH(bool, computedBefore);
        QFETCH(QString, previousTotal);
        QtFrontEnd frontEnd;
        prepare(frontEnd, computedBefore);
        InputWindow* input = frontEnd.inputWindow();
        input->box(kLoadBox)->setText(QStringLiteral("2000"));

        int rowsWhileOpen = -1;
        QString totalWhileOpen;
        bool resultsShownWhileOpen = false;
        MessageBoxCatcher messages([&] {
            rowsWhileOpen = rowCount(frontEnd);
            totalWhileOpen = totalText(frontEnd);
            resultsShownWhileOpen = resultsVisible(frontEnd) && !input->isVisible();
        });
        press(input->computeButton());

        QCOMPARE(messages.caught().size(), 1);
        verifyMessageBox(messages.caught().first(), frontEnd.resultsWindow());
        // The message as it has always read, then where: sublayer 1's e2.
        QCOMPARE(messages.caught().first().text.section(QLatin1Char('\n'), 0, 0), kOutOfRange);
        QCOMPARE(messages.caught().first().text.section(QLatin1Char('\n'), 1),
                 QStringLiteral("第1分层的e2：平均应力之和 476.99 kPa 超出 0～400 kPa，e2按0计。"));
        QVERIFY(resultsShownWhileOpen);
        QCOMPARE(rowsWhileOpen, 1);
        QCOMPARE(totalWhileOpen, QString());
        Q_UNUSED(previousTotal);
        QCOMPARE(totalText(frontEnd), QStringLiteral("63.83"));
        QCOMPARE(rowCount(frontEnd), 28);
    }

    // A refused run (b = 0) with the diagram and the code method's windows
    // open: both say that this run was not completed, with its refusal, in
    // place of the previous run's figures; the next completed run shows again.
    void refusedRunInOpenWindows() {
        QtFrontEnd frontEnd;
        frontEnd.start();
        InputWindow* input = frontEnd.inputWindow();
        press(input->computeButton());
        ResultsWindow* results = frontEnd.resultsWindow();
        results->stressDiagramAction()->trigger();
        results->codeMethodAction()->trigger();
        StressDiagramWindow* diagram = frontEnd.stressDiagramWindow();
        CodeMethodWindow* codeMethod = frontEnd.codeMethodWindow();
        QVERIFY(diagram && codeMethod);
        QVERIFY(QTest::qWaitForWindowExposed(diagram));
        const QImage workedExample = diagram->image();
        const QString workedFigures = codeMethod->figures()->text();
        QVERIFY(!workedFigures.isEmpty());
        press(results->backButton());
        QVERIFY(diagram->isVisible() && codeMethod->isVisible());

        input->box(kBaseWidthBox)->setText(QStringLiteral("0"));
        MessageBoxCatcher messages;
        input->computeAction()->trigger();
        QCOMPARE(messages.caught().size(), 1);
        const QString said = QStringLiteral("本次计算未完成：") + messages.caught().first().text;
        QCOMPARE(diagram->refusedText(), said);
        QVERIFY(diagram->image() != workedExample);
        QCOMPARE(codeMethod->figures()->text(), said);
        QVERIFY(codeMethod->table()->isHidden());

        input->box(kBaseWidthBox)->setText(QStringLiteral("2"));
        press(input->computeButton());
        QVERIFY(diagram->refusedText().isEmpty());
        QCOMPARE(diagram->image(), workedExample);
        QVERIFY(!codeMethod->table()->isHidden());
        QCOMPARE(codeMethod->figures()->text(), workedFigures);
    }

    // A 1.2 m footing on 48 m of soil needs more than 99 sublayers: the
    // layer-wise run is refused, and the code method, which needs none, opens
    // its own window with its figures and no layer-wise total beside them.
    void codeMethodAfterARefusalForTheSublayers() {
        QtFrontEnd frontEnd;
        frontEnd.start();
        InputWindow* input = frontEnd.inputWindow();
        CodeMethodTexts texts;
        texts.fak = "180";
        input->setCodeMethodTexts(texts);
        input->box(kBaseLengthBox)->setText(QStringLiteral("1.2"));
        input->box(kBaseWidthBox)->setText(QStringLiteral("1.2"));
        input->box(thicknessBox(5))->setText(QStringLiteral("35"));
        MessageBoxCatcher messages;
        input->computeAction()->trigger();
        QCOMPARE(messages.caught().size(), 1);
        QVERIFY(messages.caught().first().text.contains(QStringLiteral("分层数超过99层")));
        CodeMethodWindow* codeMethod = frontEnd.codeMethodWindow();
        QVERIFY(codeMethod && codeMethod->isVisible());
        QVERIFY(!codeMethod->table()->isHidden());
        const QString figures = codeMethod->figures()->text();
        QVERIFY(figures.contains(QStringLiteral("s = ψs·s' = 367.7 mm（36.77 cm）")));
        QVERIFY(figures.contains(QStringLiteral("分层总和法 —（拒绝计算）；规范法 36.77 cm")));
    }

    // A base 25 m deep lies below the 21.9 m of soil: the message comes over
    // the input window, before the results window shows the row of point 0.
    void baseBelowProfile_data() { addRunsData(); }

    void baseBelowProfile() {
        QFETCH(bool, computedBefore);
        QtFrontEnd frontEnd;
        prepare(frontEnd, computedBefore);
        InputWindow* input = frontEnd.inputWindow();
        input->box(kBaseDepthBox)->setText(QStringLiteral("25"));

        bool inputShownWhileOpen = false;
        bool resultsShownWhileOpen = true;
        MessageBoxCatcher messages([&] {
            inputShownWhileOpen = input->isVisible();
            resultsShownWhileOpen = resultsVisible(frontEnd);
        });
        press(input->computeButton());

        QCOMPARE(messages.caught().size(), 1);
        verifyMessageBox(messages.caught().first(), input);
        QCOMPARE(messages.caught().first().text, QStringLiteral("请检查数据"));
        QVERIFY(inputShownWhileOpen);
        QVERIFY(!resultsShownWhileOpen);
        QVERIFY(resultsVisible(frontEnd));
        QCOMPARE(rowCount(frontEnd), 1);
        QCOMPARE(totalText(frontEnd), QStringLiteral("0"));
    }

    // Exit in either window and the input window's close box end the program.
    void exitEndsTheProgram_data() {
        QTest::addColumn<bool>("fromResults");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("input window Exit") << false << false;
        QTest::newRow("input window close box") << false << true;
        QTest::newRow("results window Exit") << true << false;
    }

    void exitEndsTheProgram() {
        QFETCH(bool, fromResults);
        QFETCH(bool, closeBox);
        QtFrontEnd frontEnd;
        frontEnd.start();
        QSignalSpy exit(&frontEnd, &QtFrontEnd::exitRequested);
        QWidget* window = frontEnd.inputWindow();
        QPushButton* exitButton = frontEnd.inputWindow()->exitButton();
        if (fromResults) {
            press(frontEnd.inputWindow()->computeButton());
            window = frontEnd.resultsWindow();
            exitButton = frontEnd.resultsWindow()->exitButton();
        }
        if (closeBox)
            window->close();
        else
            press(exitButton);
        QCOMPARE(exit.count(), 1);
    }
};

QTEST_MAIN(FrontEndTest)
#include "front_end_test.moc"
