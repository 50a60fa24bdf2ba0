// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/input_window.h"

#include "presentation/texts/startup_texts.h"
#include "presentation/texts/window_texts.h"
#include "ui/common/fonts.h"
#include "ui/common/form_controls.h"
#include "ui/common/form_frame.h"
#include "ui/common/twips.h"
#include "ui/forms/box_marks.h"
#include "ui/forms/soil_table_frame.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace settlement::ui {

namespace {

// Where the report's option is kept between sessions.
const QString kEveryFootingTablesKey = QStringLiteral("report/everyFootingTables");

// Sizes in twips, like every position and width in this file.
constexpr int kClientWidth = 10440;
constexpr int kClientHeight = 9540;
constexpr int kBoxWidth = 975;
constexpr int kBoxHeight = 375;

// The text box N holds when the window opens: the worked example.
QString startupText(int box) {
    // Built once, on the first call, and reused for all 45 boxes.
    static const BoxTexts texts = startupTexts();
    return QString::fromStdString(texts.at(boxIndex(box)));
}

// Where the boxes of the basic data and of the base dimensions stand: the top
// of each row in the window, twips.
struct BasicRow {
    // Pointer to the input member the row's box holds. basicBox turns it into the box's number and
    // label.
    Stored SettlementInput::*field;
    int top;
};
// Tops are window coordinates. The frame builders subtract the frame's top, so the load row at 840
// sits 360 twips inside a frame whose top is 480.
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
// Indexed by layer from 0, in the same order as kLayerBoxes in buildSoilTable.
constexpr std::array<int, kInputLayers> kUnitWeightWidths = {1065, 1065, 1065, 1020, 1020};
constexpr int kVoidRatioWidth = 900;

} // namespace

InputWindow::InputWindow()
    : FormWindow(QStringLiteral("Form1"), toQString(kInputCaption), kClientWidth, kClientHeight) {
    buildBasicDataFrame();
    buildFoundationFrame();
    buildNotesFrame();
    buildSoilTable();
    buildCreditAndButtons();
    buildMenus();
    setTabOrder();
    for (int number = 1; number <= kInputBoxes; ++number) {
        QLineEdit* edit = box(number);
        connect(edit, &QLineEdit::textChanged, this, &InputWindow::boxesChanged);
        // With edit as the context object, the connection ends with the box.
        connect(edit, &QLineEdit::textChanged, edit,
                [edit, number] { showHowBoxReads(edit, number); });
        // Enter moves on in row order and selects the next box's text, so typing there replaces
        // it.
        connect(edit, &QLineEdit::returnPressed, this, [this, number] {
            QLineEdit* next = box(nextBoxByRows(number));
            next->setFocus(Qt::TabFocusReason);
            next->selectAll();
        });
    }
    // Every box goes through eventFilter, which takes Ctrl+Z after 清除.
    for (QLineEdit* edit : boxes_)
        edit->installEventFilter(this);
    // Clearing and undoing emit textChanged for each box they fill. Without the fillingBoxes_
    // check, that would count as a user edit and end the undo. Any other change, including the
    // three set…Texts setters, ends it.
    connect(this, &InputWindow::boxesChanged, this, [this] {
        if (!fillingBoxes_)
            forgetClear();
    });
    addStatusLine();
    setAcceptDrops(true);
    // The window opens with focus on Compute, the head of the tab order set above.
    compute_->setFocus();
}

QLineEdit* InputWindow::box(int number) const {
    // std::array::at throws std::out_of_range when boxIndex gives an index outside the 45.
    return boxes_.at(boxIndex(number));
}

QString InputWindow::boxText(int number) const {
    return box(number)->text();
}

BoxTexts InputWindow::boxTexts() const {
    BoxTexts texts;
    for (int number = 1; number <= kInputBoxes; ++number)
        texts[boxIndex(number)] = boxText(number).toStdString();
    return texts;
}

void InputWindow::setBoxTexts(const BoxTexts& texts) {
    for (int number = 1; number <= kInputBoxes; ++number)
        box(number)->setText(toQString(texts[boxIndex(number)]));
}

