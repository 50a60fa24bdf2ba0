// SPDX-License-Identifier: GPL-3.0-or-later
// The results window on its own: where everything stands, the list's columns
// and behaviour, the keyboard, and the signals of Back and Exit.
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

using settlement::RowTexts;
using settlement::ui::ResultsWindow;

namespace {

RowTexts rowNumbered(const std::string& number) {
    RowTexts texts;
    texts[0] = number;
    texts[11] = "last " + number;
    return texts;
}

QStringList firstColumn(const QTreeWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(0);
    return texts;
}

} // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
        QCOMPARE(window.formArea()->size(), QSize(908, 519));
        QCOMPARE(window.formArea()->mapTo(&window, QPoint(0, 0)),
                 QPoint(0, window.menuBar()->sizeHint().height()));
        const QSize whole = QSize(908, 519) + QSize(0, window.menuBar()->sizeHint().height());
        QCOMPARE(window.size(), whole);
        QCOMPARE(window.formWindowSize(), whole);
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
        QCOMPARE(widget->geometry(), QRect(twips.left() / 15, twips.top() / 15, twips.width() / 15,
                                           twips.height() / 15));
    }

    void labelTotalAndButtonTexts() {
        ResultsWindow window;
        auto* label = window.findChild<QLabel*>("Label13");
        QCOMPARE(label->text(), QStringLiteral("总沉降量(cm)"));
        QCOMPARE(label->font().family(), QStringLiteral("楷体_GB2312"));
        QCOMPARE(label->font().pointSizeF(), 15.75);
        QVERIFY(!label->font().bold());

        QLineEdit* total = window.totalBox();
        QCOMPARE(total->objectName(), QStringLiteral("Text1"));
        QVERIFY(total->text().isEmpty());
        QVERIFY(!total->isReadOnly());
        QCOMPARE(total->font().family(), QStringLiteral("宋体"));
        QCOMPARE(total->font().pointSizeF(), 18.0);
        QVERIFY(!total->font().bold());

        // Command1 and Command2, as the form names them: Back and Exit.
        QCOMPARE(window.findChild<QPushButton*>("Command1")->text(), QStringLiteral("返   回"));
        QCOMPARE(window.findChild<QPushButton*>("Command2")->text(), QStringLiteral("退   出"));
    }

    // Headers and widths in twips, all left-aligned.
    void columns_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("twips");
        const QList<std::pair<QString, int>> columns = {
            {"序号", 600},
            {"深度(m)", 900},
            {"分层厚度(m)", 1240},
            {"自重应力(kPa)", 1440},
            {"附加应力(kPa)", 1440},
            {"应力系数(4X)", 1340},
            {"平均自重应力(kPa)", 1740},
            {"平均附加应力(kPa)", 1740},
            {"平均应力之和(kPa)", 1740},
            {"e1", 740},
            {"e2", 740},
            {"分层沉降量 (cm)", 1740},
        };
        for (int i = 0; i < columns.size(); ++i)
            QTest::addRow("column %d, %s", i, qPrintable(columns[i].first))
                << i << columns[i].first << columns[i].second;
    }

    void columns() {
        QFETCH(int, column);
        QFETCH(QString, header);
        QFETCH(int, twips);
        ResultsWindow window;
        QTreeWidget* list = window.list();
        QCOMPARE(list->columnCount(), 12);
        QCOMPARE(list->headerItem()->text(column), header);
        QVERIFY(qAbs(list->columnWidth(column) - twips / 15.0) <= 0.5);
        QVERIFY(list->header()->defaultAlignment() & Qt::AlignLeft);
    }

    void listInReportView() {
        ResultsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget* list = window.list();
        QVERIFY(!list->rootIsDecorated());
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);

        window.insertRow(0, rowNumbered("0"));
        window.insertRow(1, rowNumbered("1"));
        QTreeWidgetItem* row = list->topLevelItem(1);
        QVERIFY(!(row->flags() & Qt::ItemIsEditable));
        QCOMPARE(row->text(11), QStringLiteral("last 1"));
        QCOMPARE(row->textAlignment(5) & Qt::AlignHorizontal_Mask, 0); // the default: left

        // The columns are wider than the list, which scrolls sideways.
        QVERIFY(list->horizontalScrollBar()->maximum() > 0);
    }

    void rowsAndTotal() {
        ResultsWindow window;
        window.insertRow(0, rowNumbered("0"));
        window.insertRow(1, rowNumbered("1"));
        window.insertRow(3, rowNumbered("3")); // past the end: appended
        window.insertRow(2, rowNumbered("2"));
        QCOMPARE(firstColumn(*window.list()), QStringList({"0", "1", "2", "3"}));

        window.setTotalText(QStringLiteral("17.39"));
        window.removeAllRows();
        QCOMPARE(window.list()->topLevelItemCount(), 0);
        QCOMPARE(window.list()->headerItem()->text(0), QStringLiteral("序号"));
        QCOMPARE(window.totalBox()->text(), QStringLiteral("17.39"));
    }

    // The total box has the focus; Tab goes on by the form's own names.
    void focusAndTabOrder() {
        ResultsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.totalBox());
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"Command1", "Command2", "ListView1", "Text1"}));
    }

    void backAndExit_data() {
        QTest::addColumn<bool>("back"); // Back, or else Exit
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
        pushButton->setFocus();
        if (key == 0)
            QTest::mouseClick(pushButton, Qt::LeftButton);
        else
            QTest::keyClick(pushButton, Qt::Key(key));
        QCOMPARE(backSignal.count(), back ? 1 : 0);
        QCOMPARE(exitSignal.count(), back ? 0 : 1);
    }

    void closeBoxActsLikeBack() {
        ResultsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy back(&window, &ResultsWindow::backRequested);
        QSignalSpy exit(&window, &ResultsWindow::exitRequested);
        window.close();
        QCOMPARE(back.count(), 1);
        QCOMPARE(exit.count(), 0);
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
