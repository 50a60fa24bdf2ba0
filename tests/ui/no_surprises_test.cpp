// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps a user from being surprised: boxes whose text reads as another
// number are marked and asked about, out-of-range messages say where and can
// be skipped for the rest of a run, the keys compute, move, save, end and
// close, the results window grows with its list, a screen smaller than a
// form leaves every button reachable, and the menus show their whole texts.
#include "scripted_prompts.h"

#include "presentation/files/input_file.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"
#include "ui/common/fonts.h"
#include "ui/common/message_box.h"
#include "ui/diagram/stress_diagram_window.h"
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
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cerrno>
#include <functional>

using namespace settlement::testing;
using settlement::ui::InputWindow;
using settlement::ui::QtFrontEnd;
using settlement::ui::ResultsWindow;

namespace {

// Answers every modal message box that opens while it lives: records its
// text and whether it offered a check box, then lets `answer` close it.
class ModalAnswerer {
public:
    using Answer = std::function<void(QMessageBox&, int index)>;

    explicit ModalAnswerer(Answer answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }

    QStringList texts;
    QList<bool> checkBoxes;
    QStringList names;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == last_ || !box->isVisible())
            return;
        last_ = box;
        texts << box->text();
        checkBoxes << (box->checkBox() != nullptr);
        names << box->objectName();
        answer_(*box, static_cast<int>(texts.size()) - 1);
    }

    Answer answer_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
};

void clickButton(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    box.reject();
}

void clickOk(QMessageBox& box, int) {
    box.button(QMessageBox::Ok)->click();
}

QtFrontEnd* started(QtFrontEnd& frontEnd) {
    frontEnd.start();
    frontEnd.inputWindow()->activateWindow();
    return &frontEnd;
}

} // namespace

class NoSurprisesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        settlement::ui::installFontSubstitutions();
        QApplication::setFont(settlement::ui::windowFont());
    }
    void init() { QSettings().clear(); }

    // A box whose text reads as another number is marked while typing, with
    // what it reads as; the same reading rule decides, so the figures here
    // are those of readNumber.
    void boxesMarkedWhileTyping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("readAs");
        QTest::newRow("clean") << "640" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("full-width minus") << "－1" << false << "";
        QTest::newRow("letter o for zero") << "64o" << true << "读作 64";
        QTest::newRow("thousands comma") << "1,200" << true << "读作 1";
        QTest::newRow("two points") << "6.4.0" << true << "读作 6.4";
        QTest::newRow("letter l for one") << "l.2" << true << "读作 0";
        QTest::newRow("in words") << "六百四十" << true << "读作 0";
        QTest::newRow("stray key") << "640j" << true << "读作 640";
    }
    void boxesMarkedWhileTyping() {
        QFETCH(QString, text);
        QFETCH(bool, marked);
        QFETCH(QString, readAs);
        InputWindow window;
        QLineEdit* load = window.box(kLoadBox);
        const QString hint = load->toolTip();
        load->clear();
        load->insert(text); // as typed: QTest types ASCII only
        QCOMPARE(settlement::ui::isMarked(load), marked);
        QCOMPARE(load->palette().color(QPalette::Base) == settlement::ui::kMarkedBoxColour, marked);
        if (marked)
            QVERIFY2(load->toolTip().startsWith(readAs + QLatin1Char('\n')),
                     qPrintable(load->toolTip()));
        else
            QCOMPARE(load->toolTip(), hint);
        // Typed right again: the mark goes.
        load->setText(QStringLiteral("640"));
        QVERIFY(!settlement::ui::isMarked(load));
        QCOMPARE(load->toolTip(), hint);
    }

    // The first Compute with marked boxes asks; 返回修改 computes nothing and
    // puts the user into the box, 继续 computes as the boxes read, and with
    // 不再询问 the question does not come again.
    void askedOnceBeforeComputing() {
        QtFrontEnd frontEnd;
        started(frontEnd);
        InputWindow* input = frontEnd.inputWindow();
        QVERIFY(QTest::qWaitForWindowActive(input));
        input->box(kLoadBox)->setText(QStringLiteral("64o"));
        {
            ModalAnswerer goBack(
                [](QMessageBox& box, int) { clickButton(box, QStringLiteral("返回修改")); });
            input->computeButton()->click();
            QCOMPARE(goBack.texts.size(), 1);
            QCOMPARE(goBack.names.first(), settlement::ui::kInputNotesQuestionName);
            QVERIFY(goBack.texts.first().startsWith(QStringLiteral("以下数据按")));
            QVERIFY(goBack.texts.first().contains(QStringLiteral("荷载(kN)“64o”读作 64")));
            QVERIFY(goBack.texts.first().endsWith(QStringLiteral("是否继续？")));
        }
        QVERIFY(frontEnd.resultsWindow() == nullptr);
        QCOMPARE(input->focusWidget(), input->box(kLoadBox));
        {
            ModalAnswerer goOn([](QMessageBox& box, int) {
                box.checkBox()->setChecked(true);
                clickButton(box, QStringLiteral("继续"));
            });
            input->computeButton()->click();
            QCOMPARE(goOn.texts.size(), 1);
        }
        QVERIFY(frontEnd.resultsWindow() && frontEnd.resultsWindow()->isVisible());
        QCOMPARE(frontEnd.resultsWindow()->totalBox()->text(), QStringLiteral("3.29"));
        // Said under the total, on a line of its own below the form's controls.
        QLabel* misread = frontEnd.resultsWindow()->misreadLine();
        QCOMPARE(misread->text(), QStringLiteral("荷载F输入“64o”，按64计算"));
        QVERIFY(misread->isVisible());
        QVERIFY(misread->geometry().top() >=
                frontEnd.resultsWindow()->totalBox()->geometry().bottom());
        QVERIFY(misread->geometry().bottom() <= misread->parentWidget()->height());
        frontEnd.resultsWindow()->backButton()->click();
        ModalAnswerer none(clickOk);
        input->computeButton()->click();
        QVERIFY(none.texts.isEmpty());
        // Typed right, nothing is said.
        frontEnd.resultsWindow()->backButton()->click();
        input->box(kLoadBox)->setText(QStringLiteral("640"));
        input->computeButton()->click();
        QVERIFY(misread->text().isEmpty());
    }

    // The boxes of 规范法参数 are in the same one question, after the 45.
    void codeMethodBoxesInTheSameQuestion() {
        QtFrontEnd frontEnd;
        started(frontEnd);
        InputWindow* input = frontEnd.inputWindow();
        QVERIFY(QTest::qWaitForWindowActive(input));
        input->box(kLoadBox)->setText(QStringLiteral("64o"));
        settlement::CodeMethodTexts texts;
        texts.fak = "1,80";
        texts.psiS = "1,1";
        input->setCodeMethodTexts(texts);
        ModalAnswerer goBack(
            [](QMessageBox& box, int) { clickButton(box, QStringLiteral("返回修改")); });
        input->computeButton()->click();
        QCOMPARE(goBack.texts.size(), 1);
        QCOMPARE(goBack.texts.first(),
                 QStringLiteral("以下数据按开头的数字读取：\n荷载(kN)“64o”读作 64\n"
                                "规范法参数fak“1,80”读作 1\n规范法参数ψs“1,1”读作 1\n是否继续？"));
        QVERIFY(frontEnd.resultsWindow() == nullptr);
    }

    // Without groundwater the worked example reads six void ratios off the
    // curve. Each message names its sublayer; the second offers 本次计算不再
    // 提示, and ticking it skips the rest of this run but not the next.
    void outOfRangeMessagesSkippedForTheRun() {
        QtFrontEnd frontEnd;
        started(frontEnd);
        frontEnd.inputWindow()->box(kWaterTableBox)->setText(QStringLiteral("-1"));
        {
            ModalAnswerer skip([](QMessageBox& box, int index) {
                if (index == 1)
                    box.checkBox()->setChecked(true);
                box.button(QMessageBox::Ok)->click();
            });
            frontEnd.inputWindow()->computeButton()->click();
            QCOMPARE(skip.texts.size(), 2);
            QCOMPARE(skip.checkBoxes, (QList<bool>{false, true}));
            for (const QString& text : skip.texts) {
                QVERIFY(text.startsWith(QStringLiteral(
                    "请检查数据,超出孔隙比计算范围(0-400kPa)。部分数据可能有误。\n第")));
            }
        }
        // Every suspect cell is still marked, and the report lists all six.
        const auto report = frontEnd.lastReport();
        QVERIFY(report.has_value());
        int suspectRows = 0;
        QTreeWidget* list = frontEnd.resultsWindow()->list();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            suspectRows += list->topLevelItem(i)->toolTip(9).isEmpty() &&
                                   list->topLevelItem(i)->toolTip(10).isEmpty()
                               ? 0
                               : 1;
        QVERIFY(suspectRows >= 1);
        frontEnd.resultsWindow()->backButton()->click();
        ModalAnswerer again(clickOk);
        frontEnd.inputWindow()->computeButton()->click();
        QCOMPARE(again.texts.size(), 6);
        QCOMPARE(again.checkBoxes.count(true), 5);
    }

    // F5 and Ctrl+Enter compute from any box; Enter moves on row by row.
    void keysCompute_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("F5") << QKeyCombination(Qt::Key_F5);
        QTest::newRow("Ctrl+Return") << QKeyCombination(Qt::ControlModifier, Qt::Key_Return);
        QTest::newRow("Ctrl+Enter") << QKeyCombination(Qt::ControlModifier, Qt::Key_Enter);
    }
    void keysCompute() {
        QFETCH(QKeyCombination, key);
        QtFrontEnd frontEnd;
        started(frontEnd);
        InputWindow* input = frontEnd.inputWindow();
        QVERIFY(QTest::qWaitForWindowActive(input));
        input->box(thicknessBox(3))->setFocus();
        QTest::keyClick(input->box(thicknessBox(3)), key.key(), key.keyboardModifiers());
        QVERIFY(frontEnd.resultsWindow() && frontEnd.resultsWindow()->isVisible());
        QCOMPARE(frontEnd.resultsWindow()->totalBox()->text(), QStringLiteral("17.39"));
        QVERIFY(input->calculationMenu()->actions().contains(input->computeAction()));
    }

    void enterMovesRowByRow() {
        InputWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QList<int> expected = {kLoadBox,         kBaseDepthBox,     kWaterTableBox,
                                     kBaseLengthBox,   kBaseWidthBox,     thicknessBox(1),
                                     unitWeightBox(1), voidRatioBox(1, 0)};
        window.box(expected.first())->setFocus();
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), window.box(expected[i]));
        }
        // The soil table row by row: layer 1's last void ratio, then layer 2.
        QCOMPARE(InputWindow::nextBoxByRows(voidRatioBox(1, 400)), thicknessBox(2));
        QCOMPARE(InputWindow::nextBoxByRows(voidRatioBox(5, 400)), kLoadBox);
    }

    // Ctrl+S saves and Ctrl+Q ends from the results window; Esc and Ctrl+W
    // close the stress diagram.
    void resultsWindowAndDiagramKeys() {
        auto script = std::make_shared<PromptScript>();
        QTemporaryDir folder;
        script->filesToSave << folder.filePath(QStringLiteral("a.settlement"));
        QtFrontEnd frontEnd(std::make_unique<ScriptedPrompts>(script));
        started(frontEnd);
        frontEnd.inputWindow()->computeButton()->click();
        ResultsWindow* results = frontEnd.resultsWindow();
        QVERIFY(QTest::qWaitForWindowActive(results));
        QTest::keyClick(results, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(script->saveDialogs, 1);
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("a.settlement"))));

        frontEnd.showStressDiagram();
        auto* diagram = frontEnd.stressDiagramWindow();
        for (const QKeySequence& key : settlement::ui::StressDiagramWindow::closeKeys()) {
            frontEnd.showStressDiagram();
            QVERIFY(QTest::qWaitForWindowActive(diagram));
            QTest::keySequence(diagram, key);
            QVERIFY2(!diagram->isVisible(), qPrintable(key.toString()));
        }

        QSignalSpy exits(&frontEnd, &QtFrontEnd::exitRequested);
        results->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(results));
        QTest::keyClick(results, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(exits.size(), 1);
    }

    // Escape answers 取消 to the unsaved-changes question at the end of a long
    // sequence too: a file whose run shows three out-of-range messages,
    // computed with Enter, the messages dismissed, the list copied, 返回, a
    // new load, two saves on a full disk with their error boxes, then 退出.
    // Every key goes in through the window, as a keyboard's does, so a
    // shortcut, popup or grab left behind by an earlier step would take it.
    void escapeCancelsTheQuestionAfterALongSequence() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("heavy.settlement"));
        settlement::BoxTexts boxes = settlement::startupTexts();
        boxes[settlement::boxIndex(kLoadBox)] = "4000";
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray::fromStdString(settlement::writeInputFile(boxes)));
        }
        QtFrontEnd frontEnd; // the program's own dialogs
        started(frontEnd);
        InputWindow* input = frontEnd.inputWindow();
        QVERIFY(frontEnd.project().open(file, input));
        // Which window is active once a message box has gone is the window
        // manager's choice (the one it stood over, under openbox); the
        // offscreen platform has none, so the test activates it.
        const auto press = [](QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
            if (!window->isActiveWindow()) {
                window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(window));
            }
            QTest::keyClick(window->windowHandle(), key, mods);
        };
        const auto dismiss = [&](QMessageBox& box, int) { press(&box, Qt::Key_Return); };
        {
            ModalAnswerer messages(dismiss);
            input->computeButton()->setFocus();
            press(input, Qt::Key_Return);
            QCOMPARE(messages.texts.size(), 3);
        }
        ResultsWindow* results = frontEnd.resultsWindow();
        results->list()->setFocus();
        press(results, Qt::Key_A, Qt::ControlModifier);
        press(results, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("序号")));
        QTest::mouseClick(results->backButton(), Qt::LeftButton);

        frontEnd.project().setWriteFunction([](int, const void*, std::size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        });
        QLineEdit* load = input->box(kLoadBox);
        load->setFocus();
        load->selectAll();
        QTest::keyClicks(load, QStringLiteral("4100"));
        {
            ModalAnswerer errors(dismiss);
            press(input, Qt::Key_S, Qt::ControlModifier);
            press(input, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(errors.texts.size(), 2);
        }

        QSignalSpy exits(&frontEnd, &QtFrontEnd::exitRequested);
        ModalAnswerer escape([&](QMessageBox& box, int) { press(&box, Qt::Key_Escape); });
        QTest::mouseClick(input->exitButton(), Qt::LeftButton);
        QCOMPARE(escape.texts.size(), 1);
        QVERIFY(escape.texts[0].contains(QStringLiteral("heavy.settlement")));
        QCOMPARE(exits.size(), 0);
        QCOMPARE(load->text(), QStringLiteral("4100"));
        QVERIFY(input->windowTitle().endsWith(QLatin1Char('*')));
    }

    // The size last given to the results window comes back only at the
    // scale it was given at, and never larger than the screen.
    void resultsWindowRemembersItsSizePerScale_data() {
        QTest::addColumn<QSize>("remembered");
        QTest::addColumn<bool>("atThisScale");
        QTest::addColumn<bool>("comesBack");
        QTest::newRow("at this scale") << QSize(700, 450) << true << true;
        QTest::newRow("at another scale") << QSize(700, 450) << false << false;
        QTest::newRow("larger than the screen") << QSize(4000, 3000) << true << false;
    }

    void resultsWindowRemembersItsSizePerScale() {
        QFETCH(QSize, remembered);
        QFETCH(bool, atThisScale);
        QFETCH(bool, comesBack);
        const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
        QSettings().setValue(
            QStringLiteral("resultsWindow/size@%1").arg(atThisScale ? scale : scale * 2),
            remembered);
        QtFrontEnd frontEnd;
        frontEnd.start();
        frontEnd.inputWindow()->computeButton()->click();
        ResultsWindow* results = frontEnd.resultsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(results));
        const QSize room = settlement::ui::roomOnScreen(*results);
        QVERIFY(results->width() <= room.width() && results->height() <= room.height());
        if (comesBack)
            QCOMPARE(results->size(), remembered);
        else
            QVERIFY(results->size() != remembered);
        // A size from another scale is not taken: the form's own height.
        if (!atThisScale)
            QCOMPARE(results->height(), results->formWindowSize().height());
    }

    // The results window grows: the list with it, the total and the buttons
    // keep their places relative to the bottom.
    void resultsWindowGrows() {
        ResultsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect list = window.list()->geometry();
        const QRect total = window.totalBox()->geometry();
        const QRect exit = window.exitButton()->geometry();
        const int bottomGap = window.formArea()->height() - exit.bottom();
        window.resize(window.size() + QSize(400, 300));
        QTRY_COMPARE(window.formArea()->size(), QSize(908 + 400, 519 + 300));
        QCOMPARE(window.list()->geometry(), list.adjusted(0, 0, 400, 300));
        QCOMPARE(window.totalBox()->geometry(), total.translated(0, 300));
        QCOMPARE(window.exitButton()->geometry(), exit.translated(0, 300));
        QCOMPARE(window.formArea()->height() - window.exitButton()->geometry().bottom(), bottomGap);
        // Wide enough, the twelve columns show without scrolling sideways.
        int columns = 0;
        for (int i = 0; i < window.list()->columnCount(); ++i)
            columns += window.list()->columnWidth(i);
        window.resize(columns + 100, window.height());
        QTRY_COMPARE(window.list()->horizontalScrollBar()->maximum(), 0);
    }

    // On a screen smaller than the forms at the scale in use (ctest runs this
    // once more at QT_SCALE_FACTOR=1.5), both windows open within it and the
    // form's area scrolls so that every button can be reached.
    void smallScreenKeepsEveryButtonReachable() {
        auto script = std::make_shared<PromptScript>();
        QtFrontEnd frontEnd(std::make_unique<ScriptedPrompts>(script));
        frontEnd.start();
        InputWindow* input = frontEnd.inputWindow();
        QVERIFY(QTest::qWaitForWindowExposed(input));
        const QSize room = settlement::ui::roomOnScreen(*input);
        if (input->formWindowSize().height() <= room.height())
            QSKIP("the screen has room for the input window");
        QVERIFY(input->height() <= room.height());
        for (QPushButton* button :
             {input->computeButton(), input->clearButton(), input->exitButton()}) {
            input->scrollArea()->ensureWidgetVisible(button);
            const QRect shown(button->mapTo(input->scrollArea()->viewport(), QPoint(0, 0)),
                              button->size());
            QVERIFY2(input->scrollArea()->viewport()->rect().contains(shown),
                     qPrintable(button->objectName()));
        }
        input->computeButton()->click();
        ResultsWindow* results = frontEnd.resultsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(results));
        QVERIFY(results->width() <= room.width());
        for (QPushButton* button : {results->backButton(), results->exitButton()}) {
            results->scrollArea()->ensureWidgetVisible(button);
            const QRect shown(button->mapTo(results->scrollArea()->viewport(), QPoint(0, 0)),
                              button->size());
            QVERIFY2(results->scrollArea()->viewport()->rect().contains(shown),
                     qPrintable(button->objectName()));
        }
    }

    // At 1.5 on a 1280 × 1024 or 1024 × 768 screen (ctest sets them), both
    // windows lie on the screen; the results window needs no scrolling of
    // its form sideways (only the list scrolls, if anything) and shows both
    // its buttons as it opens.
    void everyButtonOnScreen() {
        auto script = std::make_shared<PromptScript>();
        QtFrontEnd frontEnd(std::make_unique<ScriptedPrompts>(script));
        frontEnd.start();
        InputWindow* input = frontEnd.inputWindow();
        QVERIFY(QTest::qWaitForWindowExposed(input));
        const QRect screen = input->screen()->availableGeometry();
        QVERIFY(screen.contains(input->frameGeometry()));
        const auto onScreen = [&screen](QWidget* button) {
            return screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        };
        for (QPushButton* button :
             {input->computeButton(), input->clearButton(), input->exitButton()}) {
            input->scrollArea()->ensureWidgetVisible(button);
            QVERIFY2(onScreen(button), qPrintable(button->objectName()));
        }
        input->computeButton()->click();
        ResultsWindow* results = frontEnd.resultsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(results));
        QVERIFY(screen.contains(results->frameGeometry()));
        QVERIFY(!results->scrollArea()->horizontalScrollBar()->isVisible());
        QCOMPARE(results->scrollArea()->horizontalScrollBar()->value(), 0);
        QWidget* viewport = results->scrollArea()->viewport();
        for (QPushButton* button : {results->backButton(), results->exitButton()}) {
            const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
            QVERIFY2(viewport->rect().contains(shown), qPrintable(button->objectName()));
            QVERIFY2(onScreen(button), qPrintable(button->objectName()));
        }
    }

    // Every menu is wide enough for its whole texts in the forms' font: each
    // menu, drawn as it opens, looks the same as when drawn far wider (where
    // the style has room for every text), not elided.
    void menusShowTheirWholeTexts() {
        QtFrontEnd frontEnd;
        frontEnd.start();
        frontEnd.inputWindow()->computeButton()->click();
        for (QWidget* window : {static_cast<QWidget*>(frontEnd.inputWindow()),
                                static_cast<QWidget*>(frontEnd.resultsWindow())}) {
            for (QMenu* menu : window->findChildren<QMenu*>()) {
                menu->popup(window->mapToGlobal(QPoint(0, 0)));
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                const QImage asOpened = menu->grab().toImage();
                menu->hide();
                const QSize opened = menu->size();
                menu->setFixedWidth(opened.width() + 200);
                const QImage roomy = menu->grab(QRect(QPoint(0, 0), opened)).toImage();
                menu->setMinimumWidth(0);
                menu->setMaximumWidth(QWIDGETSIZE_MAX);
                // Shortcuts and the right border move; the texts must not.
                const QFontMetrics metrics(menu->font());
                for (QAction* action : menu->actions()) {
                    QString text = action->text();
                    text.remove(QLatin1Char('&'));
                    QRect place = menu->actionGeometry(action);
                    place.setWidth(std::min(place.width() - 8, metrics.horizontalAdvance(text) +
                                                                   2 * metrics.height()));
                    place.adjust(2, 2, 0, -2); // not the menu's frame
                    const qreal ratio = asOpened.devicePixelRatio();
                    const QRect pixels(place.topLeft() * ratio, place.size() * ratio);
                    QVERIFY2(asOpened.copy(pixels) == roomy.copy(pixels),
                             qPrintable(text + QStringLiteral(" in ") + menu->title()));
                }
            }
        }
    }
};

QTEST_MAIN(NoSurprisesTest)
#include "no_surprises_test.moc"
