// SPDX-License-Identifier: GPL-3.0-or-later
// Copying the results of the worked example out of ListView1: the context
// menu, Ctrl+C and Ctrl+A, which rows go and in which order, and what lands
// on the clipboard.
#include "tests/support/worked_example.h"
#include "ui/common/fonts.h"
#include "ui/forms/input_window.h"
#include "ui/qt_front_end.h"
#include "ui/results/results_window.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using settlement::ui::QtFrontEnd;
using settlement::ui::ResultsWindow;

namespace {

const QString kHeader = QStringLiteral("序号\t深度(m)\t分层厚度(m)\t自重应力(kPa)\t附加应力(kPa)\t"
                                       "应力系数(4X)\t平均自重应力(kPa)\t平均附加应力(kPa)\t"
                                       "平均应力之和(kPa)\te1\te2\t分层沉降量 (cm)");
const QString kTotal = QStringLiteral("总沉降量(cm)\t17.39");

// A row of the worked example as the list shows it, cells joined by tabs.
QString workedExampleRow(int point) {
    QStringList cells;
    for (const std::string& text : settlement::testing::kWorkedExampleRows.at(point))
        cells << QString::fromStdString(text);
    return cells.join(QLatin1Char('\t'));
}
const QString kRow0 = workedExampleRow(0);
const QString kRow1 = workedExampleRow(1);
const QString kRow27 = workedExampleRow(27);

// The lines of the clipboard text; every line, the last too, ends with "\n".
QStringList clipboardLines() {
    QString text = QGuiApplication::clipboard()->text();
    if (!text.endsWith(QLatin1Char('\n')))
        return {QStringLiteral("<no line end at the end>"), text};
    text.chop(1);
    return text.split(QLatin1Char('\n'));
}

QString shownRow(const QTreeWidget& list, int row) {
    QStringList cells;
    for (int column = 0; column < list.columnCount(); ++column)
        cells << list.topLevelItem(row)->text(column);
    return cells.join(QLatin1Char('\t'));
}

// Clicks a row the way the user does, scrolling it into view first.
void clickRow(QTreeWidget* list, int row, Qt::KeyboardModifiers modifiers) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

} // namespace

class TableCopyTest : public QObject {
    Q_OBJECT

private:
    QtFrontEnd* frontEnd_ = nullptr;

    // The worked example on screen, nothing selected, the list focused.
    ResultsWindow* results() {
        delete frontEnd_;
        frontEnd_ = new QtFrontEnd;
        frontEnd_->start();
        QTest::mouseClick(frontEnd_->inputWindow()->computeButton(), Qt::LeftButton);
        ResultsWindow* window = frontEnd_->resultsWindow();
        if (!window || !QTest::qWaitForWindowActive(window))
            qFatal("the results window did not open");
        window->list()->setFocus();
        window->list()->clearSelection();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        return window;
    }

private Q_SLOTS:
    void initTestCase() { settlement::ui::installFontSubstitutions(); }
    void cleanupTestCase() { delete frontEnd_; }

    void contextMenu() {
        ResultsWindow* window = results();
        QTreeWidget* list = window->list();
        QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList texts;
        for (const QAction* action : list->actions())
            texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
        QCOMPARE(texts, QStringList({"复制(&C)", "全选(&A)", "—", "应力分布图(&D)"}));
        QCOMPARE(window->copyAction()->shortcut(), QKeySequence(QKeySequence::Copy));
        QCOMPARE(window->selectAllAction()->shortcut(), QKeySequence(QKeySequence::SelectAll));
        QVERIFY(window->stressDiagramAction()->shortcut().isEmpty());
    }

    // A right click on a row opens the menu with those entries.
    void rightClickOpensTheMenu() {
        ResultsWindow* window = results();
        QTreeWidget* list = window->list();
        const QPoint at = list->visualItemRect(list->topLevelItem(2)).center();
        QStringList shown;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    shown << (action->isSeparator() ? QStringLiteral("—") : action->text());
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        QCOMPARE(shown, QStringList({"复制(&C)", "全选(&A)", "—", "应力分布图(&D)"}));
    }

