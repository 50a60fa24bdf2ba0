/*
 * Builds the fixed-size input form from twip coordinates and keeps every text box it creates. The
 * constructor builds, in turn, the basic-data, base-dimension, notes and soil-table frames, then
 * the credit and buttons; each box goes through placeBox, which fills it with the worked example's
 * text and records it in boxes_ under its number. Compute and Exit, and the title bar's close box,
 * only emit signals for the window's owner, while Clear empties the boxes itself. The tab order is
 * set last because it reads the boxes and buttons through their stored pointers.
 */
#include "ui/input_window.h"

#include "presentation/startup_texts.h"
#include "ui/fonts.h"
#include "ui/form_controls.h"
#include "ui/form_frame.h"
#include "ui/soil_table_frame.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace settlement::ui {

namespace {

constexpr int kClientWidth = 10440;
constexpr int kClientHeight = 9540;
constexpr int kBoxWidth = 975;
constexpr int kBoxHeight = 375;

// The text box N holds when the window opens: the worked example.
QString startupText(int box) {
    // Static, so the example texts are built once, on the first call, and shared by every box
    // placed after it; texts.at throws if the index is outside them.
    static const BoxTexts texts = startupTexts();
    return QString::fromStdString(texts.at(boxIndex(box)));
}

// Where the boxes of the basic data and of the base dimensions stand: the top
// of each row in the window, twips.
struct BasicRow {
    // A member pointer into SettlementInput; basicBox() turns it into the box's number and label,
    // so a row here only adds its vertical place.
    Stored SettlementInput::*field;
    int top;
};
constexpr std::array<BasicRow, 3> kBasicDataRows{{
    {&SettlementInput::load, 840},
    {&SettlementInput::baseDepth, 1320},
    {&SettlementInput::waterTableDepth, 1800},
}};
constexpr std::array<BasicRow, 2> kFoundationRows{{
    {&SettlementInput::baseLength, 720},
    {&SettlementInput::baseWidth, 1320},
}};

// Widths of the boxes in the soil table, twips; the unit-weight boxes of
// layers 4 and 5 are narrower than the others.
constexpr int kThicknessWidth = 1020;
// Indexed by layer, 0 to 4, alongside SoilTableFrame::kRowTops.
constexpr std::array<int, kInputLayers> kUnitWeightWidths = {1065, 1065, 1065, 1020, 1020};
constexpr int kVoidRatioWidth = 900;

const QString kNotes = QStringLiteral(
    "⑴当不考虑地下水位线时，请在“地下水位线(m)”一栏输入负值，如输入“－1”。\n"
    "⑵如果本程序中需要填入数据的文本框超出计算要求，如只有两层土，"
    "那么请在分计算数据栏内填入“0”，以防出现错误。\n"
    "⑶本程序不考虑计算深度Zn的确定，所有土层都将计算，最多可分层99层。\n"
    "⑷本程序已用土力学教材中的一道例题和一道习题检验，启动时填入的就是该习题的数据。\n"
    "使用中如发现问题，请在本项目的问题跟踪系统中报告，并附上出错那次计算的全部输入数据。\n"
    "感谢您的使用！");

// The program is the work of its project team; the name fits the one line
// the label has room for at its size.
const QString kCredit = QStringLiteral("设计人：本项目组");

} // namespace

// The build order matters: compute_, clear_ and exit_ are only set in buildCreditAndButtons, and
// setTabOrder and setFocus need them and all the boxes.
InputWindow::InputWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("地基沉降量计算——分层总和法"));
    // A fixed form: minimise and close, but no maximise box and no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The client area is given in twips and converted to pixels once here; the window cannot be
    // resized afterwards.
    setFixedSize(twipsSize(kClientWidth, kClientHeight));
    setFont(windowFont());

    buildBasicDataFrame();
    buildFoundationFrame();
    buildNotesFrame();
    buildSoilTable();
    buildCreditAndButtons();
    setTabOrder();
    compute_->setFocus();
}

// boxes_.at throws std::out_of_range for an index outside the array; an entry is null until
// placeBox has made that box.
QLineEdit* InputWindow::box(int number) const {
    return boxes_.at(boxIndex(number));
}

QString InputWindow::boxText(int number) const {
    return box(number)->text();
}

void InputWindow::clearBoxes() {
    for (QLineEdit* box : boxes_)
        box->clear();
}

// Accepting lets the window close; what the program does next is left to whoever receives
// exitRequested.
void InputWindow::closeEvent(QCloseEvent* event) {
    // The close box of the title bar ends the program, like Exit.
    event->accept();
    Q_EMIT exitRequested();
}

void InputWindow::buildBasicDataFrame() {
    // The rows' tops and the label and box lefts are window twips, so the frame's left and top are
    // subtracted to place them inside it: the load row at 840 lands 360 below the frame's top and
    // its box at 2520 - 360 = 2160.
    constexpr int left = 360;
    constexpr int top = 480;
    auto* frame = new FormFrame(QStringLiteral("基本数据"), this, left, top, 3615, 1935);
    for (const BasicRow& row : kBasicDataRows) {
        const BasicBox& basic = basicBox(row.field);
        makeLabel(frame, toQString(basic.label), 600 - left, row.top - top, 1800, kBoxHeight);
        placeBox(frame, basic.number, 2520 - left, row.top - top, kBoxWidth);
    }
}

