// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/documents/report_docx.h"

#include "presentation/report/documents/office_text.h"
#include "presentation/report/documents/zip_archive.h"
#include "presentation/texts/window_texts.h"

#include <cmath>

namespace settlement {

namespace {

using office::escaped;

constexpr std::string_view kXmlHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// Declared on the document, header and footer roots alike, so the w, r and picture prefixes
// resolve in each part.
constexpr std::string_view kWordNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

// A inch is 1440 twips and 25.4 mm, so the 170 mm body is 9638 twips and a 20 mm margin is 1134.
long twips(double mm) {
    return std::lround(mm / 25.4 * 1440);
}
// Word sizes text in half-points: 9 pt is 18, 7.5 pt is 15, and 10.5 pt is 21.
long halfPoints(double points) {
    return std::lround(points * 2);
}
// An inch is 914400 EMU, which makes 36000 EMU a millimetre, so an 80 mm picture is 2880000 EMU
// wide.
long emu(double mm) {
    return std::lround(mm * 36000);
}
std::string number(long value) {
    return std::to_string(value);
}

// A run of text, its lines joined by breaks.
std::string runs(std::string_view text, std::string_view properties = {}) {
    // Each line becomes its own run carrying the same properties, and every run after the first
    // opens with a break. Empty text still yields one empty run. xml:space="preserve" keeps each
    // line's leading and trailing spaces.
    std::string xml;
    const std::vector<std::string> parts = office::lines(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        xml += "<w:r>";
        if (!properties.empty())
            xml += "<w:rPr>" + std::string(properties) + "</w:rPr>";
        if (i > 0)
            xml += "<w:br/>";
        xml += "<w:t xml:space=\"preserve\">" + escaped(parts[i]) + "</w:t></w:r>";
    }
    return xml;
}

// Sets sz together with szCs, and b together with bCs, so size and weight also reach
// complex-script text.
std::string sizeProperties(double points, bool bold = false) {
    const std::string size = number(halfPoints(points));
    return std::string(bold ? "<w:b/><w:bCs/>" : "") + "<w:sz w:val=\"" + size +
           "\"/><w:szCs w:val=\"" + size + "\"/>";
}

// A header's runs, the symbols' subscripts lowered, its lines broken.
std::string headerRuns(std::string_view text, const std::string& properties) {
    // Unlike runs(), a line break here is a run of its own without properties, and each piece from
    // withSubscripts becomes a run; a subscript piece adds vertAlign after the shared size
    // properties.
    std::string xml;
    const std::vector<std::string> parts = office::lines(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            xml += "<w:r><w:br/></w:r>";
        for (const office::TextPiece& piece : office::withSubscripts(parts[i]))
            xml += "<w:r><w:rPr>" + properties +
                   (piece.subscript ? "<w:vertAlign w:val=\"subscript\"/>" : "") +
                   "</w:rPr><w:t xml:space=\"preserve\">" + escaped(piece.text) + "</w:t></w:r>";
    }
    return xml;
}

// Built positionally throughout this file, so every call depends on the member order: style, text,
// keepNext, alignment, runProperties.
struct Paragraph {
    std::string style;
    std::string text;
    bool keepNext = false;
    std::string alignment; // "center", "right"; empty: the style's
    std::string runProperties;
};

// The style id and the alignment are written unescaped, so they must be plain identifiers; only
// the text is escaped, by runs().
std::string paragraph(const Paragraph& p) {
    std::string xml = "<w:p><w:pPr>";
    if (!p.style.empty())
        xml += "<w:pStyle w:val=\"" + p.style + "\"/>";
    if (p.keepNext)
        xml += "<w:keepNext/>";
    if (!p.alignment.empty())
        xml += "<w:jc w:val=\"" + p.alignment + "\"/>";
    return xml + "</w:pPr>" + runs(p.text, p.runProperties) + "</w:p>";
}

// Cell fills as hex RGB: grey for the header row, pale red for the cells the table marks.
constexpr std::string_view kHeaderShade = "EEEEEE";
constexpr std::string_view kSuspectShade = "FFD2D2";

// A table with fixed columns, the header row repeated on every page, rows
// never split; a short table (or one kept with what follows) kept together
// by keeping each row with the next.
std::string table(const ReportTable& t, bool keepWithNext, double rowHeightMm = 0) {
    // Widths are computed once and written, in twips, both to the grid and to each cell's tcW. The
    // table spans the whole body with a fixed layout, so the columns keep these widths whatever
    // their content.
    const std::vector<double> widths = office::columnWidthsMm(t);
    const double points = office::tablePoints(t);
    std::string xml = "<w:tbl><w:tblPr><w:tblStyle w:val=\"ReportTable\"/><w:tblW w:w=\"" +
                      number(twips(office::kBodyWidthMm)) +
                      "\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>";
    for (const double width : widths)
        xml += "<w:gridCol w:w=\"" + number(twips(width)) + "\"/>";
    xml += "</w:tblGrid>";
    // One more than the data rows: row 0 is the header, and row r shows t.rows[r - 1].
    const std::size_t rows = t.rows.size() + 1;
    for (std::size_t r = 0; r < rows; ++r) {
        const bool header = r == 0;
        const std::vector<std::string>& cells = header ? t.header : t.rows[r - 1];
        const bool last = r + 1 == rows;
        // keepTogether ties every row but the last to the next row. keepWithNext ties the last
        // three rows, the last one included, so the table's end moves with the block after it.
        // With five data rows, rows 3, 4 and 5 are kept.
        const bool keep = (t.keepTogether && !last) || (keepWithNext && r + 3 >= rows);
        xml += "<w:tr><w:trPr><w:cantSplit/>";
        if (header)
            xml += "<w:tblHeader/>";
        // A minimum height, so longer text still makes the row taller. Only data rows get it; it
        // is used for the signature rows.
        if (!header && rowHeightMm > 0)
            xml += "<w:trHeight w:val=\"" + number(twips(rowHeightMm)) + "\" w:hRule=\"atLeast\"/>";
        xml += "</w:trPr>";
        // Cells follow the header's columns: a short row gets empty cells, and cells beyond the
        // header are dropped.
        for (std::size_t c = 0; c < widths.size(); ++c) {
            xml += "<w:tc><w:tcPr><w:tcW w:w=\"" + number(twips(widths[c])) + "\" w:type=\"dxa\"/>";
            if (header)
                xml += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"" +
                       std::string(kHeaderShade) + "\"/>";
            else if (t.isMarked(r - 1, c))
                xml += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"" +
                       std::string(kSuspectShade) + "\"/>";
            // Text columns are left-aligned in both the header and the body.
            xml += "<w:vAlign w:val=\"center\"/></w:tcPr>";
            // Figures flush right, their headers centred.
            const std::string alignment = !t.isNumeric(c) ? "left" : header ? "center" : "right";
            // A row with fewer cells than the header gets empty text here.
            const std::string text = c < cells.size() ? cells[c] : std::string();
            // A header cell always keeps with the next row and is bold at the table's size; its
            // text goes through headerRuns for line breaks and subscripts.
            if (header)
                xml += "<w:p><w:pPr><w:pStyle w:val=\"TableText\"/><w:keepNext/><w:jc w:val=\"" +
                       alignment + "\"/></w:pPr>" + headerRuns(text, sizeProperties(points, true)) +
                       "</w:p>";
            else
                xml += paragraph({"TableText", text, keep, alignment, sizeProperties(points)});
            xml += "</w:tc>";
        }
        xml += "</w:tr>";
    }
    return xml + "</w:tbl>";
}

// A figure's number in the document: its place among the figures, from 1.
int figureNumber(const ReportFigure& figure) {
    // Pointer arithmetic on kReportFigures: the reference must point into that array. The number
    // is the figure's index plus one, whichever figures the report actually shows.
    return static_cast<int>(&figure - kReportFigures.data()) + 1;
}

// The relationship id of a figure's picture of one kind ("Png", "Svg").
std::string pictureId(const ReportFigure& figure, std::string_view kind) {
    // The third figure's PNG gets the id rIdFigure3Png; reportDocx writes the same ids into
    // document.xml.rels.
    return "rIdFigure" + std::to_string(figureNumber(figure)) + std::string(kind);
}

std::string picture(const ReportPictures& pictures, const ReportFigure& figure, bool keepNext) {
    // The pointer-to-member stored in the figure picks which of the report's pictures this is.
    const ReportPicture& p = pictures.*figure.picture;
    const std::string_view name = figure.caption;
    const std::string cx = number(emu(p.widthMm));
    const std::string cy = number(emu(p.heightMm));
    std::string blip = "<a:blip r:embed=\"" + pictureId(figure, "Png") + "\">";
    // The PNG is always the blip. When an SVG is present it goes in the blip's extension list as
    // an svgBlip, with the PNG as its fallback.
    if (!p.svg.empty())
        blip += "<a:extLst><a:ext uri=\"{96DAC541-7B7A-43D3-8B79-37D633B846F1}\">"
                "<asvg:svgBlip xmlns:asvg=\"http://schemas.microsoft.com/office/drawing/2016/SVG/"
                "main\" r:embed=\"" +
                pictureId(figure, "Svg") + "\"/></a:ext></a:extLst>";
    blip += "</a:blip>";
    // The figure number serves as both the docPr id and the cNvPr id, and the caption text names
    // the shape.
    const std::string idText = std::to_string(figureNumber(figure));
    return "<w:p><w:pPr><w:pStyle w:val=\"Figure\"/>" +
           std::string(keepNext ? "<w:keepNext/>" : "") +
           "</w:pPr><w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
           "<wp:extent cx=\"" +
           cx + "\" cy=\"" + cy + "\"/><wp:docPr id=\"" + idText + "\" name=\"" + escaped(name) +
           "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/>"
           "</wp:cNvGraphicFramePr><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats."
           "org/drawingml/2006/picture\"><pic:pic><pic:nvPicPr><pic:cNvPr id=\"" +
           idText + "\" name=\"" + escaped(name) +
           "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>" + blip +
           "<a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" "
           "y=\"0\"/><a:ext cx=\"" +
           cx + "\" cy=\"" + cy +
           "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
           "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

std::string document(const CalculationReport& report, const ReportPictures& pictures) {
    std::string body;
    // Title and subtitle keep with what follows, so neither stands alone at a page foot; the
    // subtitle is wrapped in full-width brackets.
    body += paragraph({"Title", report.title, true, {}, {}});
    body += paragraph({"Subtitle", "（" + report.subtitle + "）", true, {}, {}});
    // Every block from this index on keeps with the next, which chains the last section's closing
    // lines to the signatures. The signature table is written after an empty paragraph that keeps
    // with it, and its rows are at least 11 mm tall.
    const std::size_t keptFrom = office::keptWithSignatures(report);
    for (std::size_t i = 0; i < report.blocks.size(); ++i) {
        const ReportBlock& block = report.blocks[i];
        // The verdict goes with the signatures under it.
        const bool keep = office::keptWithNext(report, i) || i >= keptFrom;
        switch (block.kind) {
        case ReportBlock::Kind::Heading:
            body += paragraph({"Heading1", block.text, true, {}, {}});
            break;
        case ReportBlock::Kind::Paragraph:
            body += paragraph({{}, block.text, keep, {}, {}});
            break;
        case ReportBlock::Kind::Table:
            // Two tables with nothing between them are one table to Word
            // and LibreOffice: a paragraph keeps them apart.
            if (i > 0 && report.blocks[i - 1].kind == ReportBlock::Kind::Table)
                body += paragraph({{}, "", true, {}, {}});
            // The separating paragraph keeps with the table below it, so it never strands alone at
            // a page end; keep is passed on as the table's keepWithNext.
            body += table(block.table, keep);
            break;
        case ReportBlock::Kind::Diagram:
        case ReportBlock::Kind::Sketch:
        case ReportBlock::Kind::PlanDrawing:
        case ReportBlock::Kind::BearingPicture:
        case ReportBlock::Kind::SettlementTimeCurve: {
            // reportFigure must return a figure for each of these five kinds. An empty picture
            // writes nothing, while any paragraph after it is still written.
            const ReportFigure& figure = *reportFigure(block.kind);
            // Diagrams and plan drawings keep with the next block only when the general rule says
            // so.
            if (!(pictures.*figure.picture).empty())
                // The sketch keeps with its caption, the paragraph under it.
                body += picture(pictures, figure,
                                keep || block.kind == ReportBlock::Kind::Sketch ||
                                    block.kind == ReportBlock::Kind::BearingPicture ||
                                    block.kind == ReportBlock::Kind::SettlementTimeCurve);
            break;
        }
        }
    }
    // The conclusion's last lines keep with the signatures (above).
    if (!report.signatures.header.empty())
        body += paragraph({{}, "", true, {}, {}}) +
                table(report.signatures, false, office::kSignatureRowMm);
    // An A4 page in twips with 20 mm sides. Top and bottom margins are 23 mm (15 + 8), which is
    // 1304 twips, and the header and footer sit 10 mm (567 twips) from the edge. rIdHeader and
    // rIdFooter must match the ids in document.xml.rels.
    const std::string sectPr =
        "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdHeader\"/>"
        "<w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/><w:pgSz w:w=\"" +
        number(twips(office::kPageWidthMm)) + "\" w:h=\"" + number(twips(office::kPageHeightMm)) +
        "\"/><w:pgMar w:top=\"" + number(twips(office::kTopMarginMm + 8)) + "\" w:right=\"" +
        number(twips(office::kSideMarginMm)) + "\" w:bottom=\"" +
        number(twips(office::kTopMarginMm + 8)) + "\" w:left=\"" +
        number(twips(office::kSideMarginMm)) + "\" w:header=\"" +
        number(twips(office::kTopMarginMm - 5)) + "\" w:footer=\"" +
        number(twips(office::kTopMarginMm - 5)) + "\" w:gutter=\"0\"/></w:sectPr>";
    return std::string(kXmlHead) + "<w:document" + std::string(kWordNamespaces) + "><w:body>" +
           body + sectPr + "</w:body></w:document>";
}

// The Latin face serves ASCII, high-ANSI and complex script, and the Chinese face East Asian text;
// the eastAsia hint gives characters shared by both to the Chinese face.
std::string fonts(std::string_view latin = office::kLatinFace) {
    return "<w:rFonts w:ascii=\"" + std::string(latin) + "\" w:hAnsi=\"" + std::string(latin) +
           "\" w:eastAsia=\"" + std::string(office::kChineseFace) + "\" w:cs=\"" +
           std::string(latin) + "\" w:hint=\"eastAsia\"/>";
}

// The header and footer styles set a right tab at the body's full width (9638 twips), which puts
// text after a tab flush right, and draw a rule under the header and over the footer. Table
// borders have sz 4 in eighths of a point, a half-point line, and cell margins of 28 and 57 twips,
// about 0.5 and 1 mm.
std::string styles() {
    // Every named paragraph style is based on Normal and is a quick-format style. Paragraphs refer
    // to the id; the application shows the name.
    const auto style = [](std::string_view id, std::string_view name, std::string_view paragraph,
                          std::string_view run) {
        return "<w:style w:type=\"paragraph\" w:styleId=\"" + std::string(id) +
               "\"><w:name w:val=\"" + std::string(name) +
               "\"/><w:basedOn w:val=\"Normal\"/><w:qFormat/><w:pPr>" + std::string(paragraph) +
               "</w:pPr><w:rPr>" + std::string(run) + "</w:rPr></w:style>";
    };
    // Document defaults: the fonts, a 9 pt body, 60 twips (3 pt) of spacing after each paragraph
    // and a line pitch of 264/240, which is 1.1 lines. Normal justifies its text; table paragraphs
    // set their own alignment.
    return std::string(kXmlHead) +
           "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           "<w:docDefaults><w:rPrDefault><w:rPr>" +
           fonts() + sizeProperties(office::kBodyPoints) +
           "<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\" w:bidi=\"ar-SA\"/></w:rPr></w:rPrDefault>"
           "<w:pPrDefault><w:pPr><w:spacing w:after=\"60\" w:line=\"264\" w:lineRule=\"auto\"/>"
           "</w:pPr></w:pPrDefault></w:docDefaults>"
           "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
           "w:val=\"Normal\"/><w:qFormat/><w:pPr><w:jc w:val=\"both\"/></w:pPr></w:style>" +
           style("Title", "Title",
                 "<w:keepNext/><w:spacing w:before=\"120\" w:after=\"120\"/><w:jc "
                 "w:val=\"center\"/><w:outlineLvl w:val=\"0\"/>",
                 sizeProperties(office::kTitlePoints, true)) +
           style("Subtitle", "Subtitle",
                 "<w:keepNext/><w:spacing w:after=\"240\"/><w:jc w:val=\"center\"/>",
                 sizeProperties(office::kSubtitlePoints)) +
           style("Heading1", "heading 1",
                 "<w:keepNext/><w:keepLines/><w:spacing w:before=\"200\" w:after=\"80\"/><w:jc "
                 "w:val=\"left\"/><w:outlineLvl w:val=\"1\"/>",
                 sizeProperties(office::kHeadingPoints, true)) +
           style("TableText", "Table Text",
                 "<w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>",
                 sizeProperties(office::kTablePoints)) +
           style("Figure", "Figure", "<w:keepNext/><w:jc w:val=\"center\"/>", "") +
           style("Header", "header",
                 "<w:tabs><w:tab w:val=\"right\" w:pos=\"" + number(twips(office::kBodyWidthMm)) +
                     "\"/></w:tabs><w:pBdr><w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"1\" "
                     "w:color=\"000000\"/></w:pBdr><w:spacing w:after=\"0\"/>",
                 sizeProperties(office::kMarginPoints)) +
           style("Footer", "footer",
                 "<w:tabs><w:tab w:val=\"right\" w:pos=\"" + number(twips(office::kBodyWidthMm)) +
                     "\"/></w:tabs><w:pBdr><w:top w:val=\"single\" w:sz=\"4\" w:space=\"1\" "
                     "w:color=\"000000\"/></w:pBdr><w:spacing w:after=\"0\"/>",
                 sizeProperties(office::kMarginPoints)) +
           "<w:style w:type=\"table\" w:styleId=\"ReportTable\"><w:name w:val=\"Report "
           "Table\"/><w:tblPr><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" "
           "w:color=\"000000\"/><w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" "
           "w:color=\"000000\"/><w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" "
           "w:color=\"000000\"/><w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" "
           "w:color=\"000000\"/><w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" "
           "w:color=\"000000\"/><w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" "
           "w:color=\"000000\"/></w:tblBorders><w:tblCellMar><w:top w:w=\"28\" "
           "w:type=\"dxa\"/><w:left w:w=\"57\" w:type=\"dxa\"/><w:bottom w:w=\"28\" "
           "w:type=\"dxa\"/><w:right w:w=\"57\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr>"
           "</w:style></w:styles>";
}

// Both faces are declared, and the Chinese face lists its alternative name for systems without it.
std::string fontTable() {
    return std::string(kXmlHead) +
           "<w:fonts xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           "<w:font w:name=\"" +
           std::string(office::kChineseFace) + "\"><w:altName w:val=\"" +
           std::string(office::kChineseFaceFallback) +
           "\"/><w:panose1 w:val=\"02010600030101010101\"/><w:charset w:val=\"86\"/><w:family "
           "w:val=\"auto\"/><w:pitch w:val=\"variable\"/></w:font><w:font w:name=\"" +
           std::string(office::kLatinFace) +
           "\"><w:panose1 w:val=\"02020603050405020304\"/><w:charset w:val=\"00\"/><w:family "
           "w:val=\"roman\"/><w:pitch w:val=\"variable\"/></w:font></w:fonts>";
}

std::string header(const CalculationReport& report) {
    // The page header text stands at the left; after a tab to the style's right stop come the
    // title and the creation time, four spaces apart.
    return std::string(kXmlHead) + "<w:hdr" + std::string(kWordNamespaces) + ">" +
           "<w:p><w:pPr><w:pStyle w:val=\"Header\"/></w:pPr>" + runs(report.pageHeader) +
           "<w:r><w:tab/></w:r>" + runs(report.title + "    " + report.createdAt) +
           "</w:p></w:hdr>";
}

std::string field(std::string_view instruction) {
    // A simple field whose cached result is 1 until the application updates its fields.
    return "<w:fldSimple w:instr=\" " + std::string(instruction) +
           " \\* MERGEFORMAT \"><w:r><w:t>1</w:t></w:r></w:fldSimple>";
}

std::string footer(const CalculationReport& report) {
    // The program name stands at the left; at the right tab the fields make, for example, 第 2 页 共
    // 5 页.
    return std::string(kXmlHead) + "<w:ftr" + std::string(kWordNamespaces) + ">" +
           "<w:p><w:pPr><w:pStyle w:val=\"Footer\"/></w:pPr>" + runs(report.program) +
           "<w:r><w:tab/></w:r>" + runs(office::kPageWord) + field("PAGE") +
           runs(office::kOfPagesWord) + field("NUMPAGES") + runs(office::kPagesWord) +
           "</w:p></w:ftr>";
}

std::string coreProperties(const CalculationReport& report) {
    // Every value is escaped, and the subtitle goes into the description.
    return std::string(kXmlHead) +
           "<cp:coreProperties "
           "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
           "xmlns:dcterms=\"http://purl.org/dc/terms/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:title>" +
           escaped(report.title) + "</dc:title><dc:subject>" + escaped(report.subject) +
           "</dc:subject><dc:creator>" + escaped(report.author) + "</dc:creator>" +
           "<dc:description>" + escaped(report.subtitle) + "</dc:description></cp:coreProperties>";
}

std::string appProperties(const CalculationReport& report) {
    return std::string(kXmlHead) +
           "<Properties "
           "xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
           "<Application>" +
           escaped(report.program) + "</Application></Properties>";
}

std::string relationship(std::string_view id, std::string_view type, std::string_view target) {
    // The type is appended to the officeDocument relationships namespace; the core-properties
    // relationship lies under the package namespace, so _rels/.rels writes that one out in full.
    return "<Relationship Id=\"" + std::string(id) +
           "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" +
           std::string(type) + "\" Target=\"" + std::string(target) + "\"/>";
}

} // namespace

std::string reportDocxDocument(const CalculationReport& report, const ReportPictures& pictures) {
    // Only the main document part, without the package around it.
    return document(report, pictures);
}

std::string reportDocx(const CalculationReport& report, const ReportPictures& pictures) {
    std::vector<ZipEntry> entries;
    // The defaults cover the rels, xml, png and svg extensions, so the pictures need no overrides;
    // each Word and docProps part gets its specific type as an override.
    std::string types =
        std::string(kXmlHead) +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"png\" ContentType=\"image/png\"/>"
        "<Default Extension=\"svg\" ContentType=\"image/svg+xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override PartName=\"/word/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/"
        ">"
        "<Override PartName=\"/word/fontTable.xml\" "
        "ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml\"/>"
        "<Override PartName=\"/word/header1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/"
        ">"
        "<Override PartName=\"/word/footer1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/"
        ">"
        "<Override PartName=\"/docProps/core.xml\" "
        "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
        "<Override PartName=\"/docProps/app.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
        "</Types>";
    entries.push_back({"[Content_Types].xml", std::move(types)});
    entries.push_back(
        {"_rels/.rels",
         std::string(kXmlHead) +
             "<Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
             relationship("rId1", "officeDocument", "word/document.xml") +
             "<Relationship Id=\"rId2\" "
             "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
             "core-properties\" Target=\"docProps/core.xml\"/>" +
             relationship("rId3", "extended-properties", "docProps/app.xml") + "</Relationships>"});
    entries.push_back({"docProps/core.xml", coreProperties(report)});
    entries.push_back({"docProps/app.xml", appProperties(report)});
    // The main part; its header, footer, style and font parts follow, reached through
    // word/_rels/document.xml.rels.
    entries.push_back({"word/document.xml", document(report, pictures)});
    entries.push_back({"word/styles.xml", styles()});
    entries.push_back({"word/fontTable.xml", fontTable()});
    entries.push_back({"word/header1.xml", header(report)});
    entries.push_back({"word/footer1.xml", footer(report)});
    // The relationships of word/document.xml. Targets are relative to word/, and the ids are the
    // ones used by sectPr and by the figures' blips.
    std::string relationships =
        std::string(kXmlHead) +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
        relationship("rIdStyles", "styles", "styles.xml") +
        relationship("rIdFonts", "fontTable", "fontTable.xml") +
        relationship("rIdHeader", "header", "header1.xml") +
        relationship("rIdFooter", "footer", "footer1.xml");
    // Runs over every known figure, not only those in the report. A picture without PNG or SVG
    // data gets neither an entry nor a relationship.
    for (const ReportFigure& figure : kReportFigures) {
        const ReportPicture& picture = pictures.*figure.picture;
        // One file name for both formats, under word/media/.
        const std::string file = "media/" + std::string(figure.file);
        if (!picture.png.empty()) {
            relationships += relationship(pictureId(figure, "Png"), "image", file + ".png");
            entries.push_back({"word/" + file + ".png", picture.png, true});
        }
        if (!picture.svg.empty()) {
            relationships += relationship(pictureId(figure, "Svg"), "image", file + ".svg");
            entries.push_back({"word/" + file + ".svg", picture.svg});
        }
    }
    // The relationships part is closed only after the figure relationships have been appended.
    entries.push_back({"word/_rels/document.xml.rels", relationships + "</Relationships>"});
    return zipArchive(entries);
}

} // namespace settlement
