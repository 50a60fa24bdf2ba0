// SPDX-License-Identifier: GPL-3.0-or-later
// The stress diagram window: opened from the results list, not modal, kept
// up to date by every completed calculation, drawn offscreen at several
// sizes and for several runs, and copied to the clipboard as a picture.
#include "message_box_catcher.h"

#include "tests/support/recorded_run.h"
#include "ui/common/fonts.h"
#include "ui/diagram/stress_diagram_painter.h"
#include "ui/diagram/stress_diagram_window.h"
#include "ui/forms/input_window.h"
#include "ui/qt_front_end.h"
#include "ui/results/results_window.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <limits>

using settlement::DiagramPoint;
using settlement::StressDiagramModel;
using settlement::stressDiagramModel;
using settlement::testing::kBaseDepthBox;
using settlement::testing::kLoadBox;
using settlement::testing::kWaterTableBox;
using settlement::testing::thicknessBox;
using settlement::testing::unitWeightBox;
using settlement::ui::QtFrontEnd;
using settlement::ui::StressDiagramGeometry;
using settlement::ui::stressDiagramGeometry;
using settlement::ui::StressDiagramWindow;

Q_DECLARE_METATYPE(StressDiagramModel)

namespace {

using Edits = QList<std::pair<int, QString>>;

StressDiagramModel modelOf(const Edits& edits) {
    settlement::testing::RecordedRun recorded;
    for (const auto& [box, text] : edits)
        recorded.box(box) = text.toStdString();
    return stressDiagramModel(recorded.compute().records);
}

void press(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// The colour the picture has at a point of the diagram's own coordinates.
QColor colourAt(const QImage& image, double x, double y) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qRound(x * ratio), qRound(y * ratio));
}

// The classic figure, checked in the picture: just left of the depth axis
// the self-weight stress is shaded, just right of it the additional stress;
// beyond the self-weight curve at the bottom the paper is white. Depths are
// picked between sublayer boundaries, in layers that are not shaded.
void verifyWorkedExamplePicture(const QImage& image, const StressDiagramModel& model) {
    const QSizeF size = QSizeF(image.size()) / image.devicePixelRatio();
    const StressDiagramGeometry g = stressDiagramGeometry(QRectF(QPointF(0, 0), size), model);
    QCOMPARE(colourAt(image, g.axisX - 3, g.y(0.4)), settlement::ui::kSelfWeightFill);
    // At 1.5 m: the value at the base may stand just right of the axis.
    QCOMPARE(colourAt(image, g.axisX + 3, g.y(1.5)), settlement::ui::kAdditionalFill);
    // At 18.7 m sigma_c is 214.6 kPa; the last point's 238.6 kPa sets the scale.
    QCOMPARE(colourAt(image, g.axisX - 3, g.y(18.7)), settlement::ui::kSelfWeightFill);
    QCOMPARE(colourAt(image, g.selfWeightX(228), g.y(18.7)), QColor(Qt::white));
    // Depth points down: the bottom of the last sublayer is the panel's bottom.
    QVERIFY(qAbs(g.y(20.7f) - g.stressPanel.bottom()) < 1e-6);
    QCOMPARE(g.y(0), g.stressPanel.top());
}

} // namespace

class StressDiagramTest : public QObject {
    Q_OBJECT

private:
    // The worked example computed, its results window active.
    static void computeWorkedExample(QtFrontEnd& frontEnd) {
        frontEnd.start();
        press(frontEnd.inputWindow()->computeButton());
        if (!QTest::qWaitForWindowActive(frontEnd.resultsWindow()))
            qFatal("the results window did not open");
    }

private Q_SLOTS:
    void initTestCase() { settlement::ui::installFontSubstitutions(); }

