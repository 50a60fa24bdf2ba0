// SPDX-License-Identifier: GPL-3.0-or-later
// 计算 → 沉降与时间…: a window of its own whose inputs (per layer cv or k and
// 排水条件, u0 at its faces, the times and degrees) are an unsaved change of
// the calculation and saved with it; 计算 shows both methods' tables and the
// s–t curve, on a log time axis when toggled; a number cell read only in part
// is marked.
#include "scripted_prompts.h"

#include "presentation/files/input_file.h"
#include "ui/consolidation/consolidation_window.h"
#include "ui/forms/input_window.h"
#include "ui/qt_front_end.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using settlement::ui::ConsolidationWindow;

namespace {

// The columns of u0 at a layer's top and bottom face.
constexpr int kU0Top = 4;
constexpr int kU0Bottom = 5;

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

        // The faces' initial pore pressures of a file show in their boxes
        // and stay through an edit of another box.
        settlement::ConsolidationTexts withFaces = *texts;
        withFaces.layers[0].u0Top = "0";
        withFaces.layers[0].u0Bottom = "50";
        window->setTexts(withFaces);
        QCOMPARE(layers->item(0, kU0Top)->text(), QStringLiteral("0"));
        QCOMPARE(layers->item(0, kU0Bottom)->text(), QStringLiteral("50"));
        layers->item(0, 1)->setText(QStringLiteral("3"));
        QCOMPARE(program.input.consolidationTexts()->layers[0].u0Bottom, std::string("50"));
        QCOMPARE(program.input.consolidationTexts()->layers[0].cv, std::string("3"));
    }

    // u0 typed at a layer's faces reaches the calculation (a fill
    // consolidating under its own weight: 0 at the drained top, α = 0) and the
    // project file; a layer of the file beyond the table's rows stays.
    void facesPorePressuresReachTheCalculationAndTheFile() {
        ScriptedProgram program;
        program.input.settlementOverTimeAction()->trigger();
        ConsolidationWindow* window = program.frontEnd.consolidationWindow();
        QTableWidget* layers = window->layerTable();
        layers->item(0, 1)->setText(QStringLiteral("2.5"));
        static_cast<QComboBox*>(layers->cellWidget(0, 3))->setCurrentIndex(2); // 单面向上
        layers->item(0, kU0Top)->setText(QStringLiteral("0"));
        layers->item(0, kU0Bottom)->setText(QStringLiteral("50"));
        QTest::keyClicks(window->timesBox(), QStringLiteral("1"));
        window->computeButton()->click();
        const auto& result = window->curve()->result();
        QVERIFY(result && result->layerWise && !result->layerWise->refused);
        const auto& used = result->layerWise->layers.front().consolidation;
        QVERIFY(used && used->u0Given);
        QCOMPARE(used->u0Top, 0.0);
        QCOMPARE(used->u0Bottom, 50.0);
        QVERIFY(used->alpha && *used->alpha == 0.0);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("fill.json"));
        program.script->filesToSave << path;
        program.input.saveAsAction()->trigger();
        const settlement::InputFileResult saved = settlement::loadInputFile(path.toStdString());
        QVERIFY(saved.consolidation && !saved.consolidation->layers.empty());
        QCOMPARE(saved.consolidation->layers[0].u0Top, std::string("0"));
        QCOMPARE(saved.consolidation->layers[0].u0Bottom, std::string("50"));
    }

    // A number cell whose text is read only in part is marked, as the input
    // window marks a box; a text read whole or blank is not.
    void misreadCellsAreMarked() {
        struct Cell {
            int column;
            const char* text;
            bool marked;
        };
        const Cell cells[] = {
            {1, "2.5", false},
            {1, "2.5m", true},
            {2, "0,02", true},
            {2, "", false},
            {kU0Top, "0", false},
            {kU0Top, "5O", true},
            {kU0Bottom, "１２０", false},
            {kU0Bottom, "120 kPa", true},
        };
        ConsolidationWindow window;
        for (const Cell& cell : cells) {
            window.layerTable()->item(1, cell.column)->setText(QString::fromUtf8(cell.text));
            QVERIFY2(window.isMarked(1, cell.column) == cell.marked, cell.text);
        }
        // The mark goes once the text is mended.
        window.layerTable()->item(1, 1)->setText(QStringLiteral("2.5m"));
        window.layerTable()->item(1, 1)->setText(QStringLiteral("2.5"));
        QVERIFY(!window.isMarked(1, 1));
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