    // Rows clicked in the given order (the first plainly, the others with
    // Ctrl), then copied with Ctrl+C or the menu entry.
    void copySelected_data() {
        QTest::addColumn<QList<int>>("clicked");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two rows, Ctrl+C")
            << QList<int>{1, 27} << true << QStringList{kHeader, kRow1, kRow27, kTotal};
        QTest::newRow("two rows, menu")
            << QList<int>{1, 27} << false << QStringList{kHeader, kRow1, kRow27, kTotal};
        QTest::newRow("clicked bottom up: list order")
            << QList<int>{27, 0, 1} << true << QStringList{kHeader, kRow0, kRow1, kRow27, kTotal};
        QTest::newRow("the base row")
            << QList<int>{0} << false << QStringList{kHeader, kRow0, kTotal};
    }

    void copySelected() {
        QFETCH(QList<int>, clicked);
        QFETCH(bool, byKey);
        QFETCH(QStringList, expected);
        ResultsWindow* window = results();
        QTreeWidget* list = window->list();
        for (int i = 0; i < clicked.size(); ++i)
            clickRow(list, clicked[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        QCOMPARE(list->selectedItems().size(), clicked.size());
        if (byKey)
            QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        else
            window->copyAction()->trigger();
        QCOMPARE(clipboardLines(), expected);
        // Plain text, so that a spreadsheet splits it at the tabs.
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasText());
    }

    void copyWholeTableWhenNoneSelected_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+C") << true;
        QTest::newRow("menu") << false;
    }

    void copyWholeTableWhenNoneSelected() {
        QFETCH(bool, byKey);
        ResultsWindow* window = results();
        QTreeWidget* list = window->list();
        if (byKey)
            QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        else
            window->copyAction()->trigger();
        const QStringList lines = clipboardLines();
        QStringList expected{kHeader};
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            expected << shownRow(*list, row);
        expected << kTotal;
        QCOMPARE(lines, expected);
        QCOMPARE(lines[1], kRow0);
        QCOMPARE(lines[2], kRow1);
        QCOMPARE(lines[28], kRow27);
    }

    // The total line carries the calculation's total, not whatever was typed
    // into the editable total box afterwards.
    void totalLineIsTheCalculations() {
        ResultsWindow* window = results();
        window->totalBox()->setText(QStringLiteral("17.4"));
        clickRow(window->list(), 1, Qt::NoModifier);
        window->copyAction()->trigger();
        QCOMPARE(clipboardLines(),
                 QStringList({kHeader, kRow1, QStringLiteral("总沉降量(cm)\t17.39")}));
    }

    // In the total box Ctrl+C copies the box's own selected text, not the
    // table.
    void ctrlCInTheTotalBox() {
        ResultsWindow* window = results();
        QLineEdit* total = window->totalBox();
        total->setFocus();
        total->selectAll();
        QTest::keyClick(total, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("17.39"));
    }

    void selectAll_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+A") << true;
        QTest::newRow("menu") << false;
    }

    void selectAll() {
        QFETCH(bool, byKey);
        ResultsWindow* window = results();
        QTreeWidget* list = window->list();
        clickRow(list, 3, Qt::NoModifier);
        if (byKey)
            QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        else
            window->selectAllAction()->trigger();
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            QVERIFY2(list->topLevelItem(row)->isSelected(), qPrintable(QString::number(row)));
        // Everything selected copies the same as nothing selected.
        window->copyAction()->trigger();
        const QString all = QGuiApplication::clipboard()->text();
        list->clearSelection();
        window->copyAction()->trigger();
        QCOMPARE(all, QGuiApplication::clipboard()->text());
    }

    // Back empties the list: a copy then holds the header and the total only.
    void copyAfterBack() {
        ResultsWindow* window = results();
        QTest::mouseClick(window->backButton(), Qt::LeftButton);
        window->copyAction()->trigger();
        QCOMPARE(clipboardLines(), QStringList({kHeader, kTotal}));
    }
};

QTEST_MAIN(TableCopyTest)
#include "table_copy_test.moc"
