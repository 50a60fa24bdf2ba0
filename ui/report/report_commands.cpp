// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/report_commands.h"

#include "presentation/atomic_file.h"
#include "presentation/input_file.h"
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

#ifndef SETTLEMENT_VERSION
#error "SETTLEMENT_VERSION must be defined by the build"
#endif

namespace settlement::ui {

namespace {

// A printer that counts in screen pixels, like the PDF and the stress
// diagram, with the report's page layout.
void prepare(QPrinter& printer) {
    printer.setPageLayout(ReportRenderer::pageLayout());
    printer.setDocName(toQString(kReportTitle));
    printer.setCreator(programName());
}

} // namespace

QString programName() {
    return QStringLiteral("settlement %1").arg(QStringLiteral(SETTLEMENT_VERSION));
}

CalculationReport reportOf(const BoxTexts& boxes, const Transcript& run, const QString& file,
                           const ProjectInfo& project, const CodeMethodTexts& codeMethod) {
    ReportSource source;
    source.project = project;
    source.boxes = boxes;
    source.run = run;
    source.fileName = file.isEmpty() ? std::string() : QFileInfo(file).fileName().toStdString();
    source.createdAt =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    source.program = programName().toStdString();
    return calculationReport(source, {codeMethod, false});
}

namespace {

QString suggestedName(const QString& file, const QString& suffix) {
    if (file.isEmpty())
        return QStringLiteral("地基沉降量计算书.") + suffix;
    const QFileInfo info(file);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + suffix);
}

QString writeBytes(const QByteArray& bytes, const QString& path) {
    // A document Qt could not make is not written as an empty file.
    const int error = bytes.isEmpty()
                          ? EIO
                          : writeFileAtomically(QFile::encodeName(path).toStdString(),
                                                std::string_view(bytes.constData(), bytes.size()));
    if (error == 0)
        return {};
    return QStringLiteral("无法保存“%1”：%2")
        .arg(QFileInfo(path).fileName(), toQString(systemErrorInChinese(error)));
}

} // namespace

QString suggestedPdfName(const QString& file) {
    return suggestedName(file, QStringLiteral("pdf"));
}

QString suggestedOdtName(const QString& file) {
    return suggestedName(file, QStringLiteral("odt"));
}

QString writeReportPdf(const CalculationReport& report, const QString& path) {
    return writeBytes(reportPdf(report), path);
}

QString writeReportOdt(const CalculationReport& report, const QString& path) {
    return writeBytes(reportOdt(report), path);
}

QString writeReportFile(const CalculationReport& report, const QString& path) {
    if (path.endsWith(QStringLiteral(".odt"), Qt::CaseInsensitive))
        return writeReportOdt(report, path);
    return writeReportPdf(report, path);
}

void exportReport(QWidget* parent, ProjectPrompts& prompts, const CalculationReport& report,
                  const QString& file) {
    const QString path = prompts.pdfToSave(parent, suggestedPdfName(file));
    if (path.isEmpty())
        return;
    const QString error = writeReportPdf(report, path);
    if (!error.isEmpty()) {
        prompts.showError(parent, error);
        return;
    }
    prompts.showNotice(parent,
                       QStringLiteral("计算书已导出到：\n%1")
                           .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}

void exportEditableReport(QWidget* parent, ProjectPrompts& prompts, const CalculationReport& report,
                          const QString& file) {
    const QString path = prompts.odtToSave(parent, suggestedOdtName(file));
    if (path.isEmpty())
        return;
    const QString error = writeReportOdt(report, path);
    if (!error.isEmpty())
        prompts.showError(parent, error);
}

void previewReport(QWidget* parent, const CalculationReport& report) {
    QPrinter printer(QPrinter::ScreenResolution);
    prepare(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("打印预览"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, parent,
                     [&report](QPrinter* target) { ReportRenderer(report).paint(*target); });
    preview.exec();
}

void printReport(QWidget* parent, const CalculationReport& report) {
    QPrinter printer(QPrinter::ScreenResolution);
    prepare(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印"));
    if (dialog.exec() == QDialog::Accepted)
        ReportRenderer(report).paint(printer);
}

} // namespace settlement::ui
