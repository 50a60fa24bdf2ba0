// SPDX-License-Identifier: GPL-3.0-or-later
// Form2, the results window: the result table ListView1, the total box Text1
// and the buttons Back and Exit, below a menu bar. The front end fills it;
// Back, Exit and the commands that concern the whole calculation are handed
// on. The list's context menu and the 编辑 menu copy rows ("复制", Ctrl+C) and
// select them all ("全选", Ctrl+A); the context menu and the 查看 menu ask for
// the stress diagram ("应力分布图").
#pragma once

#include "presentation/tables/result_columns.h"
#include "ui/common/form_window.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace settlement::ui {

class ResultsWindow : public FormWindow {
    Q_OBJECT

public:
    ResultsWindow();

    QTreeWidget* list() const { return list_; }
    QLineEdit* totalBox() const { return total_; }
    // Back and Exit (Command1 and Command2 of the form: the same names as
    // Compute and Clear in the input window).
    QPushButton* backButton() const { return back_; }
    QPushButton* exitButton() const { return exit_; }

    // Inserts a row of twelve texts at position (0 = the first row); a
    // position past the end appends.
    void insertRow(int position, const RowTexts& texts);
    void removeAllRows();
    // A run begins: no rows, and an empty total box without its mark, until
    // the run shows its own.
    void startRun();
    // Marks the cells of row position whose figures rest on a void ratio
    // read outside the e-p curve: light red, with the note as tooltip.
    void markSuspectCells(int position, const std::vector<SuspectCell>& cells);
    // The total as the calculation gives it; the box may be edited afterwards.
    void setTotalText(const QString& text);
    // Marks the total box the same way, with note as tooltip; an empty note
    // clears the mark.
    void setTotalNote(const QString& note);
    // The inputs the run used as another number than typed, said on a line
    // under the total ("荷载F输入“1,200”，按1计算"); none: the line is empty.
    void setMisreadInputs(const std::vector<std::string>& lines);
    QLabel* misreadLine() const { return misread_; }

    // The selected rows, or every row when none is selected, as tab-separated
    // text: the header row, the rows in list order, the total line (the total
    // the calculation gave, whatever was typed into its box since).
    QString copiedText() const;

    // 文件: 另存为… (the calculation's input file) and the report commands.
    QMenu* fileMenu() const { return file_; }
    // 保存 (Ctrl+S) and 退出 (Ctrl+Q), as in the input window.
    QAction* saveAction() const { return save_; }
    QAction* exitAction() const { return exitCommand_; }
    QAction* saveAsAction() const { return saveAs_; }
    QAction* exportReportAction() const { return exportReport_; }
    QAction* exportEditableReportAction() const { return exportEditableReport_; }
    QAction* exportWordReportAction() const { return exportWordReport_; }
    QAction* previewReportAction() const { return previewReport_; }
    QAction* printReportAction() const { return printReport_; }
    QAction* copyAction() const { return copy_; }
    QAction* selectAllAction() const { return selectAll_; }
    QAction* stressDiagramAction() const { return stressDiagram_; }
    // 查看 → 规范法: the code method's window.
    QAction* codeMethodAction() const { return codeMethod_; }

public Q_SLOTS:
    // Puts copiedText() on the clipboard.
    void copyRows();

Q_SIGNALS:
    // Back, or the close box of the title bar.
    void backRequested();
    void exitRequested();
    // "应力分布图" in the list's context menu.
    void stressDiagramRequested();
    // The user resized the window (not maximised) to size.
    void sizeChosen(const QSize& size);

public:
    // The size the user last gave the window at the present scale factor
    // (empty when none): a size chosen at another scale would cut the form
    // off or overflow the screen.
    QSize rememberedSize() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    // Places the list and the bottom row for the present size of the form's area.
    void followFormArea();
    // Widens each column to its header and its widest cell, then spreads
    // the list's spare room over them.
    void fitColumns();
    void spreadColumns();
    std::array<int, kResultColumns> contentWidths_{};

    // A control of the bottom row and its place in the form.
    struct BottomControl {
        QWidget* widget;
        QPoint formPlace;
    };
    // The room between the controls of the bottom row, pixels: before the
    // first, between each two and after the last, at the form's width.
    int bottomRowGaps() const;
    std::vector<BottomControl> bottomRow_;

    QTreeWidget* list_ = nullptr;
    QLineEdit* total_ = nullptr;
    QLabel* misread_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* exit_ = nullptr;
    QMenu* file_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* exitCommand_ = nullptr;
    QAction* exportReport_ = nullptr;
    QAction* exportEditableReport_ = nullptr;
    QAction* exportWordReport_ = nullptr;
    QAction* previewReport_ = nullptr;
    QAction* printReport_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* selectAll_ = nullptr;
    QAction* stressDiagram_ = nullptr;
    QAction* codeMethod_ = nullptr;
    QString calculatedTotal_; // what the calculation put into the total box
};

} // namespace settlement::ui
