// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report on A4 pages: page count and size, the header and
// footer of every page, the result table's header repeated on each page it
// runs onto, every row on some page, the same pages on a printer, and the
// export from the results window's menu.
#include "scripted_prompts.h"

#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"
#include "ui/common/fonts.h"
#include "ui/forms/input_window.h"
#include "ui/qt_front_end.h"
#include "ui/report/report_commands.h"
#include "ui/report/report_renderer.h"
#include "ui/results/results_window.h"

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace settlement;
using namespace settlement::testing;
using settlement::ui::QtFrontEnd;
using settlement::ui::ReportRenderer;

namespace {

CalculationReport reportOf(const BoxTexts& boxes) {
    return ui::reportOf(calculate(boxes), QStringLiteral("/tmp/条基A.settlement"));
}

// The worked example with the base at 1.0 m and a 64.8 m fifth layer: 99
// sublayers, the longest table there is.
BoxTexts ninetyNineSublayers() {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kBaseDepthBox)] = "1.0";
    boxes[boxIndex(thicknessBox(5))] = "64.8";
    return boxes;
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ui::installFontSubstitutions(); }

    void pages_data() {
        QTest::addColumn<bool>("longest");
        QTest::addColumn<int>("rows");
        QTest::newRow("the worked example, 27 sublayers") << false << 28;
        QTest::newRow("99 sublayers") << true << 100;
    }
    void pages() {
        QFETCH(bool, longest);
        QFETCH(int, rows);
        const BoxTexts boxes = longest ? ninetyNineSublayers() : startupTexts();
        const CalculationReport report = reportOf(boxes);
        int pages = 0;
        QList<QStringList> texts;
        const QByteArray pdf = ui::reportPdf(report, &pages, &texts);
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(texts.size(), pages);
        QVERIFY(pages >= 2);
        if (longest)
            QVERIFY(pages > 2);
        // A4 portrait, 595 x 842 points.
        QVERIFY(pdf.contains("/MediaBox [0 0 595"));
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), pages);

        const Calculation run = runHeadless(boxes);
        QCOMPARE(int(run.rows.size()), rows);
        QStringList all;
        for (int page = 0; page < pages; ++page) {
            const QStringList& onPage = texts[page];
            // Header and footer on every page.
            QVERIFY(!onPage.filter(QRegularExpression(QStringLiteral("^地基最终沉降量计算书    ")))
                         .isEmpty());
            QVERIFY(onPage.contains(QStringLiteral("第 %1 页 共 %2 页").arg(page + 1).arg(pages)));
            QVERIFY(onPage.contains(QStringLiteral("settlement 1.0.0")));
            all += onPage;
        }
        QVERIFY(all.join(QLatin1Char('\n')).contains(QStringLiteral("条基A.settlement")));
        // Every cell of every row of the results window (a suspect figure
        // with its mark), and the total.
        const QString joined = all.join(QLatin1Char('\n'));
        const QString mark = QString::fromStdString(std::string(kSuspectMark));
        // (The report writes no thousands separators.)
        for (const RowTexts& row : run.rows) {
            for (const std::string& cell : row) {
                const QString figure = QString::fromStdString(cell).remove(QLatin1Char(','));
                QVERIFY2(all.contains(figure) || all.contains(mark + figure), cell.c_str());
            }
        }
        QVERIFY(joined.contains(QStringLiteral("总沉降量(cm)：") +
                                QString::fromStdString(run.totalText)));
        // The header of the results table on every page the table is on.
        for (int page = 0; page < pages; ++page) {
            const bool holdsRows = texts[page].contains(QStringLiteral("0.80"));
            if (holdsRows)
                QVERIFY2(texts[page].contains(QStringLiteral("分层沉降量\nΔsi (cm)")),
                         qPrintable(QStringLiteral("page %1").arg(page + 1)));
        }
        QVERIFY(joined.contains(QStringLiteral("[应力分布图]")));
        QVERIFY(joined.contains(QStringLiteral("六、参考")));
    }

    // Paper: the same renderer on a printer gives the same pages.
    void printerGetsTheSamePages() {
        const CalculationReport report = reportOf(startupTexts());
        int pdfPages = 0;
        ui::reportPdf(report, &pdfPages);
        QTemporaryDir folder;
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        printer.setPageLayout(ReportRenderer::pageLayout());
        ReportRenderer renderer(report);
        QCOMPARE(renderer.paint(printer), pdfPages);
        QCOMPARE(renderer.pageTexts().size(), pdfPages);
        QVERIFY(QFile(folder.filePath(QStringLiteral("printed.pdf"))).size() > 1000);
    }

    // 文件 → 导出计算书(PDF)…: the name offered follows the calculation file.
    void exportFromTheResultsWindow() {
        QTemporaryDir folder;
        auto script = std::make_shared<PromptScript>();
        QtFrontEnd frontEnd(std::make_unique<ScriptedPrompts>(script));
        frontEnd.start();
        script->filesToSave << folder.filePath(QStringLiteral("条基A.settlement"));
        QVERIFY(frontEnd.project().saveAs());
        frontEnd.inputWindow()->computeButton()->click();
        ui::ResultsWindow* results = frontEnd.resultsWindow();
        QCOMPARE(results->exportReportAction()->text(), QStringLiteral("导出计算书(PDF)(&E)…"));
        QCOMPARE(results->printReportAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        script->pdfsToSave << pdf;
        results->exportReportAction()->trigger();
        QCOMPARE(script->pdfSuggestions, QStringList{folder.filePath(QStringLiteral("条基A.pdf"))});
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("%PDF-"));
        QVERIFY(script->errors.isEmpty());
        QVERIFY(frontEnd.lastReport().has_value());
        QCOMPARE(QString::fromStdString(frontEnd.lastReport()->fileName),
                 QStringLiteral("条基A.settlement"));
    }

    // Saved from the results window after Compute: the report names the file
    // as it is called now, and its table holds the rows the window showed.
    void aCalculationSavedAfterComputeIsNamedInItsReport() {
        QTemporaryDir folder;
        auto script = std::make_shared<PromptScript>();
        QtFrontEnd frontEnd(std::make_unique<ScriptedPrompts>(script));
        frontEnd.start();
        frontEnd.inputWindow()->computeButton()->click();
        QCOMPARE(QString::fromStdString(frontEnd.lastReport()->fileName),
                 QString::fromStdString(std::string(kUnsavedName)));
        script->filesToSave << folder.filePath(QStringLiteral("条基B.settlement"));
        frontEnd.resultsWindow()->saveAsAction()->trigger();
        const std::optional<CalculationReport> report = frontEnd.lastReport();
        QCOMPARE(QString::fromStdString(report->fileName), QStringLiteral("条基B.settlement"));

        std::vector<std::vector<std::string>> shown;
        for (const RowTexts& row : runHeadless(startupTexts()).rows)
            shown.emplace_back(row.begin(), row.end());
        const auto results =
            std::find_if(report->blocks.begin(), report->blocks.end(), [](const ReportBlock& b) {
                return b.kind == ReportBlock::Kind::Table &&
                       b.table.header.size() == kResultTableColumns.size();
            });
        QVERIFY(results != report->blocks.end());
        QVERIFY(results->table.rows == shown);
    }

    void anUnwritableFileIsNamed() {
        auto script = std::make_shared<PromptScript>();
        QtFrontEnd frontEnd(std::make_unique<ScriptedPrompts>(script));
        frontEnd.start();
        frontEnd.inputWindow()->computeButton()->click();
        script->pdfsToSave << QStringLiteral("/nonexistent/folder/report.pdf");
        frontEnd.resultsWindow()->exportReportAction()->trigger();
        QCOMPARE(script->pdfSuggestions, QStringList{QStringLiteral("地基沉降量计算书.pdf")});
        QCOMPARE(script->errors,
                 QStringList{QStringLiteral("无法保存“report.pdf”：文件或文件夹不存在。")});
    }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
