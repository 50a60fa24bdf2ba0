// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report as a reader gets it: the PDF with no word over
// another, also with misread texts in the soil table, and the .docx and the
// .odt opened by LibreOffice (headless), turned into PDF and read back with
// poppler: every row of the results table, the total, the conclusion and the
// signature block in their text, on A4, the Chinese text in a CJK face and the
// table's header row on every page of the table. scripts/install-deps
// installs LibreOffice (libreoffice-writer-nogui) and poppler-utils; without
// them the test says so and skips.
#include "presentation/calculation/calculation.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"
#include "ui/common/fonts.h"
#include "ui/report/report_commands.h"
#include "ui/report/report_document.h"
#include "ui/report/report_renderer.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace settlement;
using namespace settlement::testing;

namespace {

struct Case {
    const char* name;
    BoxTexts boxes;
    CodeMethodTexts codeMethod;
};

ProjectInfo project() {
    ProjectInfo info;
    info.name = "滨江花园3号楼";
    info.number = "GC-2026-017";
    info.footing = "J-3 独立基础";
    info.calculatedBy = "张工";
    info.checkedBy = "李工";
    info.approvedBy = "王工";
    info.allowableSettlement = "20cm";
    info.layerNames = {"粉质黏土", "淤泥质黏土", "细砂", "黏土", "强风化泥岩"};
    return info;
}

std::vector<Case> cases() {
    std::vector<Case> all;
    CodeMethodTexts code;
    code.fak = "180";
    all.push_back({"worked", startupTexts(), code});
    BoxTexts heavy = startupTexts();
    heavy[boxIndex(kLoadBox)] = "2000";
    all.push_back({"heavy", heavy, {}});
    BoxTexts deep = startupTexts();
    deep[boxIndex(kBaseDepthBox)] = "1.0";
    deep[boxIndex(thicknessBox(5))] = "64.8";
    all.push_back({"deep", deep, {}});
    // Texts read otherwise, in the conditions and in the soil table.
    BoxTexts misread = startupTexts();
    misread[boxIndex(kLoadBox)] = "1,200";
    misread[boxIndex(voidRatioBox(1, 0))] = "1,19";
    misread[boxIndex(unitWeightBox(2))] = "6.4.0";
    misread[boxIndex(voidRatioBox(3, 400))] = "0.6 (试验值)";
    all.push_back({"misread", misread, {}});
    return all;
}

QString run(const QString& program, const QStringList& arguments, int timeout = 120000) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeout) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool have(const char* program) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

