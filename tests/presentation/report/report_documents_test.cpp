// SPDX-License-Identifier: GPL-3.0-or-later
// The editable copies' writers without a window: the symbols' subscripts,
// the PDF's document information, and the archives as their formats ask
// (an OpenDocument's media type first and uncompressed). LibreOffice opens
// them in tests/ui/editable_report_test.cpp.
#include "presentation/calculation/calculation.h"
#include "presentation/files/input_file.h"
#include "presentation/report/documents/office_text.h"
#include "presentation/report/documents/report_docx.h"
#include "presentation/report/documents/report_odt.h"
#include "presentation/report/pdf_document_info.h"
#include "presentation/report/plan_report.h"
#include "presentation/tables/plan_table.h"
#include "presentation/texts/startup_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace settlement {
namespace {

// Flattens the pieces into one string and wraps each subscript piece in _{…}. A single string
// comparison then checks both the text and which parts are lowered.
std::string joined(const std::vector<office::TextPiece>& pieces) {
    std::string text;
    for (const office::TextPiece& piece : pieces)
        text += piece.subscript ? "_{" + piece.text + "}" : piece.text;
    return text;
}

// Each case shows where a symbol ends and its subscript begins: "p2i" splits into p plus the
// subscript 2i, and "Δpi" keeps Δp with the subscript i. Trailing letters inside an ordinary word,
// and the digits of a decimal number, stay on the line.
TEST(ReportDocuments, SymbolsOfTheHeadersGetTheirSubscripts) {
    EXPECT_EQ(joined(office::withSubscripts("σc (kPa)")), "σ_{c} (kPa)");
    EXPECT_EQ(joined(office::withSubscripts("4αc")), "4α_{c}");
    EXPECT_EQ(joined(office::withSubscripts("p2i = p1i + Δpi")), "p_{2i} = p_{1i} + Δp_{i}");
    EXPECT_EQ(joined(office::withSubscripts("e1i")), "e_{1i}");
    // Not inside a word, not a figure.
    EXPECT_EQ(joined(office::withSubscripts("hint 1.19")), "hint 1.19");
    // Empty input comes back empty rather than as a stray subscript marker.
    EXPECT_EQ(joined(office::withSubscripts("")), "");
}

TEST(ReportDocuments, ArchivesAreWhatTheirFormatsAsk) {
    // The startup texts alone give a run with no plan and no code method inputs.
    const Calculation run = calculate({startupTexts()});
    const CalculationReport report = calculationReport({run, "", "2026-12-12 09:30", "settlement"});
    ReportPictures pictures;
    pictures.diagram = {"<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "", 170, 130};
    const std::string odt = reportOdt(report, pictures);
    // A ZIP whose first entry, stored, is "mimetype" with the media type.
    ASSERT_GT(odt.size(), 100u);
    EXPECT_EQ(odt.substr(0, 2), "PK");
    EXPECT_EQ(odt.substr(8, 2), std::string("\0\0", 2)); // stored, not deflated
    EXPECT_EQ(odt.substr(30, 8), "mimetype");
    EXPECT_EQ(odt.substr(38, 39), "application/vnd.oasis.opendocument.text");
    // The docx is a ZIP whose first entry is the 19-byte "[Content_Types].xml" name, found at the
    // same offset 30.
    const std::string docx = reportDocx(report, pictures);
    EXPECT_EQ(docx.substr(0, 2), "PK");
    EXPECT_EQ(docx.substr(30, 19), "[Content_Types].xml");
    // The same report gives the same bytes.
    EXPECT_EQ(reportDocx(report, pictures), docx);
}

// The report of examples/plan-frame.json: six footings, their pairs.
struct FrameReport {
    // The members are filled in this order, because each one is built from the ones above it.
    InputFileResult file;
    Calculation run;
    PlanCalculation plan;
    CalculationReport report;
};

// The report keeps the address of plan, so the bundle lives on the heap. Returning the unique_ptr
// then moves only the pointer, and that address stays valid for as long as the caller holds it.
std::unique_ptr<FrameReport> frameReport() {
    std::ifstream in(std::string(SETTLEMENT_EXAMPLES_DIR) + "/plan-frame.json");
    std::stringstream text;
    text << in.rdbuf();
    auto f = std::make_unique<FrameReport>();
    // Reads the whole example file as text through rdbuf before parsing it.
    f->file = readInputFile(text.str());
    f->run = calculate({*f->file.boxes, f->file.codeMethod});
    f->plan = calculatePlan(*f->file.boxes, f->file.codeMethod, *f->file.plan);
    // Passing &f->plan is what makes the report carry section 九 for the six footings.
    f->report = calculationReport({f->run, "", "2026-12-12 09:30", "settlement", &f->plan});
    return f;
}

// Escapes only <, > and &, so a text searched for is in the form it takes between tags. Quotes are
// left as they are, since the searched texts are matched as element content only.
std::string escapedXml(std::string_view text) {
    std::string xml;
    for (const char c : text) {
        switch (c) {
        case '<':
            xml += "&lt;";
            break;
        case '>':
            xml += "&gt;";
            break;
        case '&':
            xml += "&amp;";
            break;
        default:
            xml += c;
        }
    }
    return xml;
}

TEST(ReportDocuments, WordKeepsEveryTwoTablesApartWithAParagraph) {
    const auto f = frameReport();
    const std::string xml = reportDocxDocument(f->report, {});
    // The footings' table and the pairs' stand one after the other in 九.
    const auto pairs = xml.find(">" + escapedXml(pairTableHeader().front()) + "<");
    ASSERT_NE(pairs, std::string::npos);
    // Walks backwards from that cell: first to the opening of the pairs' table, then to the end of
    // the table before it, then to that table's own opening.
    const auto pairsTable = xml.rfind("<w:tbl>", pairs);
    const auto footingsEnd = xml.rfind("</w:tbl>", pairsTable);
    const auto footingsTable = xml.rfind("<w:tbl>", footingsEnd);
    ASSERT_NE(footingsTable, std::string::npos);
    // The earlier table holds the cell A1, which identifies it as the footings' table.
    EXPECT_NE(xml.substr(footingsTable, footingsEnd - footingsTable).find(">A1<"),
              std::string::npos);
    // The 16 characters after the footings' table must open a paragraph: "</w:tbl>" (8), then
    // "<w:p>" (5), then "<w:" (3).
    EXPECT_EQ(xml.substr(footingsEnd, 16), "</w:tbl><w:p><w:");
    // Every table end in the document is checked, not only the one in 九. The 15 characters
    // "</w:tbl><w:tbl>" would mean two tables touch, and the failing offset is streamed into the
    // message.
    for (auto end = xml.find("</w:tbl>"); end != std::string::npos;
         end = xml.find("</w:tbl>", end + 1))
        EXPECT_NE(xml.substr(end, 15), "</w:tbl><w:tbl>") << end;
}

TEST(ReportDocuments, TheVerdictAboveTheSignaturesIsKeptWithThem) {
    const auto f = frameReport();
    const std::string odt = reportOdtContent(f->report, {});
    const std::string docx = reportDocxDocument(f->report, {});
    // The verdict lines are the plan's check lines that close section 九.
    const std::vector<std::string> verdict = checkLines(f->plan);
    ASSERT_FALSE(verdict.empty());
    struct Case {
        std::string text;
        bool kept;
    };
    // 九's closing lines go with the signatures; its opening line does not,
    // or the whole section, longer than a page, would.
    const std::vector<Case> cases{
        {verdict.front(), true},
        {verdict.back(), true},
        {"各基础埋深相同，土层与规范法参数同一、二。", false},
    };
    // In the ODT, a paragraph kept with the next one carries the BodyKept style, and this text is
    // the expected opening of such a paragraph.
    const std::string kept = "<text:p text:style-name=\"BodyKept\">";
    for (const Case& c : cases) {
        const std::string text = escapedXml(c.text);
        // rfind takes the last occurrence of each text, the one in 九 just above the signatures.
        const auto inOdt = odt.rfind(text);
        ASSERT_NE(inOdt, std::string::npos) << c.text;
        // Steps back to the start of the enclosing paragraph; compare then checks whether its
        // style attribute follows directly.
        const auto opened = odt.rfind("<text:p ", inOdt);
        EXPECT_EQ(odt.compare(opened, kept.size(), kept) == 0, c.kept) << c.text;
        const auto inDocx = docx.rfind(text);
        ASSERT_NE(inDocx, std::string::npos) << c.text;
        // In the docx, keepNext must appear within the first 40 characters after the paragraph
        // opens, that is, among its leading properties.
        const std::string properties = docx.substr(docx.rfind("<w:p>", inDocx), 40);
        EXPECT_EQ(properties.find("<w:keepNext/>") != std::string::npos, c.kept) << c.text;
    }
}

TEST(ReportDocuments, PdfInformationIsAppendedAsAnIncrementalUpdate) {
    // A minimal classic PDF. "%PDF-1.4\n" is 9 bytes, so object 1 starts at offset 9, and 9 + 8 +
    // 21 + 7 puts the xref at 45, the value startxref gives.
    const std::string pdf = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\nxref\n0 2\n"
                            "0000000000 65535 f \n0000000009 00000 n \ntrailer\n<< /Size 2 "
                            "/Root 1 0 R >>\nstartxref\n45\n%%EOF\n";
    const std::string updated = withDocumentInfo(pdf, {"标题", "张三", "工程", "settlement"});
    // An incremental update only appends, so the original bytes stay as the prefix.
    EXPECT_EQ(updated.substr(0, pdf.size()), pdf);
    // 张三 in UTF-16BE with its byte order mark.
    EXPECT_NE(updated.find("/Author <FEFF5F204E09>"), std::string::npos) << updated;
    // The new trailer points /Info at the added object 2, and /Prev at the old xref offset 45.
    EXPECT_NE(updated.find("/Info 2 0 R /Prev 45"), std::string::npos);
    // Adding object 2 raises /Size from 2 to 3.
    EXPECT_NE(updated.find("/Size 3 /Root 1 0 R"), std::string::npos);
    const auto object = updated.find("2 0 obj");
    char entry[32];
    // Builds the 20-byte xref entry in the PDF format: a 10-digit zero-padded byte offset,
    // generation 00000, then "n" and space-newline. The subsection "2 1" starts at object 2 and
    // holds one entry.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", object);
    EXPECT_NE(updated.find(std::string("xref\n2 1\n") + entry), std::string::npos);
    EXPECT_TRUE(updated.ends_with("%%EOF\n"));
    // A file without a classic trailer stays as it is.
    EXPECT_EQ(withDocumentInfo("%PDF-1.5\nno trailer", {}), "%PDF-1.5\nno trailer");
}

} // namespace
} // namespace settlement