    void opensFromTheList() {
        QtFrontEnd frontEnd;
        computeWorkedExample(frontEnd);
        QVERIFY(!frontEnd.stressDiagramWindow());
        frontEnd.resultsWindow()->stressDiagramAction()->trigger();

        StressDiagramWindow* diagram = frontEnd.stressDiagramWindow();
        QVERIFY(diagram);
        QVERIFY(QTest::qWaitForWindowExposed(diagram));
        QVERIFY(diagram->isWindow());
        QCOMPARE(diagram->windowTitle(), QStringLiteral("应力分布图"));
        QCOMPARE(diagram->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(frontEnd.resultsWindow()->isVisible());
        QCOMPARE(diagram->model().totalSettlement, 17.3923836f);
        QCOMPARE(diagram->model().points.size(), size_t(28));
        QCOMPARE(diagram->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(diagram->actions(), QList<QAction*>{diagram->copyImageAction()});
        QCOMPARE(diagram->copyImageAction()->text(), QStringLiteral("复制图像"));
        QCOMPARE(diagram->copyImageAction()->shortcut(), QKeySequence(QKeySequence::Copy));

        // Asked for again: the same window, brought to the front.
        diagram->hide();
        frontEnd.resultsWindow()->stressDiagramAction()->trigger();
        QCOMPARE(frontEnd.stressDiagramWindow(), diagram);
        QVERIFY(diagram->isVisible());
    }

    // Back, a new load, Compute: the open diagram shows the new calculation;
    // a refused calculation leaves it as it was.
    void followsTheCalculation() {
        QtFrontEnd frontEnd;
        computeWorkedExample(frontEnd);
        frontEnd.resultsWindow()->stressDiagramAction()->trigger();
        StressDiagramWindow* diagram = frontEnd.stressDiagramWindow();

        press(frontEnd.resultsWindow()->backButton());
        QVERIFY(diagram->isVisible());
        frontEnd.inputWindow()->box(kLoadBox)->setText(QStringLiteral("1000"));
        press(frontEnd.inputWindow()->computeButton());
        QCOMPARE(frontEnd.stressDiagramWindow(), diagram);
        QVERIFY(diagram->isVisible());
        const StressDiagramModel expected = modelOf({{kLoadBox, QStringLiteral("1000")}});
        QCOMPARE(diagram->model().netPressure, double(252.4f)); // (1000 + 96)/4 - 21.6
        QCOMPARE(diagram->model().totalSettlement, expected.totalSettlement);
        QCOMPARE(diagram->model().references[0].depth, expected.references[0].depth);

        press(frontEnd.resultsWindow()->backButton());
        press(frontEnd.inputWindow()->clearButton()); // a 0 x 0 m base is refused
        MessageBoxCatcher messages;
        press(frontEnd.inputWindow()->computeButton());
        QCOMPARE(messages.caught().size(), 1);
        QCOMPARE(diagram->model().totalSettlement, expected.totalSettlement);
    }

    // Drawn offscreen without error for runs of every kind and at several
    // sizes; the picture has the size of the window.
    void draws_data() {
        QTest::addColumn<StressDiagramModel>("model");
        QTest::addColumn<QSize>("size");
        const QList<QSize> sizes = {QSize(560, 420), QSize(900, 680), QSize(1600, 1200)};
        const QList<std::pair<const char*, Edits>> runs = {
            {"worked example", {}},
            {"no groundwater", {{kWaterTableBox, "-1"}}},
            {"water table in layer 2", {{kWaterTableBox, "5"}}},
            {"water table below the profile", {{kWaterTableBox, "30"}}},
            {"no load", {{kLoadBox, "0"}}},
            {"one layer",
             {{thicknessBox(2), "0"},
              {thicknessBox(3), "0"},
              {thicknessBox(4), "0"},
              {thicknessBox(5), "0"}}},
            {"no sublayer (base below the profile)", {{kBaseDepthBox, "25"}}},
            {"weightless upper layers",
             {{kLoadBox, "0"},
              {kBaseDepthBox, "0.5"},
              {unitWeightBox(1), "0"},
              {unitWeightBox(2), "0"},
              {unitWeightBox(3), "0"}}},
        };
        for (const auto& [name, edits] : runs)
            for (const QSize& size : sizes)
                QTest::addRow("%s %dx%d", name, size.width(), size.height())
                    << modelOf(edits) << size;

        // Values that are not finite are left out of the curves.
        constexpr double inf = std::numeric_limits<double>::infinity();
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        StressDiagramModel odd = modelOf({});
        odd.points[3] = DiagramPoint{odd.points[3].depth, inf, nan, nan};
        odd.points[4].selfWeightStress = -inf;
        QTest::addRow("not finite") << odd << QSize(900, 680);
        StressDiagramModel negative = modelOf({});
        for (DiagramPoint& point : negative.points)
            point.additionalStress = -point.additionalStress;
        QTest::addRow("negative additional stress") << negative << QSize(900, 680);
        QTest::addRow("empty model") << StressDiagramModel{} << QSize(560, 420);
    }

    void draws() {
        QFETCH(StressDiagramModel, model);
        QFETCH(QSize, size);
        StressDiagramWindow window;
        window.setModel(model);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPixmap picture = window.grab();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
        const QImage image = picture.toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        if (QString(QTest::currentDataTag()).startsWith("worked example"))
            verifyWorkedExamplePicture(image, model);
    }

    // The geometry follows the size of the window.
    void scalesWithItsSize() {
        const StressDiagramModel model = modelOf({});
        const StressDiagramGeometry small = stressDiagramGeometry(QRectF(0, 0, 560, 420), model);
        const StressDiagramGeometry large = stressDiagramGeometry(QRectF(0, 0, 1120, 840), model);
        QVERIFY(large.stressPanel.width() > 1.9 * small.stressPanel.width());
        QVERIFY(large.depthScale > 1.9 * small.depthScale);
        QVERIFY(large.stressScale > 1.9 * small.stressScale);
        QVERIFY(large.settlementScale > 1.9 * small.settlementScale);
        // Both sides of the axis on one stress scale, each curve inside its panel.
        for (const StressDiagramGeometry& g : {small, large}) {
            QVERIFY(g.selfWeightX(238.60007f) >= g.stressPanel.left());
            QVERIFY(g.additionalX(162.4f) <= g.stressPanel.right());
            QVERIFY(g.settlementX(17.3923836) <= g.settlementPanel.right());
            QCOMPARE(g.axisX - g.selfWeightX(100), g.additionalX(100) - g.axisX);
        }
    }

    void copyImage_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+C") << true;
        QTest::newRow("menu") << false;
    }

    void copyImage() {
        QFETCH(bool, byKey);
        StressDiagramWindow window;
        const StressDiagramModel model = modelOf({});
        window.setModel(model);
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        if (byKey)
            QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        else
            window.copyImageAction()->trigger();
        const QImage image = QGuiApplication::clipboard()->image();
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(800, 600) * window.devicePixelRatio());
        QImage copied = image;
        copied.setDevicePixelRatio(window.devicePixelRatio());
        verifyWorkedExamplePicture(copied, model);
    }
};

QTEST_MAIN(StressDiagramTest)
#include "stress_diagram_test.moc"