QString pageText(const QString& pdf, int page) {
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

int pageCount(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// The words of each page with their boxes (pdftotext -bbox).
QList<QList<std::pair<QString, QRectF>>> wordBoxes(const QString& pdf) {
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<QList<std::pair<QString, QRectF>>> pages;
    const QRegularExpression page(QStringLiteral("<page "));
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)"
        "</word>"));
    for (const QString& part : html.split(page).mid(1)) {
        QList<std::pair<QString, QRectF>> words;
        for (auto it = word.globalMatch(part); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            words.append({m.captured(5),
                          QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        pages.append(words);
    }
    return pages;
}

// A row of the results table as a line of the text: its figures in order,
// a marked one with ※ before it, the report's way without thousands
// separators.
QRegularExpression rowPattern(const RowTexts& row) {
    QStringList cells;
    for (const std::string& cell : row) {
        if (!cell.empty())
            cells << QStringLiteral("※?") +
                         QRegularExpression::escape(QString::fromStdString(cell).remove(','));
    }
    return QRegularExpression(QStringLiteral("(^|\\s)") + cells.join(QStringLiteral("\\s+")) +
                                  QStringLiteral("(\\s|$)"),
                              QRegularExpression::MultilineOption);
}

} // namespace

class EditableReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ui::installFontSubstitutions(); }

    // The figures of the editable copies: vector, their texts as outlines
    // (no face an office suite might lack), and a PNG of at least 300 dpi.
    void figuresAreVectorWithARasterFallback() {
        const Calculation run = calculate({startupTexts(), {}, project()});
        const ReportPictures pictures = ui::reportPictures(ui::reportOf(run, QString()));
        for (const ReportPicture* picture : {&pictures.diagram, &pictures.sketch}) {
            QVERIFY(QByteArray::fromStdString(picture->svg).startsWith("<?xml"));
            QVERIFY(picture->svg.find("<text") == std::string::npos);
            QImage png;
            QVERIFY(png.loadFromData(QByteArray::fromStdString(picture->png), "PNG"));
            QVERIFY(png.width() >= picture->widthMm / 25.4 * 300 - 1);
            QVERIFY(png.height() >= picture->heightMm / 25.4 * 300 - 1);
        }
    }

    // No word of any page of the PDF stands over another.
    void pdfWordsNeverOverlap() {
        if (!have("pdftotext"))
            QSKIP("pdftotext (poppler-utils) is not installed: run scripts/install-deps");
        QTemporaryDir folder;
        for (const Case& c : cases()) {
            const QString pdf = folder.filePath(QString::fromLatin1(c.name) + ".pdf");
            const Calculation run = calculate({c.boxes, c.codeMethod, project()});
            QCOMPARE(ui::writeReportFile(ui::reportOf(run, QString()), pdf), QString());
            const auto pages = wordBoxes(pdf);
            QVERIFY(!pages.isEmpty());
            QVERIFY(pages.front().size() > 100); // the words were read
            for (qsizetype p = 0; p < pages.size(); ++p) {
                const auto& words = pages[p];
                for (qsizetype i = 0; i < words.size(); ++i) {
                    for (qsizetype j = i + 1; j < words.size(); ++j) {
                        // A hair of a line's leading may touch; ink may not.
                        const QRectF a = words[i].second.adjusted(0.3, 0.8, -0.3, -0.8);
                        const QRectF b = words[j].second.adjusted(0.3, 0.8, -0.3, -0.8);
                        QVERIFY2(!a.intersects(b),
                                 qPrintable(QStringLiteral("%1, page %2: “%3” over “%4”")
                                                .arg(QString::fromLatin1(c.name))
                                                .arg(p + 1)
                                                .arg(words[i].first, words[j].first)));
                    }
                }
            }
        }
    }

    // The .docx and the .odt in LibreOffice.
    void editableCopiesOpenInLibreOffice() {
        if (!have("soffice"))
            QSKIP("LibreOffice (soffice) is not installed: scripts/install-deps installs "
                  "libreoffice-writer-nogui");
        if (!have("pdftotext") || !have("pdffonts") || !have("pdfinfo"))
            QSKIP("poppler-utils is not installed: run scripts/install-deps");
        QTemporaryDir folder;
        QStringList documents;
        for (const Case& c : cases()) {
            const Calculation run = calculate({c.boxes, c.codeMethod, project()});
            const CalculationReport report = ui::reportOf(run, QString());
            for (const char* suffix : {"docx", "odt"}) {
                const QString file = folder.filePath(QStringLiteral("%1-%2.%3")
                                                         .arg(QString::fromLatin1(c.name),
                                                              QString::fromLatin1(suffix),
                                                              QString::fromLatin1(suffix)));
                QCOMPARE(ui::writeReportFile(report, file), QString());
                documents << file;
            }
        }
        // One LibreOffice for all, with a profile of its own.
        const QString profile =
            QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("lo"));
        QProcess office;
        office.start(QStringLiteral("soffice"),
                     QStringList{profile, QStringLiteral("--headless"),
                                 QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                 QStringLiteral("--outdir"),
                                 folder.filePath(QStringLiteral("pdf"))} +
                         documents);
        QVERIFY(office.waitForFinished(300000));

        for (const Case& c : cases()) {
            const Calculation run = calculate({c.boxes, c.codeMethod, project()});
            for (const char* suffix : {"docx", "odt"}) {
                const QString name = QStringLiteral("%1-%2").arg(QString::fromLatin1(c.name),
                                                                 QString::fromLatin1(suffix));
                const QString pdf = folder.filePath(QStringLiteral("pdf/") + name + ".pdf");
                const int pages = pageCount(pdf);
                QVERIFY2(pages >= 2, qPrintable(name));
                const QString info = ::run(QStringLiteral("pdfinfo"), {pdf});
                QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(name));
                QVERIFY2(info.contains(QStringLiteral("滨江花园3号楼")), qPrintable(name));
                const QString fonts = ::run(QStringLiteral("pdffonts"), {pdf});
                QVERIFY2(fonts.contains(QRegularExpression(
                             QStringLiteral("WenQuanYi|UMing|UKai|CJK|SimSun|Song|AR ?PL"))),
                         qPrintable(name + ": " + fonts));
                QString all;
                for (int page = 1; page <= pages; ++page) {
                    const QString text = pageText(pdf, page);
                    all += text;
                    // The header row on every page of the table.
                    bool rowsHere = false;
                    for (std::size_t r = 1; r < run.rows.size(); ++r)
                        rowsHere = rowsHere || text.contains(rowPattern(run.rows[r]));
                    if (rowsHere)
                        QVERIFY2(text.contains(QStringLiteral("序号")) &&
                                     text.contains(QStringLiteral("e1i")) &&
                                     text.contains(QStringLiteral("Δsi")),
                                 qPrintable(QStringLiteral("%1, page %2").arg(name).arg(page)));
                }
                for (const RowTexts& row : run.rows)
                    QVERIFY2(all.contains(rowPattern(row)),
                             qPrintable(name + ": " + QString::fromStdString(row[0])));
                QVERIFY2(all.contains(QStringLiteral("总沉降量(cm)：") +
                                      QString::fromStdString(run.totalText)),
                         qPrintable(name));
                QVERIFY2(all.contains(QRegularExpression(QStringLiteral("[七八]、结论"))),
                         qPrintable(name));
                // The line may break between the figure and its unit.
                QVERIFY2(all.contains(
                             QRegularExpression(QStringLiteral("容许沉降量 \\[s\\] = 200\\s+mm"))),
                         qPrintable(name));
                for (const QString& part :
                     {QStringLiteral("签名"), QStringLiteral("计算"), QStringLiteral("校核"),
                      QStringLiteral("审核"), QStringLiteral("张工"), QStringLiteral("李工"),
                      QStringLiteral("王工")})
                    QVERIFY2(all.contains(part), qPrintable(name + ": " + part));
                // The page numbers of the footer's fields.
                QVERIFY2(all.contains(QRegularExpression(
                             QStringLiteral("第\\s*%1\\s*页\\s*共\\s*%1\\s*页").arg(pages))),
                         qPrintable(name));
                if (QString::fromLatin1(c.name) == QStringLiteral("misread"))
                    // (An office suite sets a space between Chinese and Latin letters.)
                    QVERIFY2(QString(all)
                                 .remove(QRegularExpression(QStringLiteral("\\s")))
                                 .contains(QStringLiteral("荷载F输入“1,200”，按1计算")),
                             qPrintable(name));
            }
        }
    }
};

QTEST_MAIN(EditableReportTest)
#include "editable_report_test.moc"
