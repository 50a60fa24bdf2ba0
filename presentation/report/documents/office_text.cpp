// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/documents/office_text.h"

#include <cctype>

namespace settlement::office {

// Replaces the four characters XML reserves in text and in double-quoted attributes; the
// apostrophe passes unchanged. Bytes of 0x80 and up pass untouched, which keeps UTF-8 intact,
// while carriage returns and other control bytes are dropped.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // XML 1.0 has no place for the other control characters.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n')
                out.push_back(c);
            break;
        }
    }
    return out;
}

// Splits at every line feed and keeps empty pieces: empty text gives one empty line, and text
// ending in a line feed gives a trailing empty line.
std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        // For the last piece end is npos, which substr takes as the rest of the text.
        result.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return result;
        start = end + 1;
    }
}

// Scans byte by byte. At each word start the first symbol in table order that matches wins, so
// "p1i" is tried before "p1". Tracing "p1i (kPa)" gives plain "p", subscript "1i", then plain "
// (kPa)".
std::vector<TextPiece> withSubscripts(std::string_view text) {
    // The symbols of the report's headers, longest first, and how much of
    // each is its subscript.
    struct Symbol {
        std::string_view whole;
        std::size_t base; // bytes of the letter before the subscript
    };
    static constexpr Symbol kSymbols[] = {
        {"σc", 2},  {"σz", 2},  {"αc", 2},  {"Δpi", 3}, {"Δsi", 3},
        {"p1i", 1}, {"p2i", 1}, {"e1i", 1}, {"e2i", 1}, {"hi", 1},
        {"p0", 1},  {"p1", 1},  {"p2", 1},  {"e1", 1},  {"e2", 1},
    };
    std::vector<TextPiece> pieces;
    std::string plain;
    std::size_t i = 0;
    while (i < text.size()) {
        const Symbol* found = nullptr;
        // A symbol starts a word: not after a Latin letter ("4αc" has one).
        const bool wordStart = i == 0 || !std::isalpha(static_cast<unsigned char>(text[i - 1]));
        for (const Symbol& symbol : kSymbols) {
            const std::size_t end = i + symbol.whole.size();
            // A symbol must end at the text's end or before a byte that is not a Latin letter or
            // digit, so "p10" gets no subscript.
            if (wordStart && text.substr(i, symbol.whole.size()) == symbol.whole &&
                (end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end])))) {
                found = &symbol;
                break;
            }
        }
        if (found == nullptr) {
            plain.push_back(text[i++]);
            continue;
        }
        // The base joins the running plain text, so the text before a symbol and the symbol's
        // letter form one piece. Δ and σ take two bytes each in UTF-8, hence the bases of 3 and 2.
        plain += std::string(found->whole.substr(0, found->base));
        pieces.push_back({std::move(plain), false});
        plain.clear();
        pieces.push_back({std::string(found->whole.substr(found->base)), true});
        i += found->whole.size();
    }
    // Text without symbols, and empty text, still yields one plain piece.
    if (!plain.empty() || pieces.empty())
        pieces.push_back({std::move(plain), false});
    return pieces;
}

double tablePoints(const ReportTable& table) {
    // Ten or more columns drop to the smaller size.
    return table.header.size() > 9 ? kWideTablePoints : kTablePoints;
}

std::vector<double> columnWidthsMm(const ReportTable& table) {
    // Columns without a weight count as 1. Weights {3, 4, 3} share 170 mm as 51, 68 and 51 mm. An
    // empty header returns no widths, so the zero total is never divided by.
    double total = 0;
    for (std::size_t i = 0; i < table.header.size(); ++i)
        total += i < table.weights.size() ? table.weights[i] : 1;
    std::vector<double> widths;
    for (std::size_t i = 0; i < table.header.size(); ++i)
        widths.push_back(kBodyWidthMm * (i < table.weights.size() ? table.weights[i] : 1) / total);
    return widths;
}

bool keptWithNext(const CalculationReport& report, std::size_t i) {
    return i + 1 < report.blocks.size() && report.blocks[i + 1].keepWithPrevious;
}

std::size_t lastSection(const CalculationReport& report) {
    // Searches from the end, so the first heading found is the last section's.
    for (std::size_t i = report.blocks.size(); i-- > 0;) {
        if (report.blocks[i].kind == ReportBlock::Kind::Heading)
            return i;
    }
    return report.blocks.size();
}

std::size_t keptWithSignatures(const CalculationReport& report) {
    const std::size_t section = lastSection(report);
    std::size_t from = report.blocks.size();
    // from walks back over the trailing run of paragraphs; it stays at blocks.size() when the last
    // block is not a paragraph.
    while (from > 0 && report.blocks[from - 1].kind == ReportBlock::Kind::Paragraph)
        --from;
    // If those paragraphs start right after the heading, the heading goes too: [heading,
    // paragraph, paragraph] gives 0, and [heading, table, paragraph] gives 2. Without any heading
    // the result is blocks.size(), so no block is kept.
    return from <= section + 1 ? section : from;
}

} // namespace settlement::office
