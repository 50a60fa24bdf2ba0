// SPDX-License-Identifier: GPL-3.0-or-later
// readNumber on arbitrary box texts. Besides never crashing, it must agree
// with itself the way a user expects: blanks anywhere change nothing, the
// full-width forms of digits, signs and the point read like ASCII, text
// without a digit reads 0, and plain decimal text reads as the C library
// reads it, once kept as a 32-bit value.
#include "calc/number.h"
#include "calc/read_number.h"
#include "fuzz/fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using settlement::readNumber;
using settlement::store;

// Same number: equal, or both NaN (never expected, checked separately).
bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// The full-width form (U+FF0B, U+FF0D, U+FF0E, U+FF10..U+FF19) of every ASCII
// digit, sign and point in the text.
std::string fullWidth(std::string_view text) {
    std::string out;
    for (const char c : text) {
        unsigned char low = 0;
        if (c >= '0' && c <= '9')
            low = static_cast<unsigned char>(0x90 + (c - '0'));
        else if (c == '+')
            low = 0x8B;
        else if (c == '-')
            low = 0x8D;
        else if (c == '.')
            low = 0x8E;
        if (low == 0) {
            out.push_back(c);
        } else {
            out += "\xEF\xBC";
            out.push_back(static_cast<char>(low));
        }
    }
    return out;
}

bool hasDigitOrRadix(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == '&')
            return true;
        if (text.substr(i, 2) == "\xEF\xBC" && i + 2 < text.size()) {
            const auto low = static_cast<unsigned char>(text[i + 2]);
            if (low >= 0x90 && low <= 0x99)
                return true;
        }
    }
    return false;
}

bool isPlainDecimal(std::string_view text) {
    return text.find_first_not_of("0123456789+-.eE") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = readNumber(text);

    // Every text has a magnitude, infinite or not: never "not a number".
    FUZZ_CHECK(!std::isnan(value));

    if (!hasDigitOrRadix(text))
        FUZZ_CHECK(value == 0);

    // A blank, a tab or an ideographic space typed between two characters.
    constexpr std::string_view kBlanks[] = {" ", "\t", "\n", "\xE3\x80\x80"};
    const std::size_t positions[] = {0, size / 2, size, size > 0 ? data[0] % (size + 1) : 0};
    for (std::size_t i = 0; i < std::size(positions); ++i) {
        const std::size_t at = positions[i];
        if (at < size && isContinuationByte(text[at]))
            continue; // inside a character
        std::string spaced(text);
        spaced.insert(at, kBlanks[i]);
        FUZZ_CHECK(same(readNumber(spaced), value));
    }

    FUZZ_CHECK(same(readNumber(fullWidth(text)), value));

    if (isPlainDecimal(text)) {
        const std::string terminated(text);
        const double library = std::strtod(terminated.c_str(), nullptr);
        // Below the double range the two may differ (0 or a subnormal); kept
        // as 32-bit values they may not.
        FUZZ_CHECK(store(library) == store(value));
    }
    return 0;
}
