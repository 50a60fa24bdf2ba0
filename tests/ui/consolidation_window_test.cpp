// SPDX-License-Identifier: GPL-3.0-or-later
// 计算 → 沉降与时间…: a window of its own whose inputs (per layer cv or k and
// 排水条件, the times and degrees) are an unsaved change of the calculation;
// 计算 shows both methods' tables and the s–t curve, on a log time axis when
// toggled.
#include "scripted_prompts.h"

#include "ui/consolidation/consolidation_window.h"
#include "ui/forms/input_window.h"
#include "ui/qt_front_end.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

using settlement::ui::ConsolidationWindow;

namespace {

class ConsolidationWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void computesBothMethodsAndDrawsTheCurve() {
        ScriptedProgram program;
        settlement::CodeMethodTexts code;
        code.fak = "180";
        program.input.setCodeMethodTexts(code);
        QVERIFY(!program.frontEnd.consolidationWindow());
        program.input.settlementOverTimeAction()->trigger();
        ConsolidationWindow* window = program.frontEnd.consolidationWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("沉降与时间"));
        QVERIFY(!window->texts());

        // The worked example's clay layers timed: layer 1 cv 2.5 drained at
        // its top, layer 2 k 0.02 drained at both faces.
        QTableWidget* layers = window->layerTable();
        layers->item(0, 1)->setText(QStringLiteral("2.5"));
        static_cast<QComboBox*>(layers->cellWidget(0, 3))->setCurrentIndex(2); // 单面向上
        layers->item(1, 2)->setText(QStringLiteral("0.02"));
        static_cast<QComboBox*>(layers->cellWidget(1, 3))->setCurrentIndex(1); // 双面
        QTest::keyClicks(window->timesBox(), QStringLiteral("0.25, 1; 5"));
        QTest::keyClicks(window->degreesBox(), QStringLiteral("0.5, 0.9"));
        const std::optional<settlement::ConsolidationTexts> texts =
            program.input.consolidationTexts();
        QVERIFY(texts.has_value());
        QCOMPARE(texts->layers.size(), std::size_t{2});
        QCOMPARE(texts->layers[0].drainage, std::string("top"));
        QCOMPARE(texts->layers[1].k, std::string("0.02"));
        QCOMPARE(texts->times, (std::vector<std::string>{"0.25", "1", "5"}));
        QVERIFY(program.input.windowTitle().endsWith(QLatin1Char('*')));

        window->computeButton()->click();
        const QString shown = window->resultsView()->toPlainText();
        for (const char* figure : {"151.39", "184.89", "0.174422", "0.198205", "单面向上"})
            QVERIFY2(shown.contains(QString::fromUtf8(figure)), figure);
        QVERIFY(!window->curve()->grab().isNull());
        window->logAxisBox()->setChecked(true);
        QVERIFY(window->curve()->logAxis());
        QVERIFY(!window->curve()->grab().isNull());

        // The faces' initial pore pressures of a file, which the window does
        // not show, stay through an edit.
        settlement::ConsolidationTexts withFaces = *texts;
        withFaces.layers[0].u0Top = "0";
        withFaces.layers[0].u0Bottom = "50";
        window->setTexts(withFaces);
        layers->item(0, 1)->setText(QStringLiteral("3"));
        QCOMPARE(program.input.consolidationTexts()->layers[0].u0Bottom, std::string("50"));
        QCOMPARE(program.input.consolidationTexts()->layers[0].cv, std::string("3"));
    }

    void aRefusalIsShownInWords() {
        ScriptedProgram program;
        program.input.settlementOverTimeAction()->trigger();
        ConsolidationWindow* window = program.frontEnd.consolidationWindow();
        QTest::keyClicks(window->timesBox(), QStringLiteral("1"));
        window->computeButton()->click();
        QVERIFY(
            window->resultsView()->toPlainText().contains(QStringLiteral("没有土层给出固结系数")));
    }
};

} // namespace

QTEST_MAIN(ConsolidationWindowTest)
#include "consolidation_window_test.moc"
