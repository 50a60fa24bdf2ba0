// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows tell a user beyond the figures: tooltips on the columns
// and the boxes, light red marks on figures that rest on a void ratio read
// outside the e-p curve, the list back at its left edge after Back, and the
// soil table's lines inside their frame.
#include "message_box_catcher.h"

#include "presentation/tables/result_columns.h"
#include "tests/support/box_numbers.h"
#include "ui/common/fonts.h"
#include "ui/common/twips.h"
#include "ui/forms/input_window.h"
#include "ui/qt_front_end.h"
#include "ui/results/results_window.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

using namespace settlement::testing;
using settlement::ui::QtFrontEnd;

class HintsAndMarksTest : public QObject {
    Q_OBJECT

    static QtFrontEnd* computed(QtFrontEnd& frontEnd, const QString& load) {
        frontEnd.start();
        frontEnd.inputWindow()->box(kLoadBox)->setText(load);
        MessageBoxCatcher catcher;
        frontEnd.inputWindow()->computeButton()->click();
        return &frontEnd;
    }

private Q_SLOTS:
    void initTestCase() { settlement::ui::installFontSubstitutions(); }

    void everyColumnHeaderSaysWhatItHolds() {
        settlement::ui::ResultsWindow window;
        const QTreeWidgetItem* header = window.list()->headerItem();
        for (int column = 0; column < settlement::kResultColumns; ++column)
            QVERIFY2(!header->toolTip(column).isEmpty(), qPrintable(header->text(column)));
        QVERIFY(header->toolTip(9).contains(QStringLiteral("平均自重应力")));
        QVERIFY(header->toolTip(5).contains(QStringLiteral("4αc")));
    }

    void everyBoxSaysWhatToType() {
        settlement::ui::InputWindow window;
        for (int box = 1; box <= settlement::kInputBoxes; ++box)
            QVERIFY2(!window.box(box)->toolTip().isEmpty(), qPrintable(QString::number(box)));
        QVERIFY(
            window.box(kWaterTableBox)->toolTip().contains(QStringLiteral("负值表示不考虑地下水")));
        QCOMPARE(window.box(voidRatioBox(2, 100))->toolTip(),
                 QStringLiteral("第二层土在 100 kPa 压力下的孔隙比（e-p 压缩曲线）"));
        QVERIFY(window.box(thicknessBox(4))->toolTip().contains(QStringLiteral("m")));
    }

    // A load of 2000 kN puts sublayer 1's mean stress at 476.99 kPa, off the
    // curve: its e2 and its settlement are marked, and so is the total.
    void figuresOffTheCurveAreMarked() {
        QtFrontEnd frontEnd;
        computed(frontEnd, QStringLiteral("2000"));
        settlement::ui::ResultsWindow* window = frontEnd.resultsWindow();
        const QTreeWidgetItem* first = window->list()->topLevelItem(1);
        const QColor plain = window->list()->topLevelItem(2)->background(10).color();
        for (int column : {10, 11}) {
            QVERIFY(first->background(column).color() != plain);
            QVERIFY(first->toolTip(column).contains(QStringLiteral("476.99 kPa")));
            QVERIFY(first->toolTip(column).contains(QStringLiteral("0～400 kPa")));
        }
        QCOMPARE(first->toolTip(9), QString());
        QCOMPARE(first->background(9).color(), first->background(8).color());
        QVERIFY(window->totalBox()->toolTip().startsWith(QStringLiteral("1个分层")));
        QVERIFY(window->totalBox()->palette().color(QPalette::Base) !=
                window->palette().color(QPalette::Base));
        // The copied text stays the figures alone.
        QVERIFY(!window->copiedText().contains(QStringLiteral("kPa 超出")));

        // Back and the worked example: no marks left.
        window->backButton()->click();
        frontEnd.inputWindow()->box(kLoadBox)->setText(QStringLiteral("640"));
        frontEnd.inputWindow()->computeButton()->click();
        QCOMPARE(window->list()->topLevelItem(1)->toolTip(10), QString());
        QCOMPARE(window->totalBox()->toolTip(), QString());
    }

    void backReturnsTheListToItsLeftEdge() {
        QtFrontEnd frontEnd;
        computed(frontEnd, QStringLiteral("640"));
        settlement::ui::ResultsWindow* window = frontEnd.resultsWindow();
        QScrollBar* sideways = window->list()->horizontalScrollBar();
        // In a window narrower than the form the columns are wider than the list.
        window->resize(700, window->height());
        QTRY_VERIFY(sideways->maximum() > 0);
        sideways->setValue(sideways->maximum());
        window->backButton()->click();
        frontEnd.inputWindow()->computeButton()->click();
        QCOMPARE(sideways->value(), 0);
    }

    // The column lines end at the frame's bottom border: nothing of them
    // below it.
    void soilTableLinesStayInsideTheFrame() {
        settlement::ui::InputWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QGroupBox* frame = nullptr;
        for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
            if (box->title() == QStringLiteral("土的物理力学指标"))
                frame = box;
        }
        QVERIFY(frame);
        const QImage picture = frame->grab().toImage();
        const QColor line = frame->palette().color(QPalette::WindowText);
        const int below = frame->height() - 1; // the light line under the border
        for (int twips : {1080, 2280, 3600, 4800, 9120}) {
            const int x = settlement::ui::px(twips);
            QVERIFY2(picture.pixelColor(x, below) != line, qPrintable(QString::number(twips)));
            QCOMPARE(picture.pixelColor(x, below - 2), line); // still drawn above it
        }
    }
};

QTEST_MAIN(HintsAndMarksTest)
#include "hints_and_marks_test.moc"
