// SPDX-License-Identifier: GPL-3.0-or-later
// Form1, the input window: the 45 boxes of one calculation, the notes, the
// designer credit and the buttons Compute, Clear and Exit, below a menu bar
// with the file and help commands. It opens filled with the worked example.
// Compute, Exit and the menu commands are handed on; Clear is the window's
// own business.
#pragma once

#include "calc/plan/plan_input.h"

#include "calc/code_method/code_method_input.h"
#include "calc/consolidation/consolidation_input.h"
#include "calc/input_boxes.h"
#include "ui/common/form_window.h"

#include <QString>

#include <array>
#include <optional>

class QLineEdit;
class QPushButton;

namespace settlement::ui {

class InputWindow : public FormWindow {
    Q_OBJECT

public:
    InputWindow();

    // Box TextN, N = 1 to 45 (calc/input_boxes.h says which is which).
    QLineEdit* box(int number) const;
    QString boxText(int number) const;

    // Compute, Clear and Exit (Command1, Command2 and Command3 of the form).
    QPushButton* computeButton() const { return compute_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* exitButton() const { return exit_; }

    // The texts of all 45 boxes (UTF-8), and setting them all at once.
    BoxTexts boxTexts() const;
    void setBoxTexts(const BoxTexts& texts);

    // Empties all 45 boxes and changes nothing else; the status line says so
    // and undoClear() brings them back, until the next edit.
    void clearBoxes();
    // Right after clearBoxes: every box as it was before, in one step.
    void undoClear();

    // The code method's boxes as typed in 规范法参数…; setting them counts as
    // a change of the boxes.
    const CodeMethodTexts& codeMethodTexts() const { return codeMethod_; }
    void setCodeMethodTexts(const CodeMethodTexts& texts);

    // The footing plan of 计算 → 基础平面…, if the calculation has one;
    // setting it counts as a change of the boxes.
    const std::optional<PlanTexts>& planTexts() const { return plan_; }
    void setPlanTexts(const std::optional<PlanTexts>& plan);

    // Settlement over time (计算 → 沉降与时间…), if the calculation has it;
    // setting it counts as a change of the boxes.
    const std::optional<ConsolidationTexts>& consolidationTexts() const { return consolidation_; }
    void setConsolidationTexts(const std::optional<ConsolidationTexts>& consolidation);

    // The box after TextN in the order Enter moves through them: the basic
    // data, the base dimensions, then the soil table row by row; after the
    // last box, the first again.
    static int nextBoxByRows(int number);

    // 文件: 新建, 打开…, 最近打开的文件 ▸, 保存, 另存为…, 退出; 编辑: 撤销清除
    // (Ctrl+Z); 计算: 计算 (F5,
    // Ctrl+Enter), 规范法参数…; 帮助: 使用说明, 关于.
    QAction* newAction() const { return new_; }
    QAction* openAction() const { return open_; }
    QMenu* recentFilesMenu() const { return recent_; }
    QAction* saveAction() const { return save_; }
    QAction* saveAsAction() const { return saveAs_; }
    // 工程信息…: the project information of the calculation report.
    QAction* projectInfoAction() const { return projectInfo_; }
    QAction* exitAction() const { return exitCommand_; }
    // 计算: 规范法参数….
    QAction* codeMethodAction() const { return codeMethodCommand_; }
    // 计算: 基础平面….
    QAction* footingPlanAction() const { return footingPlanCommand_; }
    QAction* settlementOverTimeAction() const { return settlementOverTimeCommand_; }
    // 计算书 → 各基础逐层计算表: checked, a plan's report has every footing's
    // tables; kept between sessions.
    QAction* everyFootingTablesAction() const { return everyFootingTables_; }
    QMenu* calculationMenu() const { return calculation_; }
    QAction* computeAction() const { return computeCommand_; }
    // 编辑 → 撤销清除 (Ctrl+Z): enabled right after 清除.
    QAction* undoClearAction() const { return undoClear_; }
    QAction* helpAction() const { return help_; }
    QAction* aboutAction() const { return about_; }

Q_SIGNALS:
    void computeRequested();
    // Exit (the button or the menu), or the close box of the title bar: the
    // user wants to end the program. The window itself stays open.
    void exitRequested();
    // The text of any box changed, by typing, Clear or setBoxTexts.
    void boxesChanged();
    // A file was dropped on the window.
    void fileDropped(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Ctrl+Z in a box right after 清除 brings back every box, not just that one.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildBasicDataFrame();
    void buildFoundationFrame();
    void buildNotesFrame();
    void buildSoilTable();
    // Makes box TextN, with its start-up text, at the given place in parent.
    void placeBox(QWidget* parent, int number, int left, int top, int width);
    void buildCreditAndButtons();
    void buildMenus();
    void setTabOrder();
    // Any edit after 清除: there is nothing left to undo.
    void forgetClear();

    std::array<QLineEdit*, kInputBoxes> boxes_{};
    QPushButton* compute_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* exit_ = nullptr;
    QAction* new_ = nullptr;
    QAction* open_ = nullptr;
    QMenu* recent_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* projectInfo_ = nullptr;
    QAction* exitCommand_ = nullptr;
    QAction* codeMethodCommand_ = nullptr;
    CodeMethodTexts codeMethod_;
    QAction* footingPlanCommand_ = nullptr;
    QAction* settlementOverTimeCommand_ = nullptr;
    QAction* everyFootingTables_ = nullptr;
    std::optional<PlanTexts> plan_;
    std::optional<ConsolidationTexts> consolidation_;
    QMenu* calculation_ = nullptr;
    QAction* computeCommand_ = nullptr;
    QAction* help_ = nullptr;
    QAction* about_ = nullptr;
    QAction* undoClear_ = nullptr;
    // The texts 清除 took away, while undoClear can bring them back.
    std::optional<BoxTexts> cleared_;
    // Set while clearBoxes or undoClear fills the boxes themselves.
    bool fillingBoxes_ = false;
};

} // namespace settlement::ui
