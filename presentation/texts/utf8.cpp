// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/texts/utf8.h"

#include <algorithm>
#include <array>

namespace settlement::utf8 {

std::optional<char32_t> decode(std::string_view text, std::size_t& pos) {
    if (pos >= text.size())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[pos]);
    // A byte below 0x80 is its own code point, a one-byte sequence.
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    // The lead byte fixes the sequence's length, its payload bits and the smallest code point that
    // length may encode. Lead bytes outside these ranges are rejected: continuation bytes, 0xC0
    // and 0xC1, and 0xF5 and above.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // The check happens before any continuation byte is read. Since pos is below size here, the
    // subtraction cannot wrap.
    if (text.size() - pos < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        // Each continuation byte must have the form 10xxxxxx, and its six low bits are shifted in.
        // For "∞", the bytes E2 88 9E build 0x2, then 0x88, then 0x221E.
        if ((next & 0xC0u) != 0x80u)
            return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // A value below the length's smallest is an overlong form: E0 80 80 gives 0, which is under
    // 0x800. Surrogates and values past U+10FFFF are rejected as well. pos moves only after every
    // check has passed.
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    pos += length;
    return codePoint;
}

void append(std::string& out, char32_t codePoint) {
    const auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
    // The byte count follows from the code point's range, and the input is not checked. Surrogates
    // and values above U+10FFFF are left to the caller.
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// East Asian Wide (W) and Fullwidth (F) blocks, coarsely: enough for Chinese
// text, CJK punctuation, full-width forms and the common emoji blocks.
constexpr std::array kWide{
    Range{0x1100, 0x115F},   Range{0x231A, 0x231B},   Range{0x2329, 0x232A},
    Range{0x2E80, 0x303E},   Range{0x3041, 0x33FF},   Range{0x3400, 0x4DBF},
    Range{0x4E00, 0x9FFF},   Range{0xA000, 0xA4CF},   Range{0xA960, 0xA97F},
    Range{0xAC00, 0xD7A3},   Range{0xF900, 0xFAFF},   Range{0xFE10, 0xFE19},
    Range{0xFE30, 0xFE6F},   Range{0xFF00, 0xFF60},   Range{0xFFE0, 0xFFE6},
    Range{0x1F300, 0x1F64F}, Range{0x1F900, 0x1F9FF}, Range{0x20000, 0x2FFFD},
    Range{0x30000, 0x3FFFD},
};

// Combining marks and zero-width characters.
constexpr std::array kZero{
    Range{0x0300, 0x036F}, Range{0x200B, 0x200F}, Range{0x2028, 0x202E}, Range{0x2060, 0x2064},
    Range{0x20D0, 0x20FF}, Range{0xFE00, 0xFE0F}, Range{0xFE20, 0xFE2F}, Range{0xFEFF, 0xFEFF},
};

template <std::size_t N> bool inRanges(const std::array<Range, N>& ranges, char32_t codePoint) {
    // The ranges are scanned linearly, so their order does not matter.
    return std::any_of(ranges.begin(), ranges.end(), [codePoint](const Range& range) {
        return codePoint >= range.first && codePoint <= range.last;
    });
}

} // namespace

int cellWidth(char32_t codePoint) {
    // C0 controls, DEL and C1 controls take no cell.
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0))
        return 0;
    if (inRanges(kZero, codePoint))
        return 0;
    if (inRanges(kWide, codePoint))
        return 2;
    return 1;
}

// The text is decoded code point by code point, and each code point's cell width is added. For
// example, "汉a" gives 2 + 1 = 3.
int displayWidth(std::string_view text) {
    int width = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (const auto codePoint = decode(text, pos)) {
            width += cellWidth(*codePoint);
        } else {
            // A byte that does not start a valid sequence counts as one cell and is skipped alone,
            // so decoding picks up again at the next byte.
            ++width;
            ++pos;
        }
    }
    return width;
}

} // namespace settlement::utf8