void InputWindow::setCodeMethodTexts(const CodeMethodTexts& texts) {
    // Equal texts emit nothing, so setting the same values does not count as a change and does not
    // end an undo of 清除.
    if (texts == codeMethod_)
        return;
    codeMethod_ = texts;
    Q_EMIT boxesChanged();
}

void InputWindow::setPlanTexts(const std::optional<PlanTexts>& plan) {
    if (plan == plan_)
        return;
    plan_ = plan;
    Q_EMIT boxesChanged();
}

void InputWindow::setConsolidationTexts(const std::optional<ConsolidationTexts>& consolidation) {
    if (consolidation == consolidation_)
        return;
    consolidation_ = consolidation;
    Q_EMIT boxesChanged();
}

int InputWindow::nextBoxByRows(int number) {
    // Built once: the three basic-data boxes, the two base dimensions, then for each layer its
    // thickness, its unit weight and its void-ratio boxes in turn.
    static const std::vector<int> order = [] {
        std::vector<int> boxes;
        for (const BasicRow& row : kBasicDataRows)
            boxes.push_back(basicBox(row.field).number);
        for (const BasicRow& row : kFoundationRows)
            boxes.push_back(basicBox(row.field).number);
        for (const LayerBoxes& layer : kLayerBoxes) {
            boxes.push_back(layer.thickness);
            boxes.push_back(layer.unitWeight);
            for (int i = 0; i < kVoidRatiosPerCurve; ++i)
                boxes.push_back(layer.firstVoidRatio + i);
        }
        return boxes;
    }();
    const auto at = std::find(order.begin(), order.end(), number);
    // Both the last box and a number missing from the order lead to order.front(), the load box.
    if (at == order.end() || std::next(at) == order.end())
        return order.front();
    return *std::next(at);
}

void InputWindow::clearBoxes() {
    // The texts are taken before the boxes are emptied, so undo can restore them.
    const BoxTexts before = boxTexts();
    fillingBoxes_ = true;
    for (QLineEdit* box : boxes_)
        box->clear();
    fillingBoxes_ = false;
    // cleared_ is set only after the filling ends, so nothing during the clear can reset it.
    cleared_ = before;
    undoClear_->setEnabled(true);
    statusLine()->showMessage(toQString(kClearedStatus));
}

void InputWindow::undoClear() {
    if (!cleared_)
        return;
    // Copied first, because forgetClear below resets cleared_.
    const BoxTexts texts = *cleared_;
    fillingBoxes_ = true;
    setBoxTexts(texts);
    fillingBoxes_ = false;
    // After the undo there is nothing left to bring back, so Ctrl+Z in a box returns to that box's
    // own undo.
    forgetClear();
}

void InputWindow::forgetClear() {
    if (!cleared_)
        return;
    cleared_.reset();
    undoClear_->setEnabled(false);
    statusLine()->clearMessage();
}

bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
    // A box undoes its own typing with Ctrl+Z; right after 清除 the key
    // undoes 清除 as a whole instead.
    if (cleared_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
        undoClear();
        // Returning true consumes the key, so the box's own undo does not also run.
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

void InputWindow::closeEvent(QCloseEvent* event) {
    // The close box of the title bar asks to end the program, like Exit; the
    // front end ends it (or not, if the user keeps unsaved changes).
    event->ignore();
    Q_EMIT exitRequested();
}

namespace {

// The local file of a drag, if it carries one.
QString droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return {};
    // Only the first URL of the drag counts.
    const QUrl url = data->urls().constFirst();
    // A URL that is not a local file gives an empty path, so the drag is refused.
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

void InputWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A drag without a local file is not accepted, so it cannot be dropped here.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void InputWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    Q_EMIT fileDropped(path);
}

void InputWindow::buildMenus() {
    QMenu* file = addMenu(Menu::File);
    new_ = addCommand(file, Command::NewFile, QStringLiteral("newFile"), QKeySequence::New);
    open_ = addCommand(file, Command::OpenFile, QStringLiteral("openFile"), QKeySequence::Open);
    // A submenu whose entries are not added here; keepTextsWhole is applied to it.
    recent_ = file->addMenu(toQString(commandText(Command::RecentFiles)));
    recent_->setObjectName(QStringLiteral("recentFiles"));
    keepTextsWhole(recent_);
    file->addSeparator();
    save_ = addCommand(file, Command::SaveFile, QStringLiteral("saveFile"), QKeySequence::Save);
    saveAs_ = addCommand(file, Command::SaveFileAs, QStringLiteral("saveFileAs"), kSaveAsKey);
    file->addSeparator();
    projectInfo_ =
        addCommand(file, Command::ProjectInformation, QStringLiteral("projectInformation"));
    file->addSeparator();
    exitCommand_ = addCommand(file, Command::Exit, QStringLiteral("exit"), kQuitKey);
    // The menu command forwards to the same signal as the Exit button and the close box.
    connect(exitCommand_, &QAction::triggered, this, &InputWindow::exitRequested);

    QMenu* edit = addMenu(Menu::Edit);
    // Disabled until clearBoxes enables it, and disabled again by forgetClear.
    undoClear_ =
        addCommand(edit, Command::UndoClear, QStringLiteral("undoClear"), QKeySequence::Undo);
    undoClear_->setEnabled(false);
    connect(undoClear_, &QAction::triggered, this, &InputWindow::undoClear);

    // Computing from whichever box the user is in.
    calculation_ = addMenu(Menu::Calculation);
    calculation_->setObjectName(QStringLiteral("calculationMenu"));
    computeCommand_ = addCommand(calculation_, Command::Compute, QStringLiteral("compute"));
    // F5, plus Ctrl with either Return on the main keys or Enter on the keypad.
    computeCommand_->setShortcuts({QKeySequence(Qt::Key_F5),
                                   QKeySequence(Qt::CTRL | Qt::Key_Return),
                                   QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(computeCommand_, &QAction::triggered, this, &InputWindow::computeRequested);
    codeMethodCommand_ =
        addCommand(calculation_, Command::CodeMethodInputs, QStringLiteral("codeMethodInputs"));
    footingPlanCommand_ =
        addCommand(calculation_, Command::FootingPlan, QStringLiteral("footingPlan"));
    settlementOverTimeCommand_ =
        addCommand(calculation_, Command::SettlementOverTime, QStringLiteral("settlementOverTime"));

    // The report's option, kept between sessions.
    QMenu* report = addMenu(Menu::Report);
    report->setObjectName(QStringLiteral("reportMenu"));
    everyFootingTables_ =
        addCommand(report, Command::EveryFootingTables, QStringLiteral("everyFootingTables"));
    everyFootingTables_->setCheckable(true);
    // Reads the stored choice, defaulting to unchecked when none was saved. This runs before the
    // toggled connection, so loading the value does not write it back.
    everyFootingTables_->setChecked(QSettings().value(kEveryFootingTablesKey, false).toBool());
    connect(everyFootingTables_, &QAction::toggled, this,
            [](bool checked) { QSettings().setValue(kEveryFootingTablesKey, checked); });

    QMenu* help = addMenu(Menu::Help);
    help_ =
        addCommand(help, Command::UserGuide, QStringLiteral("help"), QKeySequence::HelpContents);
    about_ = addCommand(help, Command::About, QStringLiteral("about"));
}

void InputWindow::buildBasicDataFrame() {
    constexpr int left = 360;
    constexpr int top = 480;
    // The frame stands at left, top in the window. Rows are placed relative to it, so the labels
    // sit at 600 − 360 = 240 twips inside.
    auto* frame = new FormFrame(toQString(kBasicDataFrame), formArea(), left, top, 3615, 1935);
    for (const BasicRow& row : kBasicDataRows) {
        const BasicBox& basic = basicBox(row.field);
        makeLabel(frame, toQString(basic.label), 600 - left, row.top - top, 1800, kBoxHeight);
        placeBox(frame, basic.number, 2520 - left, row.top - top, kBoxWidth);
    }
}

void InputWindow::buildFoundationFrame() {
    constexpr int left = 4440;
    constexpr int top = 480;
    auto* frame = new FormFrame(toQString(kFoundationFrame), formArea(), left, top, 2655, 1335);
    for (const BasicRow& row : kFoundationRows) {
        const BasicBox& basic = basicBox(row.field);
        makeLabel(frame, toQString(basic.label), 240, row.top - top, 1200, kBoxHeight);
        // The boxes sit at 5880 − 4440 = 1440 twips inside the foundation frame.
        placeBox(frame, basic.number, 5880 - left, row.top - top, kBoxWidth);
    }
}

void InputWindow::placeBox(QWidget* parent, int number, int left, int top, int width) {
    QLineEdit* box = makeBox(parent, QStringLiteral("Text%1").arg(number), startupText(number),
                             left, top, width, kBoxHeight);
    box->setToolTip(toQString(boxHint(number)));
    // boxes_ is filled only here, so all builders must run before the constructor's loop calls
    // box().
    boxes_[boxIndex(number)] = box;
}

void InputWindow::buildNotesFrame() {
    auto* frame = new FormFrame(toQString(kNotesFrame), formArea(), 600, 2640, 9495, 2055);
    QLabel* notes = makeLabel(frame, toQString(kNotes), 240, 240, 8895, 1695);
    notes->setObjectName(QStringLiteral("Label20"));
    notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notes->setWordWrap(true);
}

void InputWindow::buildSoilTable() {
    auto* frame = new SoilTableFrame(formArea());
    for (std::size_t layer = 0; layer < kLayerBoxes.size(); ++layer) {
        const LayerBoxes& boxes = kLayerBoxes[layer];
        // The row tops come from SoilTableFrame, one per layer from 0.
        const int top = SoilTableFrame::kRowTops[layer];
        placeBox(frame, boxes.thickness, SoilTableFrame::kThicknessLeft, top, kThicknessWidth);
        placeBox(frame, boxes.unitWeight, SoilTableFrame::kUnitWeightLeft, top,
                 kUnitWeightWidths[layer]);
        // A layer's void-ratio boxes are numbered consecutively from firstVoidRatio, each in its
        // own column.
        for (int i = 0; i < kVoidRatiosPerCurve; ++i)
            placeBox(frame, boxes.firstVoidRatio + i,
                     SoilTableFrame::kVoidRatioLefts[static_cast<std::size_t>(i)], top,
                     kVoidRatioWidth);
    }
}

void InputWindow::buildCreditAndButtons() {
    QLabel* credit = makeLabel(formArea(), toQString(kCredit), 7560, 360, 2655, 615);
    credit->setObjectName(QStringLiteral("Label21"));
    credit->setFont(formFont(kYouYuanFamily, 15, true));
    QPalette colours = credit->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    credit->setPalette(colours);
    // A QLabel paints its Window colour only with autoFillBackground set; without it the grey
    // would not show.
    credit->setAutoFillBackground(true);

    compute_ = makeButton(formArea(), QStringLiteral("Command1"), toQString(kComputeButton), 7560,
                          1320, 2655, 495);
    clear_ = makeButton(formArea(), QStringLiteral("Command2"), toQString(kClearButton), 7560, 2040,
                        2655, 495);
    exit_ = makeButton(formArea(), QStringLiteral("Command3"), toQString(kExitButton), 4680, 2040,
                       2295, 495);
    connect(compute_, &QPushButton::clicked, this, &InputWindow::computeRequested);
    // Clear is handled inside the window and emits no signal of its own.
    connect(clear_, &QPushButton::clicked, this, &InputWindow::clearBoxes);
    connect(exit_, &QPushButton::clicked, this, &InputWindow::exitRequested);
}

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
    // Links each widget to the next, pair by pair, in the order built above.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

} // namespace settlement::ui
