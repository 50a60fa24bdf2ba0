// The input window on its own: what it shows at start-up, where everything
// stands, the keyboard, Clear, and the signals of Compute and Exit.
#include "ui/fonts.h"
#include "ui/input_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using settlement::ui::InputWindow;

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

    void startupTexts_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        const QList<std::pair<int, QString>> texts = {
            {1, "640"},    {2, "1.2"},    {29, "1.2"},   {3, "2"},      {4, "2"},
            {5, "3.2"},    {8, "18"},     {11, "1.19"},  {12, "1.065"}, {13, "0.995"},
            {14, "0.905"}, {15, "0.850"}, {16, "0.81"},  {6, "6"},      {9, "19"},
            {17, "0.982"}, {18, "0.964"}, {19, "0.952"}, {20, "0.936"}, {21, "0.924"},
            {22, "0.919"}, {7, "0.7"},    {10, "20"},    {23, "1.1"},   {24, "1.0"},
            {25, "0.9"},   {26, "0.8"},   {27, "0.7"},   {28, "0.6"},   {30, "4"},
            {31, "21"},    {32, "1.2"},   {33, "1.1"},   {34, "1"},     {35, "0.9"},
            {36, "0.8"},   {37, "0.7"},   {38, "8"},     {39, "22"},    {40, "0.85"},
            {41, "0.8"},   {42, "0.7"},   {43, "0.65"},  {44, "0.6"},   {45, "0.5"},
        };
        for (const auto& [box, text] : texts)
            QTest::addRow("Text%d", box) << box << text;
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

    void window() {
        InputWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("Form1"));
        QCOMPARE(window.windowTitle(), QStringLiteral("地基沉降量计算——分层总和法"));
        QCOMPARE(window.minimumSize(), QSize(696, 636));
        QCOMPARE(window.maximumSize(), QSize(696, 636));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }

    // Positions in twips, window coordinates, as the form gives them.
    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        auto row = [](const QString& name, int left, int top, int width, int height) {
            QTest::newRow(qPrintable(name)) << name << QRect(left, top, width, height);
        };
        row("Command1", 7560, 1320, 2655, 495);
        row("Command2", 7560, 2040, 2655, 495);
        row("Command3", 4680, 2040, 2295, 495);
        row("Label21", 7560, 360, 2655, 615);
        row("Label20", 600 + 240, 2640 + 240, 8895, 1695);
        row("Text1", 2520, 840, 975, 375);
        row("Text2", 2520, 1320, 975, 375);
        row("Text29", 2520, 1800, 975, 375);
        row("Text3", 5880, 720, 975, 375);
        row("Text4", 5880, 1320, 975, 375);
        // The soil table frame stands at 120, 4800; its rows and columns.
        const int rowTops[] = {1320, 1920, 2520, 3120, 3720};
        const int layerBoxes[5][3] = {
            {5, 8, 11}, {6, 9, 17}, {7, 10, 23}, {30, 31, 32}, {38, 39, 40}};
        const int voidRatioLefts[] = {3840, 4920, 6000, 7080, 8160, 9240};
        for (int layer = 0; layer < 5; ++layer) {
            const int top = 4800 + rowTops[layer];
            row(QStringLiteral("Text%1").arg(layerBoxes[layer][0]), 120 + 1200, top, 1020, 375);
            row(QStringLiteral("Text%1").arg(layerBoxes[layer][1]), 120 + 2400, top,
                layer < 3 ? 1065 : 1020, 375);
            for (int i = 0; i < 6; ++i)
                row(QStringLiteral("Text%1").arg(layerBoxes[layer][2] + i), 120 + voidRatioLefts[i],
                    top, 900, 375);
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

    void texts() {
        InputWindow window;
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
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        for (const char* button : {"Command1", "Command2", "Command3"}) {
            QTest::addRow("%s Return", button) << QString(button) << int(Qt::Key_Return);
            QTest::addRow("%s Enter", button) << QString(button) << int(Qt::Key_Enter);
            QTest::addRow("%s Space", button) << QString(button) << int(Qt::Key_Space);
        }
    }

    void keysPressFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        InputWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* pushButton = control<QPushButton>(window, button);
        pushButton->setFocus();
        QSignalSpy clicked(pushButton, &QPushButton::clicked);
        QTest::keyClick(pushButton, Qt::Key(key));
        QCOMPARE(clicked.count(), 1);
    }

    void buttons() {
        InputWindow window;
        QSignalSpy compute(&window, &InputWindow::computeRequested);
        QSignalSpy exit(&window, &InputWindow::exitRequested);

        control<QPushButton>(window, "Command1")->click();
        QCOMPARE(compute.count(), 1);
        QCOMPARE(exit.count(), 0);

        // Clear empties the 45 boxes and does nothing else.
        window.box(12)->setText(QStringLiteral("typed"));
        control<QPushButton>(window, "Command2")->click();
        for (int box = 1; box <= settlement::kInputBoxes; ++box)
            QVERIFY2(window.boxText(box).isEmpty(), qPrintable(QString::number(box)));
        QCOMPARE(compute.count(), 1);
        QCOMPARE(exit.count(), 0);

        control<QPushButton>(window, "Command3")->click();
        QCOMPARE(exit.count(), 1);
        QCOMPARE(compute.count(), 1);
    }

    void closeBoxActsLikeExit() {
        InputWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy exit(&window, &InputWindow::exitRequested);
        QVERIFY(window.close());
        QCOMPARE(exit.count(), 1);
    }
};

QTEST_MAIN(InputWindowTest)
#include "input_window_test.moc"
