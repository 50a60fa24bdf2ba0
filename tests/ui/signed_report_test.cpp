// SPDX-License-Identifier: GPL-3.0-or-later
// The report as a document one signs and hands in: its page breaks (the total
// on the page of the table's last rows, no heading at the foot of a page),
// the project information in the PDF's text, 工程信息… kept in the file, and
// the editable copy (.odt) with the table's texts in its content.xml.
#include "scripted_prompts.h"

#include "presentation/calculation/plan_calculation.h"
#include "presentation/files/input_file.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"
#include "ui/common/fonts.h"
#include "ui/forms/box_marks.h"
#include "ui/forms/input_window.h"
#include "ui/project/project_info_dialog.h"
#include "ui/qt_front_end.h"
#include "ui/report/report_commands.h"
#include "ui/report/report_renderer.h"
#include "ui/results/results_window.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace settlement;
using namespace settlement::testing;
using settlement::ui::QtFrontEnd;

namespace {

// The base at 1.0 m and a 64.8 m fifth layer; pageBreaks expects its table to end at sublayer 99.
BoxTexts ninetyNineSublayers() {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kBaseDepthBox)] = "1.0";
    boxes[boxIndex(thicknessBox(5))] = "64.8";
    return boxes;
}

// The load is raised to 2000, the case the data row calls marked; the table still ends at sublayer
// 27.
BoxTexts heavyLoad() {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kLoadBox)] = "2000";
    return boxes;
}

// A base depth of 25 gives no table rows, so pageBreaks passes an empty lastIndex for it.
BoxTexts baseBelowProfile() {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kBaseDepthBox)] = "25";
    return boxes;
}

// Fills every field the checks below look for. The allowable settlement is kept as the text "200",
// not as a number.
ProjectInfo someProject() {
    ProjectInfo project;
    project.name = "滨江花园3号楼";
    project.number = "GC-2026-017";
    project.footing = "J-3 独立基础";
    project.calculatedBy = "张工";
    project.checkedBy = "李工";
    project.approvedBy = "王工";
    project.allowableSettlement = "200";
    return project;
}

// Calculates with the default code method and the given project, and passes an empty file name to
// the report.
CalculationReport reportOf(const BoxTexts& boxes, const ProjectInfo& project = {}) {
    return ui::reportOf(calculate({boxes, {}, project}), QString());
}

// Linear scan: true only when some Heading block's text equals the given text exactly; other block
// kinds never match.
bool isHeading(const CalculationReport& report, const QString& text) {
    for (const ReportBlock& block : report.blocks) {
        if (block.kind == ReportBlock::Kind::Heading && QString::fromStdString(block.text) == text)
            return true;
    }
    return false;
}

// Returns the program's standard output as UTF-8, or an empty string when it does not finish
// within 30 s or exits non-zero. A broken tool then makes the contains checks fail instead of
// hanging the test.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Registers BoxTexts with the meta-type system so pageBreaks_data can use it as a QTest column.
Q_DECLARE_METATYPE(settlement::BoxTexts)

class SignedReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ui::installFontSubstitutions(); }

    // A plan's last section runs over a page: its verdict goes onto the page
    // of the signatures, not the signatures alone onto a page of their own.
    void planVerdictOnTheSignaturesPage() {
        // Reads the plan example from the examples folder; both the box texts and the plan must
        // load.
        const InputFileResult file =
            loadInputFile(std::string(SETTLEMENT_EXAMPLES_DIR) + "/plan-frame.json");
        QVERIFY(file.texts && file.plan);
        const PlanCalculation plan =
            calculatePlan(*file.texts, file.codeMethod, *file.plan, file.bearing);
        // The plan's calculation is passed to the report, so its sections run before the
        // signatures.
        const CalculationReport report = ui::reportOf(
            calculate({*file.texts, file.codeMethod, someProject()}), QString(), false, &plan);
        int pages = 0;
        QList<QStringList> texts;
        ui::reportPdf(report, &pages, &texts);
        // The signatures close the report, so "签名" must be on the last page.
        QVERIFY(texts.last().contains(QStringLiteral("签名")));
        // A verdict is a text that starts with the code method's label and cites table 5.3.4.
        const auto verdict = [](const QString& text) {
            return text.startsWith(QStringLiteral("规范法：")) &&
                   text.contains(QStringLiteral("表5.3.4"));
        };
        QVERIFY(std::any_of(texts.last().begin(), texts.last().end(), verdict));
    }

    void pageBreaks_data() {
        QTest::addColumn<BoxTexts>("boxes");
        QTest::addColumn<QString>("lastIndex");
        // lastIndex is the number of the table's last row, e.g. 27 for the worked example; empty
        // means no table rows are expected.
        QTest::newRow("the worked example, 27 sublayers") << startupTexts() << QStringLiteral("27");
        QTest::newRow("99 sublayers") << ninetyNineSublayers() << QStringLiteral("99");
        QTest::newRow("heavy load, marked") << heavyLoad() << QStringLiteral("27");
        QTest::newRow("base below the profile") << baseBelowProfile() << QString();
    }
    void pageBreaks() {
        QFETCH(BoxTexts, boxes);
        QFETCH(QString, lastIndex);
        const CalculationReport report = reportOf(boxes, someProject());
        int pages = 0;
        QList<QStringList> texts;
        ui::reportPdf(report, &pages, &texts);
        const Calculation headless = runHeadless(boxes);
        const QString total =
            QStringLiteral("总沉降量(cm)：") + QString::fromStdString(headless.totalText);
        for (int page = 0; page < pages; ++page) {
            const QStringList& onPage = texts[page];
            // The body's last text is never a heading.
            QVERIFY2(!isHeading(report, onPage.last()),
                     qPrintable(
                         QStringLiteral("page %1 ends with %2").arg(page + 1).arg(onPage.last())));
            // The total stands with the table's last two rows.
            if (!lastIndex.isEmpty() && onPage.contains(total)) {
                // The page with the total must also hold the last row's number, e.g. 27.
                QVERIFY2(onPage.contains(lastIndex),
                         qPrintable(QStringLiteral("page %1").arg(page + 1)));
                // It must also hold the row before, 27 − 1 = 26, so the total never stands with a
                // single row.
                QVERIFY(onPage.contains(QString::number(lastIndex.toInt() - 1)));
            }
        }
        // Without table rows the report must say that no settlement was calculated.
        if (lastIndex.isEmpty()) {
            // Joins every page's texts with newlines, so the checks below search the whole report
            // at once.
            const QString all = [&texts] {
                QStringList joined;
                for (const QStringList& page : texts)
                    joined += page;
                return joined.join(QLatin1Char('\n'));
            }();
            // No pressure line of zero may appear when nothing was calculated.
            QVERIFY(!all.contains(QStringLiteral("p = 0.00")));
            QVERIFY(all.contains(QStringLiteral("本次计算未算出沉降量")));
        }
        // The conclusion and the signature block are on the last page, with
        // something of the section before them.
        QVERIFY(texts.last().contains(QStringLiteral("签名")));
        QVERIFY(texts.last().contains(QStringLiteral("张工")));
        const QStringList& last = texts.last();
        // The conclusion heading is found by its ending, "、结论", whatever its section number.
        const auto conclusion = std::find_if(last.begin(), last.end(), [](const QString& text) {
            return text.endsWith(QStringLiteral("、结论"));
        });
        QVERIFY(conclusion != last.end());
        // More than four texts must come before the conclusion on the last page, so it is not
        // alone with the signatures.
        QVERIFY2(conclusion - last.begin() > 4, "the conclusion stands alone on its page");
    }

    // What a checker reads off the PDF: project, footing, basis and [s] on the
    // first page, the conclusion and the names to sign on the last.
    void projectInformationInThePdf() {
        // The check needs pdftotext to read the PDF's text layer; it is skipped, not failed, when
        // the tool is absent.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        // writeReportFile returns an empty string on success and an error text otherwise.
        QCOMPARE(ui::writeReportFile(reportOf(startupTexts(), someProject()), pdf), QString());
        // "-l 1" stops after the first page and "-" sends the text to standard output.
        const QString first =
            run(QStringLiteral("pdftotext"),
                {QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
        // The project, number, footing and the default basis must all be on the first page.
        for (const QString& part :
             {QStringLiteral("滨江花园3号楼"), QStringLiteral("GC-2026-017"),
              QStringLiteral("J-3 独立基础"), QStringLiteral("GB 50007-2011")})
            QVERIFY2(first.contains(part), qPrintable(part));
        const QString all = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(all.contains(QStringLiteral("满足要求")));
        QVERIFY(all.contains(QStringLiteral("李工")));
        QVERIFY(all.contains(QStringLiteral("王工")));
    }

    // The editable copy: a ZIP whose content.xml holds the table's texts.
    void editableCopyIsAnOpenDocument() {
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip is not installed");
        QTemporaryDir folder;
        // The extension is in capitals, yet the file written must still be a ZIP, as the first two
        // bytes show.
        const QString odt = folder.filePath(QStringLiteral("report.ODT"));
        QCOMPARE(ui::writeReportFile(reportOf(heavyLoad(), someProject()), odt), QString());
        QFile file(odt);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // "PK" is the signature at the start of every ZIP archive.
        QVERIFY(file.read(2) == "PK");
        const QString mime =
            run(QStringLiteral("unzip"), {QStringLiteral("-p"), odt, QStringLiteral("mimetype")});
        // The mimetype entry must read the OpenDocument text type exactly, with nothing around it.
        QCOMPARE(mime, QStringLiteral("application/vnd.oasis.opendocument.text"));
        const QString content = run(QStringLiteral("unzip"),
                                    {QStringLiteral("-p"), odt, QStringLiteral("content.xml")});
        QVERIFY(content.contains(QStringLiteral("<table:table")));
        // Each cell of the headless run appears in content.xml once its thousands separators are
        // removed.
        for (const RowTexts& row : runHeadless(heavyLoad()).rows) {
            for (const std::string& cell : row)
                QVERIFY2(content.contains(QString::fromStdString(cell).remove(QLatin1Char(','))),
                         cell.c_str());
        }
        // "※0.000" is a marked figure from the heavy load; the project name and section headings
        // must be there too.
        for (const QString& part : {QStringLiteral("滨江花园3号楼"), QStringLiteral("结论"),
                                    QStringLiteral("※0.000"), QStringLiteral("三、计算结果")})
            QVERIFY2(content.contains(part), qPrintable(part));
        // The diagram as a picture.
        const QString listing = run(QStringLiteral("unzip"), {QStringLiteral("-l"), odt});
        // The diagram is stored as a file under Pictures/ in the archive.
        QVERIFY(listing.contains(QStringLiteral("Pictures/")));
    }

    // 文件 → 工程信息…: kept with the boxes in the file, a change is unsaved
    // until saved, and the report carries it; 导出计算书(可编辑, .odt)….
    void projectInformationIsKeptInTheFile() {
        QTemporaryDir folder;
        auto script = std::make_shared<PromptScript>();
        QtFrontEnd frontEnd(std::make_unique<ScriptedPrompts>(script));
        frontEnd.start();
        QCOMPARE(frontEnd.inputWindow()->projectInfoAction()->text(),
                 QStringLiteral("工程信息(&I)…"));
        // A dialog opened on an empty ProjectInfo shows the default basis in box 6, yet info()
        // stays empty because the usual basis is not written.
        ui::ProjectInfoDialog dialog(ProjectInfo{});
        QCOMPARE(dialog.box(6)->text(), QString::fromStdString(std::string(kDefaultBasis)));
        QVERIFY(dialog.info().empty()); // the usual basis is not written
        dialog.box(0)->setText(QStringLiteral("滨江花园3号楼"));
        // [s] is marked as the boxes are when its text is read otherwise; a
        // unit after the number is read as meant.
        dialog.box(7)->setText(QStringLiteral("20m"));
        QCOMPARE(dialog.box(7)->palette().color(QPalette::Base), ui::kMarkedBoxColour);
        QCOMPARE(dialog.box(7)->toolTip(), QStringLiteral("读作 20 mm"));
        dialog.box(7)->setText(QStringLiteral("20cm"));
        // "20cm" is read as meant, so the mark is cleared.
        QVERIFY(dialog.box(7)->palette().color(QPalette::Base) != ui::kMarkedBoxColour);
        dialog.box(7)->setText(QStringLiteral("200"));
        dialog.layerNameBox(0)->setText(QStringLiteral("粉质黏土"));
        // Setting the info makes the project modified until it is saved.
        frontEnd.project().setInfo(dialog.info());
        QVERIFY(frontEnd.project().isModified());

        const QString path = folder.filePath(QStringLiteral("J3.settlement"));
        script->filesToSave << path;
        QVERIFY(frontEnd.project().saveAs());
        QVERIFY(!frontEnd.project().isModified());
        // The path is encoded for the file system before it is read back.
        const InputFileResult saved = loadInputFile(QFile::encodeName(path).toStdString());
        QVERIFY(saved.boxes.has_value());
        QCOMPARE(QString::fromStdString(saved.project.name), QStringLiteral("滨江花园3号楼"));
        QCOMPARE(QString::fromStdString(saved.project.allowableSettlement), QStringLiteral("200"));
        QCOMPARE(QString::fromStdString(saved.project.layerNames[0]), QStringLiteral("粉质黏土"));
        // Only the first layer was named, so the second layer's name stays empty.
        QVERIFY(saved.project.layerNames[1].empty());

        // A new calculation clears the project information; opening the saved file brings it back.
        frontEnd.project().newCalculation();
        QVERIFY(frontEnd.project().info().empty());
        QVERIFY(frontEnd.project().open(path, nullptr));
        QCOMPARE(QString::fromStdString(frontEnd.project().info().name),
                 QStringLiteral("滨江花园3号楼"));

        frontEnd.inputWindow()->computeButton()->click();
        const std::optional<CalculationReport> report = frontEnd.lastReport();
        QVERIFY(report.has_value());
        // The report's plain text puts each field's label and value on one line, separated by a
        // tab.
        QVERIFY(QString::fromStdString(report->plainText())
                    .contains(QStringLiteral("工程名称\t滨江花园3号楼")));
        // The soil's name beside its layer.
        QVERIFY(QString::fromStdString(report->plainText())
                    .contains(QStringLiteral("\n第一层 粉质黏土\t3.2\t18\t")));

        const QString odt = folder.filePath(QStringLiteral("J3-editable.odt"));
        script->odtsToSave << odt;
        frontEnd.resultsWindow()->exportEditableReportAction()->trigger();
        // The name offered follows the saved calculation J3.settlement, with the extension .odt.
        QCOMPARE(script->odtSuggestions, QStringList{folder.filePath(QStringLiteral("J3.odt"))});
        QVERIFY(script->errors.isEmpty());
        QFile written(odt);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(2) == "PK");

        // 导出计算书(Word, .docx)…, beside it, saying where it wrote as the
        // PDF's command does.
        ui::ResultsWindow* results = frontEnd.resultsWindow();
        QCOMPARE(results->exportWordReportAction()->text(),
                 QStringLiteral("导出计算书(Word, .docx)(&W)…"));
        const QString docx = folder.filePath(QStringLiteral("J3-word.docx"));
        script->docxsToSave << docx;
        results->exportWordReportAction()->trigger();
        QCOMPARE(script->docxSuggestions, QStringList{folder.filePath(QStringLiteral("J3.docx"))});
        QVERIFY(script->errors.isEmpty());
        // Two notices: one from the .odt export above and one from this .docx export, the last
        // naming the Word file.
        QCOMPARE(script->notices.size(), 2);
        QVERIFY(script->notices.last().contains(QStringLiteral("J3-word.docx")));
        QFile word(docx);
        QVERIFY(word.open(QIODevice::ReadOnly));
        QVERIFY(word.read(2) == "PK");
    }
};

QTEST_MAIN(SignedReportTest)
#include "signed_report_test.moc"
