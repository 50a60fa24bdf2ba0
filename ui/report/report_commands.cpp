// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/report_commands.h"

#include "presentation/files/atomic_file.h"
#include "presentation/files/input_file.h"
#include "presentation/texts/window_texts.h"
#include "ui/common/form_controls.h"
#include "ui/project/project.h"
#include "ui/report/report_document.h"
#include "ui/report/report_renderer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <cerrno>
#include <functional>

#ifndef SETTLEMENT_VERSION
#error "SETTLEMENT_VERSION must be defined by the build"
#endif

namespace settlement::ui {

namespace {

// A printer that counts in screen pixels, like the PDF and the stress
// diagram, with the report's page layout.
void prepare(QPrinter& printer) {
    // The page layout comes from ReportRenderer, so printing and preview paginate as the renderer
    // does.
    printer.setPageLayout(ReportRenderer::pageLayout());
    printer.setDocName(toQString(kReportTitle));
    printer.setCreator(programName());
}

// The date and time of the calendar, for the report's timestamp.
std::tm localTime(const QDateTime& when) {
    // Zero-initialising leaves seconds and the other unset fields at 0. tm_year counts from 1900
    // and tm_mon from 0, so month 3 becomes 2.
    std::tm time{};
    time.tm_year = when.date().year() - 1900;
    time.tm_mon = when.date().month() - 1;
    time.tm_mday = when.date().day();
    time.tm_hour = when.time().hour();
    time.tm_min = when.time().minute();
    return time;
}

} // namespace

// The qualified call reaches the non-Qt programName overload, with the version the build defines,
// instead of this function itself.
QString programName() {
    return toQString(settlement::programName(SETTLEMENT_VERSION));
}

CalculationReport reportOf(const Calculation& calculation, const QString& file,
                           bool codeMethodAsked, const PlanCalculation* plan, bool everyFooting) {
    // Only the file's name goes into the report, not its folder. A calculation never saved gives
    // an empty name.
    const ReportSource source{calculation,
                              file.isEmpty() ? std::string()
                                             : QFileInfo(file).fileName().toStdString(),
                              reportTimestamp(localTime(QDateTime::currentDateTime())),
                              programName().toStdString(),
                              plan,
                              everyFooting};
    return calculationReport(source, codeMethodAsked);
}

namespace {

// completeBaseName drops only the last suffix, so a file "/work/a.b.stl" gives "/work/a.b.pdf", in
// the same folder.
QString suggestedName(const QString& file, const QString& suffix) {
    if (file.isEmpty())
        return toQString(reportFileName(suffix.toStdString()));
    const QFileInfo info(file);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + suffix);
}

// Turns a write into a message: an empty QString means success. A non-empty message names only the
// file, not its folder.
QString writeBytes(const QByteArray& bytes, const QString& path) {
    // A document Qt could not make is not written as an empty file.
    const int error = bytes.isEmpty()
                          ? EIO
                          : writeFileAtomically(QFile::encodeName(path).toStdString(),
                                                std::string_view(bytes.constData(), bytes.size()));
    // An error code of 0 from writeFileAtomically is success.
    if (error == 0)
        return {};
    return toQString(cannotSaveMessage(QFileInfo(path).fileName().toStdString(), error, false));
}

} // namespace

QString suggestedPdfName(const QString& file) {
    return suggestedName(file, toQString(kPdfSuffix));
}

QString suggestedOdtName(const QString& file) {
    return suggestedName(file, toQString(kOdtSuffix));
}

QString writeReportPdf(const CalculationReport& report, const QString& path) {
    return writeBytes(reportPdf(report), path);
}

QString suggestedDocxName(const QString& file) {
    return suggestedName(file, toQString(kDocxSuffix));
}

QString writeReportOdt(const CalculationReport& report, const QString& path) {
    return writeBytes(reportOdt(report), path);
}

QString writeReportDocx(const CalculationReport& report, const QString& path) {
    return writeBytes(reportDocx(report), path);
}

// The match is case-insensitive, so "R.DOCX" is written as Word. Any other ending, or no extension
// at all, gives a PDF.
QString writeReportFile(const CalculationReport& report, const QString& path) {
    if (path.endsWith(QLatin1Char('.') + toQString(kOdtSuffix), Qt::CaseInsensitive))
        return writeReportOdt(report, path);
    if (path.endsWith(QLatin1Char('.') + toQString(kDocxSuffix), Qt::CaseInsensitive))
        return writeReportDocx(report, path);
    return writeReportPdf(report, path);
}

namespace {

// Writes to the path chosen (none: nothing) and says where, or what failed.
void exportTo(QWidget* parent, ProjectPrompts& prompts, const QString& path,
              const std::function<QString(const QString&)>& write) {
    // An empty path means the save dialog was cancelled, so nothing is written and nothing is
    // shown.
    if (path.isEmpty())
        return;
    const QString error = write(path);
    if (!error.isEmpty()) {
        prompts.showError(parent, error);
        return;
    }
    // On success, the notice shows the absolute path with the platform's own separators.
    prompts.showNotice(
        parent, toQString(reportExportedMessage(
                    QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdString())));
}

} // namespace

void exportReport(QWidget* parent, ProjectPrompts& prompts, const CalculationReport& report,
                  const QString& file) {
    // The lambda holds report by reference. This is sound because exportTo calls it before
    // returning.
    exportTo(parent, prompts, prompts.pdfToSave(parent, suggestedPdfName(file)),
             [&report](const QString& path) { return writeReportPdf(report, path); });
}

void exportEditableReport(QWidget* parent, ProjectPrompts& prompts, const CalculationReport& report,
                          const QString& file) {
    exportTo(parent, prompts, prompts.odtToSave(parent, suggestedOdtName(file)),
             [&report](const QString& path) { return writeReportOdt(report, path); });
}

void exportWordReport(QWidget* parent, ProjectPrompts& prompts, const CalculationReport& report,
                      const QString& file) {
    exportTo(parent, prompts, prompts.docxToSave(parent, suggestedDocxName(file)),
             [&report](const QString& path) { return writeReportDocx(report, path); });
}

void previewReport(QWidget* parent, const CalculationReport& report) {
    // ScreenResolution makes the printer count in screen pixels, matching the units the renderer
    // lays out in.
    QPrinter printer(QPrinter::ScreenResolution);
    prepare(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(toQString(kPrintPreviewTitle));
    // The preview may ask for pages more than once, and each request paints with a fresh
    // ReportRenderer. The captured report outlives the dialog because exec() blocks until the
    // dialog closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, parent,
                     [&report](QPrinter* target) { ReportRenderer(report).paint(*target); });
    preview.exec();
}

void printReport(QWidget* parent, const CalculationReport& report) {
    QPrinter printer(QPrinter::ScreenResolution);
    prepare(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(toQString(kPrintTitle));
    // The report is painted only when the dialog is accepted; cancelling prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        ReportRenderer(report).paint(printer);
}

} // namespace settlement::ui