void InputWindow::buildFoundationFrame() {
    constexpr int left = 4440;
    constexpr int top = 480;
    auto* frame = new FormFrame(QStringLiteral("基础底面尺寸"), this, left, top, 2655, 1335);
    for (const BasicRow& row : kFoundationRows) {
        const BasicBox& basic = basicBox(row.field);
        // The label's left of 240 is already frame-relative, while the box's 5880 is a window x:
        // 5880 - 4440 = 1440 inside the frame.
        makeLabel(frame, toQString(basic.label), 240, row.top - top, 1200, kBoxHeight);
        placeBox(frame, basic.number, 5880 - left, row.top - top, kBoxWidth);
    }
}

void InputWindow::placeBox(QWidget* parent, int number, int left, int top, int width) {
    // The object name carries the number, so box 12 becomes "Text12"; placing the same number
    // twice overwrites the earlier pointer in boxes_.
    boxes_[boxIndex(number)] = makeBox(parent, QStringLiteral("Text%1").arg(number),
                                       startupText(number), left, top, width, kBoxHeight);
}

void InputWindow::buildNotesFrame() {
    auto* frame = new FormFrame(QStringLiteral("说明"), this, 600, 2640, 9495, 2055);
    QLabel* notes = makeLabel(frame, kNotes, 240, 240, 8895, 1695);
    notes->setObjectName(QStringLiteral("Label20"));
    notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notes->setWordWrap(true);
}

void InputWindow::buildSoilTable() {
    auto* frame = new SoilTableFrame(this);
    // One pass per layer: its row top picks the line and its box numbers come from kLayerBoxes;
    // the void-ratio boxes are numbered consecutively from firstVoidRatio.
    for (std::size_t layer = 0; layer < kLayerBoxes.size(); ++layer) {
        const LayerBoxes& boxes = kLayerBoxes[layer];
        const int top = SoilTableFrame::kRowTops[layer];
        placeBox(frame, boxes.thickness, SoilTableFrame::kThicknessLeft, top, kThicknessWidth);
        placeBox(frame, boxes.unitWeight, SoilTableFrame::kUnitWeightLeft, top,
                 kUnitWeightWidths[layer]);
        // kVoidRatioLefts has six entries, so kVoidRatiosPerCurve must not exceed six.
        for (int i = 0; i < kVoidRatiosPerCurve; ++i)
            placeBox(frame, boxes.firstVoidRatio + i,
                     SoilTableFrame::kVoidRatioLefts[static_cast<std::size_t>(i)], top,
                     kVoidRatioWidth);
    }
}

void InputWindow::buildCreditAndButtons() {
    QLabel* credit = makeLabel(this, kCredit, 7560, 360, 2655, 615);
    credit->setObjectName(QStringLiteral("Label21"));
    credit->setFont(formFont(kYouYuanFamily, 15, true));
    QPalette colours = credit->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    credit->setPalette(colours);
    // A QLabel paints its Window colour only when it fills its background, so without this the
    // grey would not show.
    credit->setAutoFillBackground(true);

    compute_ = makeButton(this, QStringLiteral("Command1"), QStringLiteral("计  算"), 7560, 1320,
                          2655, 495);
    clear_ = makeButton(this, QStringLiteral("Command2"), QStringLiteral("清  除"), 7560, 2040,
                        2655, 495);
    exit_ = makeButton(this, QStringLiteral("Command3"), QStringLiteral("退   出"), 4680, 2040,
                       2295, 495);
    // Compute and Exit are connected signal to signal: a click simply re-emits the window's own
    // signal.
    connect(compute_, &QPushButton::clicked, this, &InputWindow::computeRequested);
    connect(clear_, &QPushButton::clicked, this, &InputWindow::clearBoxes);
    connect(exit_, &QPushButton::clicked, this, &InputWindow::exitRequested);
}

// With kInputBoxes at 45 the list holds 48 widgets (Compute, 6, 22, box 7, Clear, Exit and 16),
// and each consecutive pair is linked, 47 links in all.
void InputWindow::setTabOrder() {
    // Compute, Text1 to Text6, Text8 to Text28, Text29, Text7, Clear, Exit,
    // Text30 to Text45, and round to Compute again.
    std::vector<QWidget*> order = {compute_};
    for (int number : {1, 2, 3, 4, 5, 6})
        order.push_back(box(number));
    for (int number = 8; number <= 29; ++number)
        order.push_back(box(number));
    order.push_back(box(7));
    order.push_back(clear_);
    order.push_back(exit_);
    for (int number = 30; number <= kInputBoxes; ++number)
        order.push_back(box(number));
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

} // namespace settlement::ui
