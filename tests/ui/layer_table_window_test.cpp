// SPDX-License-Identifier: GPL-3.0-or-later
// The 土层表 window: opened from 计算 and the soil table's context menu, in
// step with the form both ways, its row commands and Ctrl+V, layers beyond the
// form's five kept through form edits, and a borehole of twelve layers.
#include "scripted_prompts.h"

#include "tests/support/box_numbers.h"
#include "ui/forms/input_window.h"
#include "ui/layers/layer_table_link.h"
#include "ui/layers/layer_table_window.h"
#include "ui/project/project.h"
#include "ui/qt_front_end.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

using settlement::ui::LayerTableWindow;
using namespace settlement::testing;

namespace {

// Columns of the table by their place.
constexpr int kName = 0;
// Only the columns these tests read are named. The void ratios sit in consecutive columns by
// pressure, so kE100 + 1 is the column for e at 200 kPa, as the form-edit case uses.
constexpr int kThickness = 1;
constexpr int kE100 = 5;
constexpr int kGivenEs = 9;
constexpr int kA12 = 10;
// kA12 and kEs12 are figured from the void ratios, not typed in. For layer 1, 0.900 is (0.995 −
// 0.905)/0.1, and 2.22 is (1 + 0.995)/0.900 rounded.
constexpr int kEs12 = 11;

// Built from the SETTLEMENT_EXAMPLES path given at build time; the project opens it as a saved
// file.
const QString kBorehole = QStringLiteral(SETTLEMENT_EXAMPLES "/borehole-12.json");

// Triggers the one QAction shared by the calculation menu and the soil frame's context menu, then
// returns the window the link holds; the first test checks that it is shown.
LayerTableWindow* openTable(ScriptedProgram& program) {
    program.frontEnd.layerTable().command()->trigger();
    return program.frontEnd.layerTable().window();
}

// Every cell read must hold an item, since QTableWidget::item returns null where none was set.
QString cell(LayerTableWindow* window, int row, int column) {
    return window->table()->item(row, column)->text();
}

class LayerTableWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Both places must hold the same QAction object, so either way of opening runs the same code.
    void opensFromTheCalculationMenuAndTheSoilTable() {
        ScriptedProgram program;
        QAction* command = program.frontEnd.layerTable().command();
        QVERIFY(program.input.calculationMenu()->actions().contains(command));
        // The soil table's frame, not another of the form's frames.
        auto* soil = qobject_cast<QGroupBox*>(
            program.input.box(settlement::kLayerBoxes[4].firstVoidRatio)->parentWidget());
        // The parent of layer 5's first void-ratio box is taken as the soil frame;
        // ActionsContextMenu makes a right-click list that frame's actions.
        QVERIFY(soil && soil->actions().contains(command));
        QCOMPARE(soil->title(), QStringLiteral("土的物理力学指标"));
        QCOMPARE(soil->contextMenuPolicy(), Qt::ActionsContextMenu);
        LayerTableWindow* window = openTable(program);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("土层表"));
        // One row for each of the form's five layers at start-up.
        QCOMPARE(window->table()->rowCount(), 5);
        QCOMPARE(cell(window, 0, kThickness), QStringLiteral("3.2"));
        QCOMPARE(cell(window, 0, kA12), QStringLiteral("0.900"));
        QCOMPARE(cell(window, 0, kEs12), QStringLiteral("2.22"));
        QVERIFY(!(window->table()->item(0, kA12)->flags() & Qt::ItemIsEditable));
    }

    // Each case starts a fresh ScriptedProgram, so no edit carries into the next. After any edit
    // the form's title must gain the '*' of unsaved changes.
    void tableAndFormInStepBothWays() {
        struct Case {
            const char* what;
            std::function<void(ScriptedProgram&, LayerTableWindow*)> edit;
            std::function<bool(ScriptedProgram&, LayerTableWindow*)> holds;
        };
        const std::vector<Case> cases{
            {"a thickness typed in the table",
             [](ScriptedProgram&, LayerTableWindow* w) {
                 // Row 1 is layer 2; the box helpers count layers from 1, the table's rows from 0.
                 w->table()->item(1, kThickness)->setText("6.5");
             },
             [](ScriptedProgram& p, LayerTableWindow*) {
                 return p.input.boxText(thicknessBox(2)) == "6.5";
             }},
            {"e100 typed in the table, a1-2 follows",
             [](ScriptedProgram&, LayerTableWindow* w) {
                 // With e100 at 0.955 and e200 still 0.905, a1-2 becomes (0.955 − 0.905)/0.1 =
                 // 0.500, and Es1-2 becomes (1 + 0.955)/0.500 = 3.91.
                 w->table()->item(0, kE100)->setText("0.955");
             },
             [](ScriptedProgram& p, LayerTableWindow* w) {
                 return p.input.boxText(voidRatioBox(1, 100)) == "0.955" &&
                        cell(w, 0, kA12) == "0.500" && cell(w, 0, kEs12) == "3.91";
             }},
            {"a box typed in the form",
             [](ScriptedProgram& p, LayerTableWindow*) {
                 // Layer 3 has e100 0.9, so an e200 of 0.85 gives (0.9 − 0.85)/0.1 = 0.500 in row
                 // 2.
                 p.input.box(voidRatioBox(3, 200))->setText("0.85");
             },
             [](ScriptedProgram&, LayerTableWindow* w) {
                 return cell(w, 2, kE100 + 1) == "0.85" && cell(w, 2, kA12) == "0.500";
             }},
            {"a name typed in the table is the project's layer name",
             [](ScriptedProgram&, LayerTableWindow* w) {
                 w->table()->item(3, kName)->setText("粉质黏土");
             },
             [](ScriptedProgram& p, LayerTableWindow*) {
                 return p.frontEnd.project().info().layerNames[3] == "粉质黏土";
             }},
            {"a given Es is the code method's",
             [](ScriptedProgram&, LayerTableWindow* w) {
                 w->table()->item(4, kGivenEs)->setText("12.5");
             },
             [](ScriptedProgram& p, LayerTableWindow*) {
                 // A given Es goes to the code method's texts, not to the 45 boxes.
                 return p.input.codeMethodTexts().es[4] == "12.5";
             }},
            {"a row moved up moves the form's rows",
             [](ScriptedProgram&, LayerTableWindow* w) {
                 w->table()->setCurrentCell(1, 0);
                 // Moving row 1 up swaps layers 1 and 2 (6 and 3.2), and the current row follows
                 // the moved layer to row 0.
                 w->upButton()->click();
             },
             [](ScriptedProgram& p, LayerTableWindow* w) {
                 return p.input.boxText(thicknessBox(1)) == "6" &&
                        p.input.boxText(thicknessBox(2)) == "3.2" && w->table()->currentRow() == 0;
             }},
            {"a row deleted: the fifth of the form empty",
             [](ScriptedProgram&, LayerTableWindow* w) {
                 w->table()->setCurrentCell(0, 0);
                 // After the delete the table still shows five rows, and the form's fifth layer
                 // boxes are emptied.
                 w->deleteButton()->click();
             },
             [](ScriptedProgram& p, LayerTableWindow* w) {
                 return p.input.boxText(thicknessBox(1)) == "6" &&
                        p.input.boxText(thicknessBox(5)).isEmpty() && w->table()->rowCount() == 5;
             }},
            {"a row inserted: the fifth goes below the form",
             [](ScriptedProgram&, LayerTableWindow* w) {
                 w->table()->setCurrentCell(0, 0);
                 // A new empty layer 1 pushes the old fifth layer (thickness 8) to sixth place.
                 // That layer is then kept only in the project's input texts, at index 5.
                 w->insertButton()->click();
             },
             [](ScriptedProgram& p, LayerTableWindow* w) {
                 return p.input.boxText(thicknessBox(1)).isEmpty() &&
                        p.input.boxText(thicknessBox(2)) == "3.2" && w->table()->rowCount() == 6 &&
                        p.frontEnd.project().inputTexts().layers[5].thickness == "8";
             }},
            {"a misread cell marked as the boxes are",
             [](ScriptedProgram&, LayerTableWindow* w) {
                 // "0.7m" is read as 0.7. The cell gets the pale yellow and the tooltip the boxes
                 // use for a misread number.
                 w->table()->item(2, kThickness)->setText("0.7m");
             },
             [](ScriptedProgram&, LayerTableWindow* w) {
                 const QTableWidgetItem* item = w->table()->item(2, kThickness);
                 return item->background().color() == QColor(0xFF, 0xFF, 0xC0) &&
                        item->toolTip() == "读作 0.7";
             }},
        };
        for (const Case& c : cases) {
            ScriptedProgram program;
            LayerTableWindow* window = openTable(program);
            c.edit(program, window);
            QVERIFY2(c.holds(program, window), c.what);
            QVERIFY2(program.input.windowTitle().contains(QLatin1Char('*')), c.what);
        }
    }

    void pastesBlocksWithAndWithoutAHeader() {
        struct Case {
            const char* what;
            QString text;
            int row, column;
            QStringList thickness; // the table's, from the top
        };
        const std::vector<Case> cases{
            {"with a header, below the last row",
             "土名\th(m)\n粉砂\t3\n细砂\t4\n",
             -1,
             -1,
             {"3.2", "6", "0.7", "4", "8", "3", "4"}},
            {"without a header, over row 2",
             "粉砂,2.5\n细砂,3.5\n",
             1,
             kName,
             {"3.2", "2.5", "3.5", "4", "8"}},
            {"thicknesses only, into the column",
             "1\n2\n",
             3,
             kThickness,
             {"3.2", "6", "0.7", "1", "2"}},
        };
        for (const Case& c : cases) {
            ScriptedProgram program;
            LayerTableWindow* window = openTable(program);
            window->table()->setCurrentCell(c.row, c.column);
            // Case 1 has no current cell, so its rows go below the last, and the header line is
            // skipped: 3 and 4 become layers 6 and 7. Case 2 splits on commas from the name column
            // and overwrites rows 1 and 2. Case 3 fills only thicknesses from row 3 down.
            window->pasteText(c.text);
            QStringList thickness;
            for (int row = 0; row < window->table()->rowCount(); ++row)
                thickness << cell(window, row, kThickness);
            QCOMPARE(thickness, c.thickness);
            const auto layers = program.frontEnd.project().inputTexts().layers;
            // The project holds as many layers as the table has rows, and the form's fourth
            // thickness box mirrors table row 3.
            QCOMPARE(static_cast<int>(layers.size()), c.thickness.size());
            QCOMPARE(QString::fromStdString(layers.back().thickness), c.thickness.back());
            QCOMPARE(program.input.boxText(thicknessBox(4)), c.thickness[3]);
        }
    }

    void layersBeyondFiveNeverDropped() {
        ScriptedProgram program;
        LayerTableWindow* window = openTable(program);
        // Adds a sixth row at the end, which is row 5, filled in below.
        window->addButton()->click();
        window->table()->item(5, kThickness)->setText("2.4");
        window->table()->item(5, kName)->setText("圆砾");
        QVERIFY(program.input.windowTitle().contains("共 6 层土，第 6 层见 计算→土层表"));
        auto* more = program.input.findChild<QLabel*>(QStringLiteral("moreLayers"));
        QVERIFY(more && more->text() == QStringLiteral("共 6 层土，第 6 层见 计算→土层表"));
        // Form edits, a whole new set of boxes included, keep layer 6.
        program.input.box(kLoadBox)->setText("700");
        // Setting all 45 boxes at once, even to the same texts, must not cut the project back to
        // the form's five layers.
        program.input.setBoxTexts(program.input.boxTexts());
        const settlement::InputTexts input = program.frontEnd.project().inputTexts();
        QCOMPARE(input.layers.size(), std::size_t{6});
        QCOMPARE(input.layers[5].thickness, std::string("2.4"));
        QCOMPARE(program.frontEnd.project().info().layerNames[5], std::string("圆砾"));
        QCOMPARE(window->table()->rowCount(), 6);
        QCOMPARE(cell(window, 5, kThickness), QStringLiteral("2.4"));
        // Deleting it again: five layers, nothing said.
        window->table()->setCurrentCell(5, 0);
        // Back to five layers, so both the title and the moreLayers label drop their layer count.
        window->deleteButton()->click();
        QCOMPARE(program.frontEnd.project().inputTexts().layerCount(), 5);
        QVERIFY(!program.input.windowTitle().contains("层土"));
        QVERIFY(more->text().isEmpty());
    }

    void opensABoreholeOfTwelveLayers() {
        ScriptedProgram program;
        QElapsedTimer opening;
        // The timing is only logged and has no limit that could fail.
        opening.start();
        QVERIFY(program.frontEnd.project().open(kBorehole, &program.input));
        LayerTableWindow* window = openTable(program);
        qInfo("borehole-12 opened and shown in the 土层表: %lld ms", opening.elapsed());
        QCOMPARE(window->table()->rowCount(), 12);
        QCOMPARE(cell(window, 0, kName), QStringLiteral("素填土"));
        QCOMPARE(cell(window, 4, kGivenEs), QStringLiteral("12.0"));
        QCOMPARE(cell(window, 5, kName), QStringLiteral("淤泥质粉质黏土"));
        // (1.030 − 0.960)/0.1 and (1 + 1.030)/0.70.
        QCOMPARE(cell(window, 5, kA12), QStringLiteral("0.700"));
        QCOMPARE(cell(window, 5, kEs12), QStringLiteral("2.90"));
        // The title names the layers the form cannot show. There is no '*', because a freshly
        // opened file has no unsaved changes.
        QVERIFY(program.input.windowTitle().contains("共 12 层土，第 6–12 层见 计算→土层表"));
        QVERIFY(!program.input.windowTitle().contains(QLatin1Char('*')));
        // A form edit keeps layers 6 to 12 and their names.
        program.input.box(thicknessBox(1))->setText("1.3");
        QCOMPARE(cell(window, 0, kThickness), QStringLiteral("1.3"));
        QCOMPARE(window->table()->rowCount(), 12);
        QCOMPARE(program.frontEnd.project().inputTexts().layerCount(), 12);
        // The project's layer names and the table's row names must stay the same list.
        QCOMPARE(program.frontEnd.project().info().layerNames[11],
                 program.frontEnd.layerTable().rows()[11].name);
    }

    // Not a check: the input window's start-up with the worked example's
    // five layers and with the borehole's twelve, for the record.
    void startUpTimes() {
        QElapsedTimer timer;
        timer.start();
        {
            ScriptedProgram program;
            // Lets queued start-up work run before the time is read.
            QCoreApplication::processEvents();
            qInfo("input window start-up, five layers: %lld ms", timer.restart());
        }
        // Restarting here leaves out the time taken to destroy the first program at the end of its
        // scope.
        timer.restart();
        {
            ScriptedProgram program;
            QVERIFY(program.frontEnd.project().open(kBorehole, &program.input));
            QCoreApplication::processEvents();
            qInfo("input window start-up with borehole-12.json: %lld ms", timer.restart());
        }
    }
};

} // namespace

// Builds the application and runs each private slot as a test. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LayerTableWindowTest)
#include "layer_table_window_test.moc"
