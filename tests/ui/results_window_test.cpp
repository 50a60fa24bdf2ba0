// SPDX-License-Identifier: GPL-3.0-or-later
// The results window on its own: where everything stands, the list's columns
// and behaviour, the keyboard, and the signals of Back and Exit.
#include "presentation/calculation/calculation.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"
#include "ui/common/fonts.h"
#include "ui/results/results_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

using settlement::RowTexts;
using settlement::ui::ResultsWindow;

namespace {

// Builds a row with only column 0 and the last column (index 11) filled. Tests can then tell rows
// apart by their number and check that the twelfth cell arrives, e.g. "1" gives "1" and "last 1";
// the other cells stay as a default RowTexts leaves them.
RowTexts rowNumbered(const std::string& number) {
    RowTexts texts;
    texts[0] = number;
    texts[11] = "last " + number;
    return texts;
}

// Reads column 0 of every top-level item in list order, so rowsAndTotal can compare the order of
// inserted rows as one QStringList.
QStringList firstColumn(const QTreeWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(0);
    return texts;
}

} // namespace

// Each slot builds its own ResultsWindow, so no rows, total or focus carry over from one test to
// the next; initTestCase is the only step they share.
class ResultsWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test function, so the font families compared below are read after the
    // substitutions are installed.
    void initTestCase() { settlement::ui::installFontSubstitutions(); }

    void titleAndFixedSize() {
        ResultsWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("Form2"));
        QCOMPARE(window.windowTitle(), QStringLiteral("计算结果"));
        // The form's area opens at the form's client size; the window is that
        // area under the menu bar. It can be resized and maximised, so that
        // every column of the list can be seen at once.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The form area is 908 x 519 pixels, the form's client size.
        QCOMPARE(window.formArea()->size(), QSize(908, 519));
        QCOMPARE(window.formArea()->mapTo(&window, QPoint(0, 0)),
                 QPoint(0, window.menuBar()->sizeHint().height()));
        // The window is the form area plus the menu bar's hinted height; with a 22-pixel bar, for
        // example, that is 908 x 541.
        const QSize whole = QSize(908, 519) + QSize(0, window.menuBar()->sizeHint().height());
        QCOMPARE(window.size(), whole);
        QCOMPARE(window.formWindowSize(), whole);
        // The minimum and maximum sizes lie on either side of the opening size, so the window can
        // shrink and grow from it.
        QVERIFY(window.minimumSize().width() < whole.width());
        QVERIFY(window.maximumSize().width() > whole.width());
        QVERIFY(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    // Positions in twips, by the form's own names: Text1 is the total box,
    // Command1 Back and Command2 Exit (each form numbers its controls anew).
    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        // Rectangles are in twips and geometry() divides each by 15. ListView1's 120, 240, 13335,
        // 6375 becomes 8, 16, 889, 425 pixels.
        QTest::newRow("ListView1, the result table") << "ListView1" << QRect(120, 240, 13335, 6375);
        QTest::newRow("Label13, the total's label") << "Label13" << QRect(1200, 6960, 2055, 495);
        QTest::newRow("Text1, the total box") << "Text1" << QRect(3480, 6840, 1815, 735);
        QTest::newRow("Command1, Back") << "Command1" << QRect(6480, 6840, 2415, 735);
        QTest::newRow("Command2, Exit") << "Command2" << QRect(10320, 6840, 2535, 735);
    }

    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        ResultsWindow window;
        auto* widget = window.findChild<QWidget*>(name);
        QVERIFY(widget);
        // Integer division by 15 truncates. Label13's 1200, 6960, 2055, 495 gives 80, 464, 137,
        // 33.
        QCOMPARE(widget->geometry(), QRect(twips.left() / 15, twips.top() / 15, twips.width() / 15,
                                           twips.height() / 15));
    }

    void labelTotalAndButtonTexts() {
        ResultsWindow window;
        auto* label = window.findChild<QLabel*>("Label13");
        QCOMPARE(label->text(), QStringLiteral("总沉降量(cm)"));
        QCOMPARE(label->font().family(), QStringLiteral("楷体_GB2312"));
        // 15.75 points is compared exactly, so the label's font must carry the fractional size and
        // not a rounded one.
        QCOMPARE(label->font().pointSizeF(), 15.75);
        QVERIFY(!label->font().bold());

        QLineEdit* total = window.totalBox();
        QCOMPARE(total->objectName(), QStringLiteral("Text1"));
        QVERIFY(total->text().isEmpty());
        // The total box stays editable, not read-only, so its text can be selected and changed.
        QVERIFY(!total->isReadOnly());
        QCOMPARE(total->font().family(), QStringLiteral("宋体"));
        QCOMPARE(total->font().pointSizeF(), 18.0);
        QVERIFY(!total->font().bold());

        // Command1 and Command2, as the form names them: Back and Exit.
        QCOMPARE(window.findChild<QPushButton*>("Command1")->text(), QStringLiteral("返   回"));
        QCOMPARE(window.findChild<QPushButton*>("Command2")->text(), QStringLiteral("退   出"));
    }

    // Headers, the unit under the quantity, right-aligned over the figures,
    // each column at least as wide as its header.
    void columns_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("header");
        const QStringList headers = {
            "序号",
            "深度\n(m)",
            "分层厚度\n(m)",
            "自重应力\n(kPa)",
            "附加应力\n(kPa)",
            "应力系数\n(4αc)",
            "平均自重应力\n(kPa)",
            "平均附加应力\n(kPa)",
            "平均应力之和\n(kPa)",
            "e1",
            "e2",
            "分层沉降量\n(cm)",
        };
        // Each row's name holds the column number and its header, newline included, so a failure
        // names the column.
        for (int i = 0; i < headers.size(); ++i)
            QTest::addRow("column %d, %s", i, qPrintable(headers[i])) << i << headers[i];
    }

    void columns() {
        QFETCH(int, column);
        QFETCH(QString, header);
        ResultsWindow window;
        QTreeWidget* list = window.list();
        QCOMPARE(list->columnCount(), 12);
        QCOMPARE(list->headerItem()->text(column), header);
        // A column may be wider than its header's size hint but never narrower.
        QVERIFY(list->columnWidth(column) >= list->header()->sectionSizeHint(column));
        // Only the horizontal bits are compared, so any vertical alignment flag set with
        // AlignRight does not affect the result.
        QCOMPARE(list->headerItem()->textAlignment(column) & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignRight));
    }

    // Every column, its header and its widest cell are in view at the
    // form's size, without scrolling sideways: e2 and the settlement above
    // all, with their marks.
    void everyColumnInViewAtTheFormsSize_data() {
        QTest::addColumn<QString>("load");
        // An empty load keeps the startup boxes unchanged. The other two rows replace only the
        // load box.
        QTest::newRow("the worked example") << QString();
        QTest::newRow("F = 4000 kN, marked cells") << QStringLiteral("4000");
        QTest::newRow("F = 1e7 kN, large figures") << QStringLiteral("10000000");
    }

    void everyColumnInViewAtTheFormsSize() {
        QFETCH(QString, load);
        settlement::BoxTexts boxes = settlement::startupTexts();
        if (!load.isEmpty())
            boxes[settlement::boxIndex(settlement::testing::kLoadBox)] = load.toStdString();
        const settlement::Calculation run = settlement::runHeadless({boxes});
        QVERIFY(!run.refused);
        ResultsWindow window;
        // Rows are inserted at their own index and their suspect cells are marked at once.
        // suspectCells is indexed in step with rows, so run.suspectCells[j] belongs to row j.
        for (std::size_t j = 0; j < run.rows.size(); ++j) {
            window.insertRow(static_cast<int>(j), run.rows[j]);
            window.markSuspectCells(static_cast<int>(j), run.suspectCells[j]);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget* list = window.list();
        QCOMPARE(window.size(), window.formWindowSize());
        // A horizontal scroll bar maximum of 0 means the columns fit without any sideways
        // scrolling.
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        const QRect view = list->viewport()->rect();
        for (int column = 0; column < settlement::kResultColumns; ++column) {
            const int left = list->header()->sectionViewportPosition(column);
            // Each header section must start inside the viewport and end by its width; the header
            // text names the failing column.
            QVERIFY2(left >= 0 && left + list->header()->sectionSize(column) <= view.width(),
                     qPrintable(list->headerItem()->text(column)));
            int widest = 0;
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                widest = std::max(widest, list->fontMetrics().horizontalAdvance(
                                              list->topLevelItem(row)->text(column)));
            // The widest cell, measured in the list's own font, must be strictly narrower than its
            // column, so no cell text is cut.
            QVERIFY2(widest < list->columnWidth(column), qPrintable(QString::number(column)));
            const QRect cell = list->visualRect(list->model()->index(0, column));
            QVERIFY(cell.right() <= view.right());
        }
        // Row 1, column 10 is e2, one of the marked columns; its figures stay right-aligned like
        // the header.
        QCOMPARE(list->topLevelItem(1)->textAlignment(10) & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignRight));
    }

    void listInReportView() {
        ResultsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget* list = window.list();
        // No root decoration means no expand indent before column 0, so the list shows flat report
        // rows.
        QVERIFY(!list->rootIsDecorated());
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);

        window.insertRow(0, rowNumbered("0"));
        window.insertRow(1, rowNumbered("1"));
        QTreeWidgetItem* row = list->topLevelItem(1);
        QVERIFY(!(row->flags() & Qt::ItemIsEditable));
        QCOMPARE(row->text(11), QStringLiteral("last 1"));
        QCOMPARE(row->textAlignment(5) & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    }

    void rowsAndTotal() {
        ResultsWindow window;
        window.insertRow(0, rowNumbered("0"));
        window.insertRow(1, rowNumbered("1"));
        // Only two rows exist, so index 3 lies past the end and the row is appended. The insert at
        // 2 then lands between "1" and "3".
        window.insertRow(3, rowNumbered("3")); // past the end: appended
        window.insertRow(2, rowNumbered("2"));
        QCOMPARE(firstColumn(*window.list()), QStringList({"0", "1", "2", "3"}));

        window.setTotalText(QStringLiteral("17.39"));
        window.setTotalNote(QStringLiteral("note"));
        // removeAllRows clears only the rows: the header and the total text set above survive, as
        // the next three checks show.
        window.removeAllRows();
        QCOMPARE(window.list()->topLevelItemCount(), 0);
        QCOMPARE(window.list()->headerItem()->text(0), QStringLiteral("序号"));
        QCOMPARE(window.totalBox()->text(), QStringLiteral("17.39"));

        // A new run: no rows, and no total or mark of the run before.
        window.insertRow(0, rowNumbered("0"));
        // startRun clears rows, the total, its tooltip (set by setTotalNote) and what copiedText
        // would return, so nothing of the earlier run remains.
        window.startRun();
        QCOMPARE(window.list()->topLevelItemCount(), 0);
        QCOMPARE(window.totalBox()->text(), QString());
        QCOMPARE(window.totalBox()->toolTip(), QString());
        QCOMPARE(window.copiedText().contains(QStringLiteral("17.39")), false);
    }

    // The total box has the focus; Tab goes on by the form's own names.
    void focusAndTabOrder() {
        ResultsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The total box holds the focus as soon as the window is active, before any key is
        // pressed.
        QCOMPARE(QApplication::focusWidget(), window.totalBox());
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        // Four Tabs run once round the cycle and end back at Text1.
        QCOMPARE(visited, QStringList({"Command1", "Command2", "ListView1", "Text1"}));
    }

    void backAndExit_data() {
        QTest::addColumn<bool>("back"); // Back, or else Exit
        // A key of 0 means a left mouse click and not a key press.
        QTest::addColumn<int>("key");   // 0: a mouse click
        for (const bool back : {true, false}) {
            const char* button = back ? "Back" : "Exit";
            QTest::addRow("%s, click", button) << back << 0;
            QTest::addRow("%s, Return", button) << back << int(Qt::Key_Return);
            QTest::addRow("%s, Enter", button) << back << int(Qt::Key_Enter);
            QTest::addRow("%s, Space", button) << back << int(Qt::Key_Space);
        }
    }

    void backAndExit() {
        QFETCH(bool, back);
        QFETCH(int, key);
        ResultsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy backSignal(&window, &ResultsWindow::backRequested);
        QSignalSpy exitSignal(&window, &ResultsWindow::exitRequested);
        QPushButton* pushButton = back ? window.backButton() : window.exitButton();
        // The button gets the focus first, so Return, Enter and Space reach it through
        // QTest::keyClick.
        pushButton->setFocus();
        if (key == 0)
            QTest::mouseClick(pushButton, Qt::LeftButton);
        else
            QTest::keyClick(pushButton, Qt::Key(key));
        // Exactly one signal of the chosen kind is emitted and none of the other.
        QCOMPARE(backSignal.count(), back ? 1 : 0);
        QCOMPARE(exitSignal.count(), back ? 0 : 1);
    }

    void closeBoxActsLikeBack() {
        ResultsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy back(&window, &ResultsWindow::backRequested);
        QSignalSpy exit(&window, &ResultsWindow::exitRequested);
        // Closing the window emits backRequested once and never exitRequested.
        window.close();
        QCOMPARE(back.count(), 1);
        QCOMPARE(exit.count(), 0);
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
