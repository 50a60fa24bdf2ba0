// SPDX-License-Identifier: GPL-3.0-or-later
// The s–t curve of 沉降与时间 in the report of examples/consolidation.json:
// drawn on the PDF's page above its caption, with its axes' titles among the
// page's words, and in the .docx and the .odt a figure of its own (its SVG
// and PNG in the archive, named by its caption in the document).
#include "presentation/files/input_file.h"
#include "presentation/report/consolidation_report.h"
#include "ui/common/fonts.h"
#include "ui/report/report_commands.h"
#include "ui/report/report_document.h"
#include "ui/report/report_renderer.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace settlement;

namespace {

// Loads the example input and runs the calculation on it. When the file yields no boxes, an empty
// report comes back. The PDF test rejects that through its check of report.consolidation.
CalculationReport exampleReport() {
    const InputFileResult file =
        loadInputFile(std::string(SETTLEMENT_EXAMPLES_DIR) + "/consolidation.json");
    if (!file.boxes)
        return {};
    return ui::reportOf(calculate({*file.boxes, file.codeMethod, file.project, file.consolidation}),
                        QString());
}

// Gives the program's standard output read as UTF-8. A run that does not finish within 60 seconds
// or ends with a nonzero exit code yields an empty string, so the later contains checks fail
// rather than the test waiting forever.
QString output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// True when the program is found on the PATH. The tests skip their external-tool half when it is
// not.
bool have(const char* program) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

// Built from the view's data and size, because a string view need not end in a null character.
const QString kCaption = QString::fromUtf8(
    kSettlementTimeCurveCaption.data(), static_cast<qsizetype>(kSettlementTimeCurveCaption.size()));

class TimeCurveReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Font substitutions are installed once, before any test lays out a report.
    void initTestCase() { ui::installFontSubstitutions(); }

    // On the PDF's page: the curve, then its caption; its axes' titles and
    // its legend are words of that page.
    void pdfDrawsTheCurveAboveItsCaption() {
        const CalculationReport report = exampleReport();
        QVERIFY(report.consolidation);
        QList<QStringList> texts;
        int pages = 0;
        const QByteArray pdf = ui::reportPdf(report, &pages, &texts);
        QVERIFY(pages > 0);
        qsizetype page = -1;
        // Finds the first page whose word list holds the caption in square brackets. The loop
        // stops there because page is no longer negative.
        for (qsizetype p = 0; p < texts.size() && page < 0; ++p) {
            const qsizetype at = texts[p].indexOf(QLatin1Char('[') + kCaption + QLatin1Char(']'));
            if (at >= 0) {
                page = p;
                // The entry right after the bracketed caption must be the numbered caption line,
                // "图2 " and the caption, so the figure's entry stands before its caption on that
                // page.
                QVERIFY(at + 1 < texts[p].size());
                QVERIFY2(texts[p][at + 1].startsWith(QStringLiteral("图2 ") + kCaption),
                         qPrintable(texts[p][at + 1]));
            }
        }
        QVERIFY(page >= 0);
        if (!have("pdftotext"))
            QSKIP("pdftotext (poppler-utils) is not installed: run scripts/install-deps");
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("report.pdf"));
        // writeReportFile gives an empty string on success, so the compare prints any message it
        // returns.
        QCOMPARE(ui::writeReportFile(report, file), QString());
        // pdftotext counts pages from 1, so the zero-based page p is page p + 1. The trailing "-"
        // sends the text to standard output.
        const QString words =
            output(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                    QString::number(page + 1), file, QStringLiteral("-")});
        for (const QString& word : {QStringLiteral("t (a)"), QStringLiteral("s (mm)"),
                                    QStringLiteral("分层总和法"), QStringLiteral("规范法")})
            QVERIFY2(words.contains(word), qPrintable(word));
    }

    // The figure's SVG and PNG in each archive, the document naming it by its
    // caption and carrying the caption's paragraph.
    void editableCopiesCarryTheCurveAsAFigure() {
        const CalculationReport report = exampleReport();
        const ReportPictures pictures = ui::reportPictures(report);
        QVERIFY(QByteArray::fromStdString(pictures.settlementTime.svg).startsWith("<?xml"));
        QImage png;
        QVERIFY(png.loadFromData(QByteArray::fromStdString(pictures.settlementTime.png), "PNG"));
        // At 300 dots per inch, a figure widthMm wide needs widthMm / 25.4 × 300 pixels. For
        // example, 160 mm gives about 1889.8 px, and the one pixel of slack allows for rounding
        // down.
        QVERIFY(png.width() >= pictures.settlementTime.widthMm / 25.4 * 300 - 1);
        if (!have("unzip"))
            QSKIP("unzip is not installed");
        // For each archive format, the member that holds the document's text and the figure's
        // member path without its extension; that path is checked with .svg and with .png.
        const struct {
            const char* suffix;
            const char* document;
            const char* figure;
        } formats[] = {
            {"docx", "word/document.xml", "word/media/settlement-time"},
            {"odt", "content.xml", "Pictures/settlement-time"},
        };
        QTemporaryDir folder;
        for (const auto& format : formats) {
            const QString file =
                folder.filePath(QStringLiteral("report.") + QString::fromLatin1(format.suffix));
            QCOMPARE(ui::writeReportFile(report, file), QString());
            // unzip -l lists the archive's members, so the figure files are found by name in the
            // listing.
            const QString listing = output(QStringLiteral("unzip"), {QStringLiteral("-l"), file});
            for (const char* kind : {".svg", ".png"})
                QVERIFY2(listing.contains(QString::fromLatin1(format.figure) +
                                          QString::fromLatin1(kind)),
                         format.suffix);
            // unzip -p writes the single member to standard output, giving the document's XML to
            // search.
            const QString document =
                output(QStringLiteral("unzip"),
                       {QStringLiteral("-p"), file, QString::fromLatin1(format.document)});
            // The caption between double quotes is the form it takes as an attribute value naming
            // the figure. The next check looks for the numbered caption paragraph.
            QVERIFY2(document.contains(QStringLiteral("\"") + kCaption + QStringLiteral("\"")),
                     format.suffix);
            QVERIFY2(document.contains(QStringLiteral("图2 ") + kCaption), format.suffix);
        }
    }
};

} // namespace

QTEST_MAIN(TimeCurveReportTest)
#include "time_curve_report_test.moc"
