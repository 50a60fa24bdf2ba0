// SPDX-License-Identifier: GPL-3.0-or-later
// Every word the desktop program's windows say: captions, the forms' frames,
// labels and buttons, the menus and their commands, the dialogs' titles,
// buttons and file filters, the messages about calculation files, the report
// commands' names and page footer, the user guide and the about text. Plain
// UTF-8 strings: the windows (ui/) only place them. "&" before a letter marks
// the letter that Alt reaches, as the menus show it. The input boxes' labels,
// names and hints are in calc/input_boxes.h, the result columns' headers in
// result_columns.h, the stress diagram's words in stress_diagram_texts.h.
#pragma once

#include "presentation/files/input_file_messages.h"

#include <array>
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

// The windows' captions.
inline constexpr std::string_view kInputCaption = "地基沉降量计算——分层总和法";
inline constexpr std::string_view kResultsCaption = "计算结果";
inline constexpr std::string_view kDiagramCaption = "应力分布图";

// The input window's frames and the words that stand in them.
inline constexpr std::string_view kBasicDataFrame = "基本数据";
inline constexpr std::string_view kFoundationFrame = "基础底面尺寸";
inline constexpr std::string_view kNotesFrame = "说明";
inline constexpr std::string_view kNotes =
    "⑴当不考虑地下水位线时，请在“地下水位线(m)”一栏输入负值，如输入“－1”。\n"
    "⑵如果本程序中需要填入数据的文本框超出计算要求，如只有两层土，"
    "那么请在分计算数据栏内填入“0”，以防出现错误。\n"
    "⑶本程序不考虑计算深度Zn的确定，所有土层都将计算，最多可分层99层。\n"
    "⑷本程序已用土力学教材中的一道例题和一道习题检验，启动时填入的就是该习题的数据。\n"
    "使用中如发现问题，请在本项目的问题跟踪系统中报告，并附上出错那次计算的全部输入数据。\n"
    "感谢您的使用！";
// The program is the work of its project team; the name fits the one line
// the label has room for at its size.
inline constexpr std::string_view kCredit = "设计人：本项目组";
inline constexpr std::string_view kSoilTableFrame = "土的物理力学指标";
inline constexpr std::string_view kLayerHeader = "土层";
inline constexpr std::string_view kPressureHeader = "压力(kPa)";

// The forms' buttons; the spaces spread the words over the button as the
// forms have them.
inline constexpr std::string_view kComputeButton = "计  算";
inline constexpr std::string_view kClearButton = "清  除";
inline constexpr std::string_view kExitButton = "退   出";
inline constexpr std::string_view kBackButton = "返   回";

// The menus above the forms.
enum class Menu : std::size_t { File, Calculation, Edit, View, Help, Report };
inline constexpr std::size_t kMenus = 6;

// The commands of the menus and context menus.
enum class Command : std::size_t {
    NewFile,
    OpenFile,
    RecentFiles,
    SaveFile,
    SaveFileAs,
    ProjectInformation,
    Exit,
    Compute,
    CodeMethodInputs,
    UserGuide,
    About,
    ExportReport,
    ExportWordReport,
    ExportEditableReport,
    PreviewReport,
    PrintReport,
    Copy,
    SelectAll,
    StressDiagram,
    CodeMethod,
    CopyImage,
    CopyTable,
    UndoClear,
    FootingPlan,
    SettlementOverTime,
    EveryFootingTables,
};
inline constexpr std::size_t kCommands = 26;

struct MenuWords {
    Menu menu;
    std::string_view title;
};

struct CommandWords {
    Command command;
    std::string_view text;
};

// One row per menu and per command, in the order of their enumerations.
inline constexpr std::array<MenuWords, kMenus> kMenuWords{{
    {Menu::File, "文件(&F)"},
    {Menu::Calculation, "计算(&C)"},
    {Menu::Edit, "编辑(&E)"},
    {Menu::View, "查看(&V)"},
    {Menu::Help, "帮助(&H)"},
    {Menu::Report, "计算书(&R)"},
}};

inline constexpr std::array<CommandWords, kCommands> kCommandWords{{
    {Command::NewFile, "新建(&N)"},
    {Command::OpenFile, "打开(&O)…"},
    {Command::RecentFiles, "最近打开的文件(&R)"},
    {Command::SaveFile, "保存(&S)"},
    {Command::SaveFileAs, "另存为(&A)…"},
    {Command::ProjectInformation, "工程信息(&I)…"},
    {Command::Exit, "退出(&X)"},
    {Command::Compute, "计算(&C)"},
    {Command::CodeMethodInputs, "规范法参数(&G)…"},
    {Command::UserGuide, "使用说明(&U)"},
    {Command::About, "关于(&A)"},
    {Command::ExportReport, "导出计算书(PDF)(&E)…"},
    {Command::ExportWordReport, "导出计算书(Word, .docx)(&W)…"},
    {Command::ExportEditableReport, "导出计算书(可编辑, .odt)(&D)…"},
    {Command::PreviewReport, "打印预览(&V)…"},
    {Command::PrintReport, "打印(&P)…"},
    {Command::Copy, "复制(&C)"},
    {Command::SelectAll, "全选(&A)"},
    {Command::StressDiagram, "应力分布图(&D)"},
    {Command::CodeMethod, "规范法(&G)"},
    {Command::CopyImage, "复制图像"},
    {Command::CopyTable, "复制"},
    {Command::UndoClear, "撤销清除(&U)"},
    {Command::FootingPlan, "基础平面(&P)…"},
    {Command::SettlementOverTime, "沉降与时间(&T)…"},
    // A report option: with a footing plan, every footing's tables appended.
    {Command::EveryFootingTables, "各基础逐层计算表(&T)"},
}};

