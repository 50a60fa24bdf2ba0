// SPDX-License-Identifier: GPL-3.0-or-later
// The editable copies' writers without a window: the symbols' subscripts,
// the PDF's document information, and the archives as their formats ask
// (an OpenDocument's media type first and uncompressed). LibreOffice opens
// them in tests/ui/editable_report_test.cpp.
#include "presentation/calculation/calculation.h"
#include "presentation/report/documents/office_text.h"
#include "presentation/report/documents/report_docx.h"
#include "presentation/report/documents/report_odt.h"
#include "presentation/report/pdf_document_info.h"
#include "presentation/texts/startup_texts.h"

#include <gtest/gtest.h>

namespace settlement {
namespace {

std::string joined(const std::vector<office::TextPiece>& pieces) {
    std::string text;
    for (const office::TextPiece& piece : pieces)
        text += piece.subscript ? "_{" + piece.text + "}" : piece.text;
    return text;
}

TEST(ReportDocuments, SymbolsOfTheHeadersGetTheirSubscripts) {
    EXPECT_EQ(joined(office::withSubscripts("σc (kPa)")), "σ_{c} (kPa)");
    EXPECT_EQ(joined(office::withSubscripts("4αc")), "4α_{c}");
    EXPECT_EQ(joined(office::withSubscripts("p2i = p1i + Δpi")), "p_{2i} = p_{1i} + Δp_{i}");
    EXPECT_EQ(joined(office::withSubscripts("e1i")), "e_{1i}");
    // Not inside a word, not a figure.
    EXPECT_EQ(joined(office::withSubscripts("hint 1.19")), "hint 1.19");
    EXPECT_EQ(joined(office::withSubscripts("")), "");
}

TEST(ReportDocuments, ArchivesAreWhatTheirFormatsAsk) {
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
    const std::string docx = reportDocx(report, pictures);
    EXPECT_EQ(docx.substr(0, 2), "PK");
    EXPECT_EQ(docx.substr(30, 19), "[Content_Types].xml");
    // The same report gives the same bytes.
    EXPECT_EQ(reportDocx(report, pictures), docx);
}

TEST(ReportDocuments, PdfInformationIsAppendedAsAnIncrementalUpdate) {
    const std::string pdf = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\nxref\n0 2\n"
                            "0000000000 65535 f \n0000000009 00000 n \ntrailer\n<< /Size 2 "
                            "/Root 1 0 R >>\nstartxref\n45\n%%EOF\n";
    const std::string updated = withDocumentInfo(pdf, {"标题", "张三", "工程", "settlement"});
    EXPECT_EQ(updated.substr(0, pdf.size()), pdf);
    // 张三 in UTF-16BE with its byte order mark.
    EXPECT_NE(updated.find("/Author <FEFF5F204E09>"), std::string::npos) << updated;
    EXPECT_NE(updated.find("/Info 2 0 R /Prev 45"), std::string::npos);
    EXPECT_NE(updated.find("/Size 3 /Root 1 0 R"), std::string::npos);
    const auto object = updated.find("2 0 obj");
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", object);
    EXPECT_NE(updated.find(std::string("xref\n2 1\n") + entry), std::string::npos);
    EXPECT_TRUE(updated.ends_with("%%EOF\n"));
    // A file without a classic trailer stays as it is.
    EXPECT_EQ(withDocumentInfo("%PDF-1.5\nno trailer", {}), "%PDF-1.5\nno trailer");
}

} // namespace
} // namespace settlement
