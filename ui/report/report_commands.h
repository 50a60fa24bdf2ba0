// SPDX-License-Identifier: GPL-3.0-or-later
// The report commands of the results window's 文件 menu: 导出计算书(PDF)…,
// 导出计算书(可编辑, .odt)…, 打印预览… and 打印…, and the report written
// without a window (settlement --report).
#pragma once

#include "presentation/report/calculation_report.h"

#include <QString>

class QWidget;

namespace settlement::ui {

class ProjectPrompts;

// "settlement 1.0.0", for the report's footer.
QString programName();

// The report of a completed calculation; file is the calculation file's
// path, empty when it was never saved. With code-method inputs, or when
// codeMethodAsked, the report has section 七.
// With a footing plan, section 九 too.
// everyFooting: with a plan, every footing's tables (计算书 → 各基础逐层计算表).
CalculationReport reportOf(const Calculation& calculation, const QString& file,
                           bool codeMethodAsked = false, const PlanCalculation* plan = nullptr,
                           bool everyFooting = false);

// The name offered for the PDF: the calculation file's, with .pdf, in its
// folder; "地基沉降量计算书.pdf" for a calculation never saved.
QString suggestedPdfName(const QString& file);
// The same with .odt and .docx.
QString suggestedOdtName(const QString& file);
QString suggestedDocxName(const QString& file);

// Writes the PDF atomically; an empty text, or what went wrong in Chinese.
QString writeReportPdf(const CalculationReport& report, const QString& path);
// The same as an OpenDocument text, and as a Word document.
QString writeReportOdt(const CalculationReport& report, const QString& path);
QString writeReportDocx(const CalculationReport& report, const QString& path);
// By the path's extension (any case): .odt an OpenDocument text, .docx a Word
// document, else a PDF.
QString writeReportFile(const CalculationReport& report, const QString& path);

// 导出计算书(PDF)…: asks for the file through prompts, writes it and reports
// a failure in a message box.
void exportReport(QWidget* parent, ProjectPrompts& prompts, const CalculationReport& report,
                  const QString& file);
// 导出计算书(可编辑, .odt)… and 导出计算书(Word, .docx)…, the same way, each
// saying where it wrote.
void exportEditableReport(QWidget* parent, ProjectPrompts& prompts, const CalculationReport& report,
                          const QString& file);
void exportWordReport(QWidget* parent, ProjectPrompts& prompts, const CalculationReport& report,
                      const QString& file);
// 打印预览… and 打印…, with Qt's print dialogs.
void previewReport(QWidget* parent, const CalculationReport& report);
void printReport(QWidget* parent, const CalculationReport& report);

} // namespace settlement::ui