std::string_view menuTitle(Menu menu);
std::string_view commandText(Command command);

// The input window's status line after 清除, until the next edit.
inline constexpr std::string_view kClearedStatus = "已清除全部输入（Ctrl+Z 撤销）";

// What the stress diagram and the code method's windows say in place of
// their figures when the last run was refused: the prefix, then the refusal.
inline constexpr std::string_view kRunNotCompletedPrefix = "本次计算未完成：";
std::string runNotCompletedText(std::string_view refusal);

// Message boxes and dialogs.
inline constexpr std::string_view kErrorTitle = "错误";
inline constexpr std::string_view kOpenTitle = "打开";
inline constexpr std::string_view kSaveAsTitle = "另存为";
inline constexpr std::string_view kExportReportTitle = "导出计算书(PDF)";
inline constexpr std::string_view kExportEditableReportTitle = "导出计算书(可编辑, .odt)";
inline constexpr std::string_view kExportWordReportTitle = "导出计算书(Word, .docx)";
inline constexpr std::string_view kPrintPreviewTitle = "打印预览";
inline constexpr std::string_view kPrintTitle = "打印";
inline constexpr std::string_view kUserGuideTitle = "使用说明";
inline constexpr std::string_view kAboutTitle = "关于";
inline constexpr std::string_view kCloseButton = "关闭";
inline constexpr std::string_view kSaveButton = "保存(&S)";
inline constexpr std::string_view kDiscardButton = "不保存(&N)";
inline constexpr std::string_view kCancelButton = "取消";
inline constexpr std::string_view kOkButton = "确定";

// The 工程信息 dialog: its title, and the hint in the box of the allowable
// settlement.
inline constexpr std::string_view kProjectInfoTitle = "工程信息";
inline constexpr std::string_view kNoComparisonHint = "不填则不作比较；可写 mm 或 cm，如 20cm";
// The placeholder of a layer's soil name in 工程信息….
inline constexpr std::string_view kLayerNameHint = "如 粉质黏土（可不填）";
// A label before its box in a dialog: "工程名称：".
std::string fieldLabel(std::string_view label);

// Calculation files and the file dialogs' filters.
inline constexpr std::string_view kProjectSuffix = "settlement";
inline constexpr std::string_view kJsonSuffix = "json";
inline constexpr std::string_view kPdfSuffix = "pdf";
inline constexpr std::string_view kOdtSuffix = "odt";
inline constexpr std::string_view kDocxSuffix = "docx";
// A calculation not saved yet.
inline constexpr std::string_view kUntitled = "新的计算";
// The recent-files menu with no file in it.
inline constexpr std::string_view kNoRecentFiles = "（无）";

// "地基沉降量计算文件 (*.settlement)", "JSON 文件 (*.json)", "所有文件 (*)".
std::vector<std::string> projectFileFilters();
// "PDF 文件 (*.pdf)", "所有文件 (*)"; "OpenDocument 文本 (*.odt)", "所有文件 (*)".
std::vector<std::string> pdfFileFilters();
std::vector<std::string> odtFileFilters();
// "Word 文档 (*.docx)", "所有文件 (*)".
std::vector<std::string> docxFileFilters();
// Whether a filter of the dialogs is the one of JSON files.
bool isJsonFilter(std::string_view filter);
// "新的计算.settlement".
std::string untitledFileName();
// The report of a calculation not saved yet, as a file: "地基沉降量计算书.pdf".
std::string reportFileName(std::string_view suffix);

// The input window's caption: with the file's name after " - " once the
// calculation has a file, and "*" while it has unsaved changes.
std::string inputCaption(std::string_view fileName, bool modified);
// "“name”已修改，是否保存修改？"
std::string unsavedQuestion(std::string_view name);
// "无法打开“name”。" and, on the next line, what is wrong with the file.
std::string cannotOpenMessage(std::string_view fileName, const InputFileError& error);
// "无法保存“name”：" what the system says; when the file was there before,
// a line saying that it has not changed.
std::string cannotSaveMessage(std::string_view fileName, int systemError, bool fileKept);
// "计算书已导出到：" and, on the next line, where.
std::string reportExportedMessage(std::string_view path);
// Entry `position` (from 1) of the recent-files menu: "1 name".
std::string recentFileEntry(int position, std::string_view name);

// The report: the program that made it ("settlement 1.2.0"), when (as
// "2026-05-01 14:30", local time) and the page footer "第 1 页 共 3 页".
std::string programName(std::string_view version);
std::string reportTimestamp(const std::tm& localTime);
std::string pageFooter(int page, int pages);

// The 帮助 menu's windows: the user guide and the about text, in HTML.
std::string_view userGuide();
std::string aboutText(std::string_view version);

} // namespace settlement
