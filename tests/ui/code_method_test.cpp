// SPDX-License-Identifier: GPL-3.0-or-later
// The code method in the windows: 计算 → 规范法参数… (empty boxes by default,
// kept as typed, noticed as unsaved changes, saved in the calculation file and
// opened again), and 查看 → 规范法: its own window, following every completed
// calculation, copied as tab-separated text.
#include "message_box_catcher.h"
#include "scripted_prompts.h"

#include "presentation/tables/code_method_table.h"
#include "tests/support/box_numbers.h"
#include "ui/code_method/code_method_dialog.h"
#include "ui/code_method/code_method_window.h"
#include "ui/common/fonts.h"
#include "ui/forms/box_marks.h"
#include "ui/forms/input_window.h"
#include "ui/qt_front_end.h"
#include "ui/results/results_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using settlement::CodeMethodTexts;
using settlement::ui::CodeMethodDialog;
using settlement::ui::CodeMethodWindow;
using settlement::ui::InputWindow;
using settlement::ui::QtFrontEnd;
using namespace settlement::testing;

namespace {

// Adds to ScriptedProgram the few steps these tests repeat: answering the code-method dialog, and
// pressing compute and back.
struct Program : ScriptedProgram {
    // Opens 规范法参数… and lets `answer` work in the dialog while it is open.
    void editCodeMethod(const std::function<void(CodeMethodDialog&)>& answer) {
        bool answered = false;
        // The zero-delay timer is queued before the action is triggered, so it only fires once the
        // event loop is running while the dialog is open; it then finds the dialog as the active
        // modal widget.
        QTimer::singleShot(0, [&answer, &answered] {
            auto* dialog = qobject_cast<CodeMethodDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                answer(*dialog);
                // Set only after `answer` has run, so the check below fails if the timer found no
                // CodeMethodDialog in front.
                answered = true;
            }
        });
        input.codeMethodAction()->trigger();
        // Checked after trigger returns, so the dialog must have been closed by `answer` through
        // accept or reject, as every caller here does.
        QVERIFY(answered);
    }

    void compute() { QTest::mouseClick(input.computeButton(), Qt::LeftButton); }
    // Uses the results window, so it needs a compute before it.
    void back() { QTest::mouseClick(frontEnd.resultsWindow()->backButton(), Qt::LeftButton); }
};

} // namespace

class CodeMethodTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private Q_SLOTS:
    void initTestCase() {
        // Test mode points QSettings and standard paths at test locations, so no run reads or
        // writes the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        settlement::ui::installFontSubstitutions();
        QVERIFY(folder_.isValid());
    }
    // Cleared before every test so that settings left by one test cannot change the next.
    void init() { QSettings().clear(); }

    void theMenuCommand() {
        Program program;
        QAction* action = program.input.findChild<QAction*>(QStringLiteral("codeMethodInputs"));
        QVERIFY(action);
        QCOMPARE(action, program.input.codeMethodAction());
        QCOMPARE(action->text(), QStringLiteral("规范法参数(&G)…"));
        // The results window, with its 规范法 action, is looked for only after a compute.
        program.compute();
        QAction* view =
            program.frontEnd.resultsWindow()->findChild<QAction*>(QStringLiteral("codeMethod"));
        QVERIFY(view);
        QCOMPARE(view->text(), QStringLiteral("规范法(&G)"));
    }

    // Empty boxes by default; OK keeps the texts as typed and the caption
    // marks the change; Cancel keeps nothing.
    void theDialogKeepsTheTextsAsTyped() {
        Program program;
        // A fresh program starts with no unsaved change, so the modified flag checked below comes
        // from the dialog alone.
        QVERIFY(!program.frontEnd.project().isModified());
        program.editCodeMethod([](CodeMethodDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("规范法参数"));
            QVERIFY(dialog.fakBox()->text().isEmpty());
            QVERIFY(dialog.psiSBox()->text().isEmpty());
            QVERIFY(dialog.znBox()->text().isEmpty());
            // The dialog numbers layers from 1 to 5, while CodeMethodTexts::es counts from 0.
            for (int layer = 1; layer <= 5; ++layer)
                QVERIFY(dialog.modulusBox(layer)->text().isEmpty());
            // The trailing space must survive: the texts are stored as typed, not trimmed or
            // parsed.
            QTest::keyClicks(dialog.fakBox(), QStringLiteral("180 "));
            QTest::keyClicks(dialog.modulusBox(3), QStringLiteral("4.5MPa"));
            dialog.accept();
        });
        CodeMethodTexts expected;
        expected.fak = "180 ";
        // Layer 3's box maps to es[2], one below the layer number.
        expected.es[2] = "4.5MPa";
        QCOMPARE(program.input.codeMethodTexts(), expected);
        QVERIFY(program.frontEnd.project().isModified());
        QVERIFY(program.input.windowTitle().endsWith(QLatin1Char('*')));

        program.editCodeMethod([](CodeMethodDialog& dialog) {
            QCOMPARE(dialog.fakBox()->text(), QStringLiteral("180 "));
            // The changed text is dropped by the reject below, so the stored texts stay equal to
            // `expected`.
            dialog.fakBox()->setText(QStringLiteral("999"));
            dialog.reject();
        });
        QCOMPARE(program.input.codeMethodTexts(), expected);

        // Back to empty boxes: nothing is unsaved any more.
        program.editCodeMethod([](CodeMethodDialog& dialog) {
            dialog.fakBox()->clear();
            dialog.modulusBox(3)->clear();
            dialog.accept();
        });
        // Emptying every box brings the texts back to the defaults, and the project then counts as
        // unmodified again.
        QVERIFY(!program.frontEnd.project().isModified());
    }

    // A text that reads as another number is marked as the 45 boxes are;
    // empty boxes show their hint in grey; at most one layer is marked rock.
    void theDialogMarksTyposAndOneIncompressibleLayer() {
        Program program;
        program.editCodeMethod([](CodeMethodDialog& dialog) {
            QCOMPARE(dialog.fakBox()->placeholderText(), QStringLiteral("不填则不计算ψs"));
            QCOMPARE(dialog.psiSBox()->placeholderText(), QStringLiteral("由规范法确定"));
            QCOMPARE(dialog.fakBox()->palette().color(QPalette::PlaceholderText), QColor(Qt::gray));
            // A comma is not read as a decimal point here, so "1,1" reads as 1 and the box is
            // marked, with a tooltip saying what was read.
            QTest::keyClicks(dialog.psiSBox(), QStringLiteral("1,1"));
            QVERIFY(settlement::ui::isMarked(dialog.psiSBox()));
            QCOMPARE(dialog.psiSBox()->palette().color(QPalette::Base),
                     settlement::ui::kMarkedBoxColour);
            QVERIFY(dialog.psiSBox()->toolTip().startsWith(QStringLiteral("读作 1\n")));
            dialog.psiSBox()->setText(QStringLiteral("1.1"));
            // Mending the text clears the mark straight away.
            QVERIFY(!settlement::ui::isMarked(dialog.psiSBox()));

            QCOMPARE(dialog.incompressibleBox(4)->text(),
                     QStringLiteral("基岩/坚硬土层（§5.3.8）"));
            dialog.incompressibleBox(4)->setChecked(true);
            dialog.incompressibleBox(5)->setChecked(true);
            // Checking layer 5 unchecks layer 4, so at most one layer stays checked.
            QVERIFY(!dialog.incompressibleBox(4)->isChecked());
            // incompressibleFrom holds the checked layer's number and falls to 0 when no box is
            // checked.
            QCOMPARE(dialog.texts().incompressibleFrom, 5);
            dialog.incompressibleBox(5)->setChecked(false);
            QCOMPARE(dialog.texts().incompressibleFrom, 0);
            dialog.incompressibleBox(3)->setChecked(true);
            dialog.accept();
        });
        QCOMPARE(program.input.codeMethodTexts().incompressibleFrom, 3);
        program.editCodeMethod([](CodeMethodDialog& dialog) {
            // The choice accepted above is shown again when the dialog reopens.
            QVERIFY(dialog.incompressibleBox(3)->isChecked());
            dialog.reject();
        });
    }

    // Esc and Ctrl+W close the window; it opens within the screen.
    void theWindowsKeysAndSize() {
        const QKeyCombination keys[] = {QKeyCombination(Qt::Key_Escape),
                                        QKeyCombination(Qt::CTRL, Qt::Key_W)};
        CodeMethodWindow window;
        // Compared against the available geometry, so docks and task bars count against the
        // window's size.
        const QRect free = window.screen()->availableGeometry();
        QVERIFY(window.width() <= free.width() && window.height() <= free.height());
        for (const QKeyCombination& key : keys) {
            // Shown again on each pass, since the previous key closed the window.
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.activateWindow();
            QTest::keyClick(&window, key.key(), key.keyboardModifiers());
            QVERIFY2(!window.isVisible(), qPrintable(QKeySequence(key).toString()));
        }
        // Σ, Δ, ψ and ᾱ from a face that has them, not the Song face's full-width ones.
        QCOMPARE(window.font().families().first(), settlement::ui::kLatinFamily);
    }

    // Saved under "codeMethod" with format version 2, and opened again.
    void savedInTheCalculationFile() {
        Program program;
        CodeMethodTexts texts;
        texts.fak = "180";
        texts.zn = "8.4";
        // es[4] is layer 5's modulus.
        texts.es[4] = "12";
        program.input.setCodeMethodTexts(texts);
        const QString path = folder_.filePath(QStringLiteral("code-method.settlement"));
        // The scripted save prompt answers with this queued path, so save needs no dialog.
        program.script->filesToSave << path;
        QVERIFY(program.frontEnd.project().save());
        const QString saved = fileText(path);
        QVERIFY2(saved.contains(QStringLiteral("\"formatVersion\": 2")), qPrintable(saved));
        QVERIFY(saved.contains(QStringLiteral("\"codeMethod\"")));

        program.input.newAction()->trigger();
        // A new calculation resets the code-method texts to the defaults and leaves nothing
        // unsaved.
        QCOMPARE(program.input.codeMethodTexts(), CodeMethodTexts{});
        QVERIFY(!program.frontEnd.project().isModified());
        program.frontEnd.project().openFile(path);
        QCOMPARE(program.input.codeMethodTexts(), texts);
        // Opening the file restores the texts without marking them as a change.
        QVERIFY(!program.frontEnd.project().isModified());

        // Without code-method inputs a file stays at version 1.
        program.input.setCodeMethodTexts({});
        const QString plain = folder_.filePath(QStringLiteral("plain.settlement"));
        program.script->filesToSave << plain;
        // saveAs takes the next queued path, leaving the first file untouched.
        QVERIFY(program.frontEnd.project().saveAs());
        QVERIFY(fileText(plain).contains(QStringLiteral("\"formatVersion\": 1")));
        QVERIFY(!fileText(plain).contains(QStringLiteral("codeMethod")));
    }

    // The worked example with fak = 180; then another load; then a refusal.
    void theWindowFollowsTheCalculation() {
        Program program;
        CodeMethodTexts texts;
        texts.fak = "180";
        program.input.setCodeMethodTexts(texts);
        program.compute();
        // A compute alone creates no window; the first trigger of the results window's action
        // creates it.
        QVERIFY(!program.frontEnd.codeMethodWindow());
        program.frontEnd.resultsWindow()->codeMethodAction()->trigger();
        CodeMethodWindow* window = program.frontEnd.codeMethodWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("规范法（GB 50007-2011）"));
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QCOMPARE(window->table()->columnCount(), 14);
        // Layer 5 has no row, and the last row, layer 4, lies at z = 9.00 m, the same depth as zn
        // in the figures.
        QCOMPARE(window->table()->rowCount(), 5); // the base and layers 1 to 4
        QCOMPARE(window->table()->item(4, 0)->text(), QStringLiteral("4"));
        QCOMPARE(window->table()->item(4, 1)->text(), QStringLiteral("9.00"));
        const QString figures = window->figures()->text();
        // The figures agree with each other: 1.283 × 166.9 mm ≈ 214.1 mm, or 21.41 cm, and p0/fak
        // = 0.902 with fak = 180 gives p0 ≈ 162 kPa.
        for (const char* part :
             {"Δz = 0.30 m", "满足", "zn = 9.00 m", "Ēs = ΣAi/Σ(Ai/Esi) = 1.98 MPa",
              "p0/fak = 0.902", "ψs = 1.283", "s' = ΣΔs' = 166.9 mm",
              "s = ψs·s' = 214.1 mm（21.41 cm）", "分层总和法 17.39 cm；规范法 21.41 cm"})
            QVERIFY2(figures.contains(QString::fromUtf8(part)), part);

        window->copyAction()->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        // The copy starts with the header row, its cells separated by tabs.
        QVERIFY(copied.startsWith(QStringLiteral("土层\tz (m)\tl/b\t")));
        QVERIFY(copied.contains(QStringLiteral("\n4\t9.00\t1.00\t9.00\t")));
        // The copy ends with the comparison of the two methods and a newline.
        QVERIFY(copied.endsWith(QStringLiteral("分层总和法 17.39 cm；规范法 21.41 cm\n")));

        program.back();
        program.input.box(kLoadBox)->setText(QStringLiteral("1000"));
        program.compute();
        // A new compute reuses the window already open, and its figures follow the new load.
        QCOMPARE(program.frontEnd.codeMethodWindow(), window);
        QVERIFY(!window->figures()->text().contains(QStringLiteral("规范法 21.41 cm")));
        // The comparison line is still shown with the new load, but without the 21.41 cm result.
        QVERIFY(window->figures()->text().contains(QStringLiteral("分层总和法 ")));

        program.back();
        texts.fak = "0";
        program.input.setCodeMethodTexts(texts);
        program.compute();
        // On a refusal the table is hidden and only the reason is shown.
        QVERIFY(window->table()->isHidden());
        QCOMPARE(window->figures()->text(),
                 QStringLiteral("规范法不计算：规范法参数中的fak应为正数。"));
        window->copyAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("规范法参数中的fak应为正数。\n"));
    }
};

// QTEST_MAIN provides main() and the application object, and the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CodeMethodTest)
#include "code_method_test.moc"
