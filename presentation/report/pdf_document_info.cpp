// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/pdf_document_info.h"

#include "presentation/texts/utf8.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace settlement {

namespace {

// A PDF text string: UTF-16BE with its byte order mark, in hexadecimal.
std::string textString(std::string_view text) {
    // FEFF is the byte order mark that tells a PDF reader the string is UTF-16BE rather than
    // PDFDocEncoding.
    std::string hex = "<FEFF";
    const auto unit = [&hex](unsigned value) {
        char digits[5];
        // Each UTF-16 unit is written as exactly four uppercase hex digits, masked to 16 bits.
        std::snprintf(digits, sizeof digits, "%04X", value & 0xFFFFu);
        hex += digits;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::optional<char32_t> c = utf8::decode(text, pos);
        // A sequence that does not decode is written as U+FFFD, the replacement character.
        const char32_t code = c.value_or(0xFFFD);
        // Code points above the BMP become a surrogate pair: U+1F600 gives 0xF600, whose top bits
        // 0x3D make D83D and whose low ten bits 0x200 make DE00.
        if (code >= 0x10000) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
    }
    return hex + ">";
}

// The digits after key in the dictionary text ("/Size 42" → 42).
std::optional<long long> number(std::string_view dictionary, std::string_view key) {
    // Takes the first place the key occurs in the given text.
    const auto at = dictionary.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::size_t i = at + key.size();
    // Skips spaces and line breaks between the key and its digits.
    while (i < dictionary.size() &&
           (dictionary[i] == ' ' || dictionary[i] == '\n' || dictionary[i] == '\r'))
        ++i;
    long long value = 0;
    bool any = false;
    for (; i < dictionary.size() && dictionary[i] >= '0' && dictionary[i] <= '9'; ++i) {
        value = value * 10 + (dictionary[i] - '0');
        any = true;
    }
    // A key with no digits after it counts as absent.
    return any ? std::optional(value) : std::nullopt;
}

} // namespace

std::string withDocumentInfo(std::string pdf, const PdfDocumentInfo& info) {
    // The last trailer and startxref belong to the file's newest cross-reference section, which
    // the update must chain to.
    const auto trailer = pdf.rfind("trailer");
    const auto startXref = pdf.rfind("startxref");
    // No trailer, or a startxref with no trailer before it, leaves the file as it was.
    if (trailer == std::string::npos || startXref == std::string::npos || startXref < trailer)
        return pdf;
    const std::string_view dictionary = std::string_view(pdf).substr(trailer, startXref - trailer);
    const auto size = number(dictionary, "/Size");
    const auto root = number(dictionary, "/Root");
    // The offset after the last startxref is the previous section's position; it becomes /Prev so
    // readers still find the old objects.
    const auto previous = number(std::string_view(pdf).substr(startXref), "startxref");
    if (!size || !root || !previous)
        return pdf;
    if (pdf.back() != '\n')
        pdf += '\n';
    // Objects are numbered below /Size, so /Size is the first free number: with /Size 42 the new
    // dictionary is object 42 and the new trailer says /Size 43.
    const long long object = *size;
    // The new object's byte offset, taken before it is written, is what the xref entry records.
    const std::size_t objectOffset = pdf.size();
    pdf += std::to_string(object) + " 0 obj\n<<";
    for (const auto& [key, value] :
         {std::pair<std::string_view, const std::string&>{"/Title", info.title},
          {"/Author", info.author},
          {"/Subject", info.subject},
          {"/Creator", info.creator}}) {
        // Empty fields are left out of the dictionary rather than written as empty strings.
        if (!value.empty())
            pdf += std::string(key) + " " + textString(value) + "\n";
    }
    pdf += ">>\nendobj\n";
    const std::size_t xrefOffset = pdf.size();
    char entry[32];
    // An xref entry is exactly 20 bytes: a 10-digit offset, a 5-digit generation, the letter n and
    // a two-character end of line, here a space and a newline.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", objectOffset);
    // A subsection of one entry, starting at the new object's number.
    pdf += "xref\n" + std::to_string(object) + " 1\n" + entry;
    // The new trailer keeps the old /Root, points /Info at the new object and chains to the old
    // section through /Prev; startxref gives this section's offset.
    pdf += "trailer\n<< /Size " + std::to_string(object + 1) + " /Root " + std::to_string(*root) +
           " 0 R /Info " + std::to_string(object) + " 0 R /Prev " + std::to_string(*previous) +
           " >>\nstartxref\n" + std::to_string(xrefOffset) + "\n%%EOF\n";
    return pdf;
}

} // namespace settlement
