// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/documents/report_odt.h"

#include "presentation/report/documents/office_text.h"
#include "presentation/report/documents/zip_archive.h"
#include "presentation/texts/number_patterns.h"
#include "presentation/texts/window_texts.h"

namespace settlement {

namespace {

using office::escaped;

// XML declaration put at the head of every XML part of the package: content.xml, styles.xml,
// meta.xml and the manifest.
constexpr std::string_view kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// Namespace declarations shared by the roots of content.xml, styles.xml and meta.xml. Any prefix
// used in any of those three parts must be declared here. The manifest declares its own namespace
// instead.
constexpr std::string_view kNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
    " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " xmlns:loext=\"urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0\""
    " office:version=\"1.3\"";

// Lengths in millimetres, rounded by patterns::decimals to two places and followed by the unit, as
// every style attribute below expects.
std::string mm(double value) {
    return patterns::decimals(value, 2) + "mm";
}
// Font sizes in points, with one decimal place, e.g. 10.5 becomes "10.5pt".
std::string pt(double value) {
    return patterns::decimals(value, 1) + "pt";
}

// Text properties for both scripts: the Latin face and the Chinese one, each
// with the size (and weight).
std::string textProperties(double points, bool bold = false) {
    // The size is formatted once, so the Latin, Asian and complex scripts always get the same
    // size.
    const std::string size = pt(points);
    std::string xml = "<style:text-properties style:font-name=\"" +
                      std::string(office::kLatinFace) + "\" fo:font-size=\"" + size +
                      "\" style:font-name-asian=\"" + std::string(office::kChineseFace) +
                      "\" style:font-size-asian=\"" + size + "\" style:font-name-complex=\"" +
                      std::string(office::kLatinFace) + "\" style:font-size-complex=\"" + size +
                      "\"";
    // Bold is set for all three scripts at once. Without it no weight is written, and the weight
    // is inherited.
    if (bold)
        xml += " fo:font-weight=\"bold\" style:font-weight-asian=\"bold\" "
               "style:font-weight-complex=\"bold\"";
    // The element is self-closing and always starts with "<style:text-properties". stylesXml
    // relies on that prefix when it splices language attributes into the default style.
    return xml + "/>";
}

// Declares the two faces that textProperties names, so the style:name values here must match
// kLatinFace and kChineseFace. The Chinese face's family lists kChineseFaceFallback after it for
// readers that lack the first face. Both content.xml and styles.xml call this because each part
// declares its own faces.
std::string fontFaces() {
    return "<office:font-face-decls><style:font-face style:name=\"" +
           std::string(office::kLatinFace) + "\" svg:font-family=\"&apos;" +
           std::string(office::kLatinFace) +
           "&apos;\" style:font-family-generic=\"roman\" style:font-pitch=\"variable\"/>"
           "<style:font-face style:name=\"" +
           std::string(office::kChineseFace) + "\" svg:font-family=\"" +
           std::string(office::kChineseFace) + ", " + std::string(office::kChineseFaceFallback) +
           "\" style:font-family-generic=\"system\" style:font-pitch=\"variable\"/>"
           "</office:font-face-decls>";
}

// A paragraph's lines, with line breaks between them.
std::string spans(std::string_view text) {
    // Each line from office::lines is escaped. A break goes only before the second and later
    // lines, so a single-line text gets no break at all.
    std::string xml;
    const std::vector<std::string> parts = office::lines(text);
    for (std::size_t i = 0; i < parts.size(); ++i)
        xml += (i > 0 ? "<text:line-break/>" : "") + escaped(parts[i]);
    return xml;
}

// A header's lines with the symbols' subscripts in the span style "Sub".
std::string headerSpans(std::string_view text) {
    // Works like spans, but each line is split by office::withSubscripts. Subscript pieces are
    // wrapped in the text style "Sub", which content() defines among the automatic styles of
    // content.xml.
    std::string xml;
    const std::vector<std::string> parts = office::lines(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        xml += i > 0 ? "<text:line-break/>" : "";
        for (const office::TextPiece& piece : office::withSubscripts(parts[i]))
            xml += piece.subscript ? "<text:span text:style-name=\"Sub\">" + escaped(piece.text) +
                                         "</text:span>"
                                   : escaped(piece.text);
    }
    return xml;
}

// The style name is inserted unescaped, so it must be one of the style names defined in
// styles.xml.
std::string paragraph(std::string_view style, std::string_view text) {
    return "<text:p text:style-name=\"" + std::string(style) + "\">" + spans(text) + "</text:p>";
}

// The automatic styles of one table: its width, its columns and the row
// height asked for.
std::string tableStyles(const ReportTable& t, const std::string& name, double rowHeightMm,
                        bool keepWithNext) {
    // The table takes the full body width. keepTogether forbids page breaks between rows, and
    // keepWithNext holds the table on the page of whatever follows it.
    std::string xml = "<style:style style:name=\"" + name +
                      "\" style:family=\"table\"><style:table-properties style:width=\"" +
                      mm(office::kBodyWidthMm) +
                      "\" table:align=\"left\" fo:margin-bottom=\"2mm\"" +
                      (t.keepTogether ? " style:may-break-between-rows=\"false\"" : "") +
                      (keepWithNext ? " fo:keep-with-next=\"always\"" : "") + "/></style:style>";
    // One column style per width, named "<table>.<index>". table() refers to one such style for
    // each header column, by the same index.
    const std::vector<double> widths = office::columnWidthsMm(t);
    for (std::size_t c = 0; c < widths.size(); ++c)
        xml += "<style:style style:name=\"" + name + "." + std::to_string(c) +
               "\" style:family=\"table-column\"><style:table-column-properties "
               "style:column-width=\"" +
               mm(widths[c]) + "\"/></style:style>";
    // Each row is kept whole on one page. A minimum height is written only when rowHeightMm is
    // positive: content() passes 0 for report tables and kSignatureRowMm for the signature table.
    xml += "<style:style style:name=\"" + name +
           ".row\" style:family=\"table-row\"><style:table-row-properties "
           "fo:keep-together=\"always\"" +
           (rowHeightMm > 0 ? " style:min-row-height=\"" + mm(rowHeightMm) + "\"" : std::string()) +
           "/></style:style>";
    return xml;
}

std::string table(const ReportTable& t, const std::string& name) {
    // More than nine columns switches every text style to its "Wide" variant. For example, a
    // ten-column table uses TableTextWide, which stylesXml sets at kWideTablePoints.
    const bool wide = t.header.size() > 9;
    std::string xml = "<table:table table:name=\"" + name + "\" table:style-name=\"" + name + "\">";
    for (std::size_t c = 0; c < t.header.size(); ++c)
        xml += "<table:table-column table:style-name=\"" + name + "." + std::to_string(c) + "\"/>";
    // Builds one row. r is used only for the marked-cell check, so its value does not matter for
    // the header row.
    const auto row = [&](const std::vector<std::string>& cells, bool header, std::size_t r) {
        std::string out = "<table:table-row table:style-name=\"" + name + ".row\">";
        // The loop runs over the header's columns. A body row with fewer cells gets empty cells,
        // and cells beyond the header's count are dropped.
        for (std::size_t c = 0; c < t.header.size(); ++c) {
            // The header style wins over marking. Marking is checked only for body cells, by row
            // and column.
            const std::string cellStyle = header             ? "CellHeader"
                                          : t.isMarked(r, c) ? "CellMarked"
                                                             : "Cell";
            // Numeric columns are right-aligned through the TableFigure styles. Header text is
            // bold and centred.
            const std::string textStyle = std::string(header           ? "TableHeading"
                                                      : t.isNumeric(c) ? "TableFigure"
                                                                       : "TableText") +
                                          (wide ? "Wide" : "");
            // A missing cell becomes empty text rather than an out-of-range read.
            const std::string text = c < cells.size() ? cells[c] : std::string();
            // Every cell is typed as a string, numeric columns included, so the reader stores the
            // text exactly as formatted.
            out += "<table:table-cell table:style-name=\"" + cellStyle +
                   "\" office:value-type=\"string\">" +
                   (header ? "<text:p text:style-name=\"" + textStyle + "\">" + headerSpans(text) +
                                 "</text:p>"
                           : paragraph(textStyle, text)) +
                   "</table:table-cell>";
        }
        return out + "</table:table-row>";
    };
    // The header goes inside table-header-rows so that readers repeat it at the top of each page
    // the table spans.
    xml += "<table:table-header-rows>" + row(t.header, true, 0) + "</table:table-header-rows>";
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        xml += row(t.rows[r], false, r);
    return xml + "</table:table>";
}

// The frame is anchored as a character inside the "Figure" paragraph and sized by the picture's
// own millimetre width and height. The href paths must match the entries reportOdt adds under
// Pictures/.
std::string frame(const ReportPicture& p, std::string_view name, std::string_view file) {
    std::string xml = "<draw:frame draw:name=\"" + escaped(name) +
                      "\" text:anchor-type=\"as-char\" svg:width=\"" + mm(p.widthMm) +
                      "\" svg:height=\"" + mm(p.heightMm) + "\" draw:z-index=\"0\">";
    // The first picture a reader can show is shown: the vector one first.
    if (!p.svg.empty())
        xml += "<draw:image xlink:href=\"Pictures/" + std::string(file) +
               ".svg\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\" "
               "draw:mime-type=\"image/svg+xml\"/>";
    // The PNG follows the SVG inside the same frame, so a reader that cannot show the vector image
    // falls back to the raster one.
    if (!p.png.empty())
        xml += "<draw:image xlink:href=\"Pictures/" + std::string(file) +
               ".png\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\" "
               "draw:mime-type=\"image/png\"/>";
    return xml + "</draw:frame>";
}

// Per-table automatic styles are collected in styles while body is built. They are joined at the
// end because automatic-styles must come before office:body.
std::string content(const CalculationReport& report, const ReportPictures& pictures) {
    std::string styles;
    std::string body =
        paragraph("Title", report.title) + paragraph("Subtitle", "（" + report.subtitle + "）");
    // Counts tables so that each gets a unique name, starting from 1.
    int tables = 0;
    // Blocks from this index on stay on the page with the signature table.
    const std::size_t keptFrom = office::keptWithSignatures(report);
    for (std::size_t i = 0; i < report.blocks.size(); ++i) {
        const ReportBlock& block = report.blocks[i];
        // The verdict goes with the signatures under it.
        const bool keep = office::keptWithNext(report, i) || i >= keptFrom;
        switch (block.kind) {
        case ReportBlock::Kind::Heading:
            // Headings need no keep flag: the Heading_20_1 style already has keep-with-next.
            body += "<text:h text:style-name=\"Heading_20_1\" text:outline-level=\"1\">" +
                    spans(block.text) + "</text:h>";
            break;
        case ReportBlock::Kind::Paragraph:
            body += paragraph(keep ? "BodyKept" : "Text_20_body", block.text);
            break;
        case ReportBlock::Kind::Table: {
            // The same name is given to the table and to its automatic styles, so the two must
            // stay identical. The counter is pre-incremented, so the first table's name ends in 1.
            const std::string name = "表" + std::to_string(++tables);
            // A row height of 0 means no minimum row height for report tables.
            styles += tableStyles(block.table, name, 0, keep);
            body += table(block.table, name);
            break;
        }
        case ReportBlock::Kind::Diagram:
        case ReportBlock::Kind::Sketch:
        case ReportBlock::Kind::PlanDrawing:
        case ReportBlock::Kind::BearingPicture:
        case ReportBlock::Kind::SettlementTimeCurve: {
            // The figure entry is dereferenced without a check, so each of these five kinds must
            // have one in reportFigure.
            const ReportFigure& figure = *reportFigure(block.kind);
            // The pointer-to-member in the figure entry picks this figure's picture out of
            // pictures.
            const ReportPicture& picture = pictures.*figure.picture;
            // A figure with no picture leaves nothing in the body, not even an empty paragraph.
            if (!picture.empty())
                body += "<text:p text:style-name=\"Figure\">" +
                        frame(picture, figure.caption, figure.file) + "</text:p>";
            break;
        }
        }
    }
    // The signature table is written only when it has a header row. The empty BodyKept paragraph
    // before it carries keep-with-next, so the table starts on that paragraph's page. The table
    // itself is not kept with anything after it.
    if (!report.signatures.header.empty()) {
        styles += tableStyles(report.signatures, "签名", office::kSignatureRowMm, false);
        body += paragraph("BodyKept", "") + table(report.signatures, "签名");
    }
    // Padding and border shared by all three cell styles, which differ only in background colour.
    const std::string cell = "fo:padding=\"0.5mm\" fo:border=\"0.5pt solid #000000\"";
    // Assembles content.xml in this order: font faces, the collected table styles, the three cell
    // styles and the subscript style, and finally the body.
    return std::string(kXmlHead) + "<office:document-content" + std::string(kNamespaces) + ">" +
           fontFaces() + "<office:automatic-styles>" + styles +
           "<style:style style:name=\"Cell\" "
           "style:family=\"table-cell\"><style:table-cell-properties "
           "style:vertical-align=\"middle\" " +
           cell +
           "/></style:style><style:style style:name=\"CellHeader\" "
           "style:family=\"table-cell\"><style:table-cell-properties "
           "style:vertical-align=\"middle\" "
           "fo:background-color=\"#eeeeee\" " +
           cell +
           "/></style:style><style:style style:name=\"CellMarked\" "
           "style:family=\"table-cell\"><style:table-cell-properties "
           "style:vertical-align=\"middle\" "
           "fo:background-color=\"#ffd2d2\" " +
           cell +
           "/></style:style><style:style style:name=\"Sub\" style:family=\"text\">"
           "<style:text-properties style:text-position=\"sub 58%\"/></style:style>"
           "</office:automatic-styles><office:body><office:text>" +
           body + "</office:text></office:body></office:document-content>";
}

// The parent attribute is omitted when parent is empty. extra is appended inside the opening tag,
// so it must begin with a space. text is a text-properties element, or empty to inherit from the
// parent.
std::string paragraphStyle(std::string_view name, std::string_view display, std::string_view parent,
                           std::string_view paragraphProperties, std::string_view text,
                           std::string_view extra = {}) {
    return "<style:style style:name=\"" + std::string(name) + "\" style:display-name=\"" +
           std::string(display) + "\" style:family=\"paragraph\"" +
           (parent.empty() ? std::string()
                           : " style:parent-style-name=\"" + std::string(parent) + "\"") +
           std::string(extra) + "><style:paragraph-properties " + std::string(paragraphProperties) +
           "/>" + std::string(text) + "</style:style>";
}

// Returns the rest of a paragraph-properties element: margins, padding, the given border and one
// right tab stop at the body width. It ends with "</style:paragraph-properties" without the
// closing ">", which the caller adds. The tab pushes the second part of a header or footer line to
// the right margin.
std::string tabbedMargin(std::string_view border) {
    return "fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\" fo:padding=\"0.5mm\" " +
           std::string(border) + "><style:tab-stops><style:tab-stop style:position=\"" +
           mm(office::kBodyWidthMm) +
           "\" style:type=\"right\"/></style:tab-stops></style:paragraph-properties";
}

// Writes styles.xml. It holds the named paragraph styles that content.xml uses, the A4 page
// layout, and the master page whose header and footer show the report's page header, title, date,
// program and page numbers.
std::string stylesXml(const CalculationReport& report) {
    std::string tableText;
    // The table styles are made twice: once at kTablePoints and once with the suffix "Wide" at
    // kWideTablePoints, to match the names table() builds.
    for (const auto& [suffix, points] :
         {std::pair<std::string_view, double>{"", office::kTablePoints},
          {"Wide", office::kWideTablePoints}}) {
        tableText +=
            paragraphStyle("TableText" + std::string(suffix), "Table Text" + std::string(suffix),
                           "Standard", "fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\"",
                           textProperties(points)) +
            paragraphStyle("TableFigure" + std::string(suffix),
                           "Table Figure" + std::string(suffix), "Standard",
                           "fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\" fo:text-align=\"end\"",
                           textProperties(points)) +
            paragraphStyle(
                "TableHeading" + std::string(suffix), "Table Heading" + std::string(suffix),
                "Standard",
                "fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\" fo:text-align=\"center\"",
                textProperties(points, true));
    }
    // Header and footer: a rule and a right tab stop at the body's width.
    const std::string header =
        "<style:style style:name=\"Header\" style:display-name=\"Header\" "
        "style:family=\"paragraph\" style:parent-style-name=\"Standard\" style:class=\"extra\">"
        "<style:paragraph-properties " +
        tabbedMargin("fo:border-bottom=\"0.5pt solid #000000\"") + ">" +
        textProperties(office::kMarginPoints) + "</style:style>";
    // Same as the header style, but with the rule above the text instead of below it.
    const std::string footer =
        "<style:style style:name=\"Footer\" style:display-name=\"Footer\" "
        "style:family=\"paragraph\" style:parent-style-name=\"Standard\" style:class=\"extra\">"
        "<style:paragraph-properties " +
        tabbedMargin("fo:border-top=\"0.5pt solid #000000\"") + ">" +
        textProperties(office::kMarginPoints) + "</style:style>";
    // The default paragraph style takes textProperties at the body size. Its leading
    // "<style:text-properties" is replaced with the same tag plus Chinese language and country
    // attributes, which only works because textProperties always begins with that exact text. The
    // top and bottom page margins are both kTopMarginMm minus 5 mm. The header and footer each get
    // a minimum height of 5 mm and a 4 mm gap to the body. The "1" inside the page-number and
    // page-count fields is only the shown text until the reader updates the fields.
    return std::string(kXmlHead) + "<office:document-styles" + std::string(kNamespaces) + ">" +
           fontFaces() +
           "<office:styles><style:default-style style:family=\"paragraph\">"
           "<style:paragraph-properties fo:hyphenation-ladder-count=\"no-limit\" "
           "style:writing-mode=\"lr-tb\"/>" +
           textProperties(office::kBodyPoints)
               .replace(0, std::string_view("<style:text-properties").size(),
                        "<style:text-properties fo:language=\"zh\" fo:country=\"CN\" "
                        "style:language-asian=\"zh\" style:country-asian=\"CN\"") +
           "</style:default-style>" +
           paragraphStyle("Standard", "Standard", "", "fo:margin-bottom=\"1mm\"", "",
                          " style:class=\"text\"") +
           paragraphStyle(
               "Text_20_body", "Text body", "Standard",
               "fo:margin-top=\"0mm\" fo:margin-bottom=\"1mm\" fo:text-align=\"justify\"",
               textProperties(office::kBodyPoints), " style:class=\"text\"") +
           paragraphStyle("BodyKept", "Text body kept with next", "Text_20_body",
                          "fo:keep-with-next=\"always\"", "") +
           paragraphStyle("Title", "Title", "Standard",
                          "fo:margin-top=\"2mm\" fo:margin-bottom=\"2mm\" fo:text-align=\"center\" "
                          "fo:keep-with-next=\"always\"",
                          textProperties(office::kTitlePoints, true), " style:class=\"chapter\"") +
           paragraphStyle("Subtitle", "Subtitle", "Standard",
                          "fo:margin-bottom=\"4mm\" fo:text-align=\"center\" "
                          "fo:keep-with-next=\"always\"",
                          textProperties(office::kSubtitlePoints), " style:class=\"chapter\"") +
           paragraphStyle("Heading_20_1", "Heading 1", "Standard",
                          "fo:margin-top=\"3.5mm\" fo:margin-bottom=\"1.5mm\" "
                          "fo:keep-with-next=\"always\"",
                          textProperties(office::kHeadingPoints, true),
                          " style:default-outline-level=\"1\" style:class=\"text\"") +
           paragraphStyle("Figure", "Figure", "Standard",
                          "fo:text-align=\"center\" fo:keep-with-next=\"always\"", "") +
           tableText + header + footer +
           "</office:styles><office:automatic-styles><style:page-layout style:name=\"A4\">"
           "<style:page-layout-properties fo:page-width=\"" +
           mm(office::kPageWidthMm) + "\" fo:page-height=\"" + mm(office::kPageHeightMm) +
           "\" style:print-orientation=\"portrait\" fo:margin-top=\"" +
           mm(office::kTopMarginMm - 5) + "\" fo:margin-bottom=\"" + mm(office::kTopMarginMm - 5) +
           "\" fo:margin-left=\"" + mm(office::kSideMarginMm) + "\" fo:margin-right=\"" +
           mm(office::kSideMarginMm) +
           "\"/><style:header-style><style:header-footer-properties fo:min-height=\"5mm\" "
           "fo:margin-bottom=\"4mm\"/></style:header-style><style:footer-style>"
           "<style:header-footer-properties fo:min-height=\"5mm\" fo:margin-top=\"4mm\"/>"
           "</style:footer-style></style:page-layout></office:automatic-styles>"
           "<office:master-styles><style:master-page style:name=\"Standard\" "
           "style:page-layout-name=\"A4\"><style:header><text:p text:style-name=\"Header\">" +
           escaped(report.pageHeader) + "<text:tab/>" +
           escaped(report.title + "    " + report.createdAt) +
           "</text:p></style:header><style:footer><text:p text:style-name=\"Footer\">" +
           escaped(report.program) + "<text:tab/>" + escaped(office::kPageWord) +
           "<text:page-number text:select-page=\"current\">1</text:page-number>" +
           escaped(office::kOfPagesWord) + "<text:page-count>1</text:page-count>" +
           escaped(office::kPagesWord) +
           "</text:p></style:footer></style:master-page></office:master-styles>"
           "</office:document-styles>";
}

// Document properties: the author is written as both the initial creator and the creator, and the
// subtitle is used as the description.
std::string metaXml(const CalculationReport& report) {
    return std::string(kXmlHead) + "<office:document-meta" + std::string(kNamespaces) +
           "><office:meta><meta:generator>" + escaped(report.program) +
           "</meta:generator><dc:title>" + escaped(report.title) + "</dc:title><dc:subject>" +
           escaped(report.subject) + "</dc:subject><dc:description>" + escaped(report.subtitle) +
           "</dc:description><meta:initial-creator>" + escaped(report.author) +
           "</meta:initial-creator><dc:creator>" + escaped(report.author) +
           "</dc:creator></office:meta></office:document-meta>";
}

} // namespace

// Gives callers content.xml on its own, the same text that reportOdt packs.
std::string reportOdtContent(const CalculationReport& report, const ReportPictures& pictures) {
    return content(report, pictures);
}

// Builds the package from the entries in order: the media type, content.xml, styles.xml, meta.xml,
// each figure's images, then the manifest. zipArchive turns the list into the file's bytes.
std::string reportOdt(const CalculationReport& report, const ReportPictures& pictures) {
    constexpr std::string_view kMimeType = "application/vnd.oasis.opendocument.text";
    std::vector<ZipEntry> entries;
    // The media type first and uncompressed, as the format asks.
    entries.push_back({"mimetype", std::string(kMimeType), true});
    // The manifest is built up alongside the entries. The root entry "/" declares the package's
    // media type.
    std::string manifest =
        std::string(kXmlHead) +
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.3\"><manifest:file-entry manifest:full-path=\"/\" "
        "manifest:version=\"1.3\" manifest:media-type=\"" +
        std::string(kMimeType) + "\"/>";
    // Every part added through this lambda is also listed in the manifest, so the two lists cannot
    // drift apart.
    const auto add = [&](std::string path, std::string data, std::string_view type, bool stored) {
        manifest += "<manifest:file-entry manifest:full-path=\"" + path +
                    "\" manifest:media-type=\"" + std::string(type) + "\"/>";
        entries.push_back({std::move(path), std::move(data), stored});
    };
    add("content.xml", content(report, pictures), "text/xml", false);
    add("styles.xml", stylesXml(report), "text/xml", false);
    add("meta.xml", metaXml(report), "text/xml", false);
    for (const ReportFigure& figure : kReportFigures) {
        const ReportPicture& picture = pictures.*figure.picture;
        const std::string file = "Pictures/" + std::string(figure.file);
        if (!picture.svg.empty())
            add(file + ".svg", picture.svg, "image/svg+xml", false);
        if (!picture.png.empty())
            add(file + ".png", picture.png, "image/png", true);
    }
    // The manifest goes in last and directly rather than through add, so it does not list itself.
    entries.push_back({"META-INF/manifest.xml", manifest + "</manifest:manifest>"});
    return zipArchive(entries);
}

} // namespace settlement
