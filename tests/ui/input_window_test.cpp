// SPDX-License-Identifier: GPL-3.0-or-later
// The input window on its own: what it shows at start-up, where everything
// stands, the keyboard, Clear, and the signals of Compute and Exit.
#include "tests/support/box_numbers.h"
#include "ui/common/fonts.h"
#include "ui/forms/input_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

using namespace settlement::testing;
using settlement::kInputLayers;
using settlement::kLayerBoxes;
using settlement::kTestPressures;
using settlement::kVoidRatiosPerCurve;
using settlement::ui::InputWindow;

namespace {

// The window's three buttons, reached through its accessors.
// The window's buttons, by name and through its accessors.
constexpr const char* kButtons[] = {"Compute", "Clear", "Exit"};

QPushButton* buttonAt(const InputWindow& window, int index) {
    switch (index) {
    case 0:
        return window.computeButton();
    case 1:
        return window.clearButton();
    default:
        return window.exitButton();
    }
}

} // namespace

class InputWindowTest : public QObject {
    Q_OBJECT

private:
    template <typename T> T* control(const InputWindow& window, const QString& name) {
        auto* widget = window.findChild<T*>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }

private Q_SLOTS:
    void initTestCase() { settlement::ui::installFontSubstitutions(); }

    // The worked example, and each box named TextN as the form names it.
    void startupTexts_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QList<std::pair<int, QString>> texts = {
            {kLoadBox, "640"},     {kBaseDepthBox, "1.2"}, {kWaterTableBox, "1.2"},
            {kBaseLengthBox, "2"}, {kBaseWidthBox, "2"},
        };
        // Thickness, unit weight and the void ratios at 0 to 400 kPa.
        const QStringList layers[kInputLayers] = {
            {"3.2", "18", "1.19", "1.065", "0.995", "0.905", "0.850", "0.81"},
            {"6", "19", "0.982", "0.964", "0.952", "0.936", "0.924", "0.919"},
            {"0.7", "20", "1.1", "1.0", "0.9", "0.8", "0.7", "0.6"},
            {"4", "21", "1.2", "1.1", "1", "0.9", "0.8", "0.7"},
            {"8", "22", "0.85", "0.8", "0.7", "0.65", "0.6", "0.5"},
        };
        for (int layer = 1; layer <= kInputLayers; ++layer) {
            const QStringList& given = layers[layer - 1];
            texts.append({thicknessBox(layer), given[0]});
            texts.append({unitWeightBox(layer), given[1]});
            for (int i = 0; i < kVoidRatiosPerCurve; ++i)
                texts.append({voidRatioBox(layer, kTestPressures[i]), given[2 + i]});
        }
        for (const auto& [box, text] : texts)
            QTest::addRow("Text%d, %s", box, boxDescription(box).c_str()) << box << text;
    }

    void startupTexts() {
        QFETCH(int, box);
        QFETCH(QString, text);
        InputWindow window;
        auto* edit = control<QLineEdit>(window, QStringLiteral("Text%1").arg(box));
        QCOMPARE(edit, window.box(box));
        QCOMPARE(edit->text(), text);
        QCOMPARE(window.boxText(box), text);
    }

    void titleAndFixedSize() {
        InputWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("Form1"));
        QCOMPARE(window.windowTitle(), QStringLiteral("地基沉降量计算——分层总和法"));
        // The form's area keeps the form's client size; the window is that
        // area between the menu bar and the status line, and cannot be
        // resized.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.formArea()->size(), QSize(696, 636));
        QCOMPARE(window.formArea()->mapTo(&window, QPoint(0, 0)),
                 QPoint(0, window.menuBar()->sizeHint().height()));
        QVERIFY(window.statusLine());
        const QSize whole =
            QSize(696, 636) + QSize(0, window.menuBar()->sizeHint().height() +
                                           window.statusLine()->sizeHint().height());
        QCOMPARE(window.statusLine()->geometry().top(),
                 whole.height() - window.statusLine()->height());
        QCOMPARE(window.minimumSize(), whole);
        QCOMPARE(window.maximumSize(), whole);
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }

    // Positions in twips, window coordinates, as the form gives them; the
    // buttons and labels by the form's own names.
    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        auto row = [](const char* name, const char* what, int left, int top, int width,
                      int height) {
            QTest::addRow("%s, %s", name, what) << QString(name) << QRect(left, top, width, height);
        };
        auto box = [](int number, int left, int top, int width) {
            QTest::addRow("Text%d, %s", number, boxDescription(number).c_str())
                << QStringLiteral("Text%1").arg(number) << QRect(left, top, width, 375);
        };
        row("Command1", "Compute", 7560, 1320, 2655, 495);
        row("Command2", "Clear", 7560, 2040, 2655, 495);
        row("Command3", "Exit", 4680, 2040, 2295, 495);
        row("Label21", "the designer credit", 7560, 360, 2655, 615);
        row("Label20", "the notes", 600 + 240, 2640 + 240, 8895, 1695);
        box(kLoadBox, 2520, 840, 975);
        box(kBaseDepthBox, 2520, 1320, 975);
        box(kWaterTableBox, 2520, 1800, 975);
        box(kBaseLengthBox, 5880, 720, 975);
        box(kBaseWidthBox, 5880, 1320, 975);
        // The soil table frame stands at 120, 4800; a row for each layer, a
        // column for each test pressure.
        const int rowTops[] = {1320, 1920, 2520, 3120, 3720};
        const int voidRatioLefts[] = {3840, 4920, 6000, 7080, 8160, 9240};
        for (int layer = 1; layer <= kInputLayers; ++layer) {
            const int top = 4800 + rowTops[layer - 1];
            box(thicknessBox(layer), 120 + 1200, top, 1020);
            box(unitWeightBox(layer), 120 + 2400, top, layer <= 3 ? 1065 : 1020);
            for (int i = 0; i < kVoidRatiosPerCurve; ++i)
                box(voidRatioBox(layer, kTestPressures[i]), 120 + voidRatioLefts[i], top, 900);
        }
    }

    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        InputWindow window;
        auto* widget = control<QWidget>(window, name);
        const QRect expected(twips.left() / 15, twips.top() / 15, twips.width() / 15,
                             twips.height() / 15);
        QCOMPARE(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()), expected);
    }

    void buttonNotesAndCreditTexts() {
        InputWindow window;
        // Command1 to Command3, as the form names them: Compute, Clear and Exit.
        QCOMPARE(control<QPushButton>(window, "Command1")->text(), QStringLiteral("计  算"));
        QCOMPARE(control<QPushButton>(window, "Command2")->text(), QStringLiteral("清  除"));
        QCOMPARE(control<QPushButton>(window, "Command3")->text(), QStringLiteral("退   出"));

        const QStringList notes = control<QLabel>(window, "Label20")->text().split('\n');
        QCOMPARE(notes.size(), 6);
        QCOMPARE(notes[0], QStringLiteral("⑴当不考虑地下水位线时，请在“地下水位线(m)”一栏输入负"
                                          "值，如输入“－1”。"));
        QCOMPARE(notes[1], QStringLiteral("⑵如果本程序中需要填入数据的文本框超出计算要求，如只有"
                                          "两层土，那么请在分计算数据栏内填入“0”，以防出现错误。"));
        QCOMPARE(notes[2], QStringLiteral("⑶本程序不考虑计算深度Zn的确定，所有土层都将计算，最多"
                                          "可分层99层。"));
        QVERIFY(notes[3].startsWith(QStringLiteral("⑷")));
        QVERIFY(!notes[4].contains('@')); // the issue tracker, not a mail address
        QCOMPARE(notes[5], QStringLiteral("感谢您的使用！"));

        auto* credit = control<QLabel>(window, "Label21");
        QVERIFY(credit->text().startsWith(QStringLiteral("设计人：")));
        QCOMPARE(credit->font().family(), QStringLiteral("幼圆"));
        QCOMPARE(credit->font().pointSizeF(), 15.0);
        QVERIFY(credit->font().bold());
        QCOMPARE(credit->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(credit->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(credit->autoFillBackground());
    }

    // With the installed faces the notes and the credit fit their labels.
    void textsFit() {
        InputWindow window;
        auto* notes = control<QLabel>(window, "Label20");
        QVERIFY2(notes->heightForWidth(notes->width()) <= notes->height(),
                 qPrintable(QString::number(notes->heightForWidth(notes->width()))));
        auto* credit = control<QLabel>(window, "Label21");
        const QRect needed = credit->fontMetrics().boundingRect(credit->text());
        QVERIFY2(needed.width() <= credit->width() && needed.height() <= credit->height(),
                 qPrintable(QStringLiteral("%1x%2").arg(needed.width()).arg(needed.height())));
    }

    // The form's own tab order, by the names it gives its boxes and buttons:
    // the order in which they were added to it, not their places on screen.
    void tabOrder() {
        InputWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.computeButton());

        QStringList expected;
        for (int box : {1, 2, 3, 4, 5, 6})
            expected << QStringLiteral("Text%1").arg(box);
        for (int box = 8; box <= 29; ++box)
            expected << QStringLiteral("Text%1").arg(box);
        expected << "Text7"
                 << "Command2"
                 << "Command3";
        for (int box = 30; box <= 45; ++box)
            expected << QStringLiteral("Text%1").arg(box);
        expected << "Command1";

        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    // Enter, the keypad's Enter and Space press the focused button.
    void keysPressFocusedButton_data() {
        QTest::addColumn<int>("button"); // index into kButtons
        QTest::addColumn<int>("key");
        for (int button = 0; button < int(std::size(kButtons)); ++button) {
            const char* name = kButtons[button];
            QTest::addRow("%s, Return", name) << button << int(Qt::Key_Return);
            QTest::addRow("%s, Enter", name) << button << int(Qt::Key_Enter);
            QTest::addRow("%s, Space", name) << button << int(Qt::Key_Space);
        }
    }

    void keysPressFocusedButton() {
        QFETCH(int, button);
        QFETCH(int, key);
        InputWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QPushButton* pushButton = buttonAt(window, button);
        pushButton->setFocus();
        QSignalSpy clicked(pushButton, &QPushButton::clicked);
        QTest::keyClick(pushButton, Qt::Key(key));
        QCOMPARE(clicked.count(), 1);
    }

    void computeClearAndExit() {
        InputWindow window;
        QSignalSpy compute(&window, &InputWindow::computeRequested);
        QSignalSpy exit(&window, &InputWindow::exitRequested);

        window.computeButton()->click();
        QCOMPARE(compute.count(), 1);
        QCOMPARE(exit.count(), 0);

        // Clear empties the 45 boxes and does nothing else.
        window.box(voidRatioBox(1, 50))->setText(QStringLiteral("typed"));
        window.clearButton()->click();
        for (int box = 1; box <= settlement::kInputBoxes; ++box)
            QVERIFY2(window.boxText(box).isEmpty(), qPrintable(QString::number(box)));
        QCOMPARE(compute.count(), 1);
        QCOMPARE(exit.count(), 0);

        window.exitButton()->click();
        QCOMPARE(exit.count(), 1);
        QCOMPARE(compute.count(), 1);
    }

    // Right after 清除 one Ctrl+Z (or 编辑 → 撤销清除) brings back all 45
    // boxes, wherever the focus is; the status line says so until then.
    void undoClear_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ctrl+Z on 清除") << "clear button";
        QTest::newRow("Ctrl+Z in a box") << "box";
        QTest::newRow("编辑 → 撤销清除") << "menu";
    }

    void undoClear() {
        QFETCH(QString, how);
        InputWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.box(voidRatioBox(3, 200))->setText(QStringLiteral("0.8o"));
        const settlement::BoxTexts before = window.boxTexts();
        QVERIFY(!window.undoClearAction()->isEnabled());

        QTest::mouseClick(window.clearButton(), Qt::LeftButton);
        for (int box = 1; box <= settlement::kInputBoxes; ++box)
            QVERIFY(window.boxText(box).isEmpty());
        QCOMPARE(window.statusLine()->currentMessage(),
                 QStringLiteral("已清除全部输入（Ctrl+Z 撤销）"));
        QVERIFY(window.undoClearAction()->isEnabled());

        if (how == QLatin1String("menu")) {
            window.undoClearAction()->trigger();
        } else {
            QWidget* focus = window.clearButton();
            if (how == QLatin1String("box"))
                focus = window.box(kLoadBox);
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(window.boxTexts(), before);
        QVERIFY(window.statusLine()->currentMessage().isEmpty());
        QVERIFY(!window.undoClearAction()->isEnabled());
    }

    // An edit after 清除 ends it: Ctrl+Z then undoes only that box's typing.
    void editAfterClearKeepsTheBoxesUndo() {
        InputWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(window.clearButton(), Qt::LeftButton);
        QLineEdit* load = window.box(kLoadBox);
        load->setFocus();
        QTest::keyClicks(load, QStringLiteral("5"));
        QVERIFY(window.statusLine()->currentMessage().isEmpty());
        QVERIFY(!window.undoClearAction()->isEnabled());
        QTest::keyClick(load, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(load->text(), QString());
        QCOMPARE(window.boxText(kBaseDepthBox), QString());
    }

    // On a screen too small for the form, the box that Enter (or a message
    // pointing at it) puts the focus into is scrolled into view: a whole
    // round of Enter from the load box.
    void focusedBoxScrollsIntoView_data() {
        QTest::addColumn<QSize>("window");
        QTest::newRow("400 × 300") << QSize(400, 300);
        QTest::newRow("600 × 250") << QSize(600, 250);
    }

    void focusedBoxScrollsIntoView() {
        QFETCH(QSize, window);
        InputWindow input;
        input.fitToScreen(window);
        input.show();
        QVERIFY(QTest::qWaitForWindowActive(&input));
        QVERIFY(input.height() < input.formWindowSize().height());
        QWidget* viewport = input.scrollArea()->viewport();
        const auto inView = [viewport](QWidget* box) {
            return viewport->rect().contains(
                QRect(box->mapTo(viewport, QPoint(0, 0)), box->size()));
        };
        int number = kLoadBox;
        input.box(number)->setFocus();
        for (int step = 0; step < settlement::kInputBoxes; ++step) {
            QTest::keyClick(input.box(number), Qt::Key_Return);
            number = InputWindow::nextBoxByRows(number);
            QCOMPARE(QApplication::focusWidget(), input.box(number));
            QVERIFY2(inView(input.box(number)),
                     qPrintable(QStringLiteral("%1 at %2,%3 in %4x%5")
                                    .arg(number)
                                    .arg(input.box(number)->mapTo(viewport, QPoint(0, 0)).x())
                                    .arg(input.box(number)->mapTo(viewport, QPoint(0, 0)).y())
                                    .arg(viewport->width())
                                    .arg(viewport->height())));
        }
        // As the front end points at a box that reads as another number.
        for (int box : {voidRatioBox(5, 400), kLoadBox, voidRatioBox(4, 0)}) {
            input.box(box)->setFocus(Qt::OtherFocusReason);
            QVERIFY2(inView(input.box(box)), qPrintable(QString::number(box)));
        }
    }

    // The close box asks to end the program, like Exit; the window stays
    // open until the front end ends the program (unsaved changes may keep it).
    void closeBoxActsLikeExit() {
        InputWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy exit(&window, &InputWindow::exitRequested);
        QVERIFY(!window.close());
        QCOMPARE(exit.count(), 1);
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(InputWindowTest)
#include "input_window_test.moc"
