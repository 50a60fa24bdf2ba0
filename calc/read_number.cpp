// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/read_number.h"

#include "calc/parse_decimal.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace settlement {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Drops blanks and maps the full-width forms of the number characters to
// ASCII. Full-width forms are U+FF0B '+', U+FF0D '-', U+FF0E '.',
// U+FF10..U+FF19 digits (UTF-8 EF BC xx); the ideographic space is U+3000
// (E3 80 80). The ideographic full stop U+3002 (E3 80 82) is the point a
// Chinese keyboard types for "." and reads as one. Any other byte is kept and
// simply ends the number.
std::string normalise(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == ' ' || byte == '\t' || byte == '\n')
            continue;
        if (byte == 0xE3 && text.substr(i, 3) == "\xE3\x80\x80") {
            i += 2;
            continue;
        }
        if (byte == 0xE3 && text.substr(i, 3) == "\xE3\x80\x82") {
            out.push_back('.');
            i += 2;
            continue;
        }
        if (byte == 0xEF && i + 2 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) == 0xBC) {
            const auto low = static_cast<unsigned char>(text[i + 2]);
            char ascii = 0;
            if (low >= 0x90 && low <= 0x99)
                ascii = static_cast<char>('0' + (low - 0x90));
            else if (low == 0x8B)
                ascii = '+';
            else if (low == 0x8D)
                ascii = '-';
            else if (low == 0x8E)
                ascii = '.';
            if (ascii != 0) {
                out.push_back(ascii);
                i += 2;
                continue;
            }
        }
        out.push_back(static_cast<char>(byte));
    }
    return out;
}

// Two's complement of a 16- or 32-bit pattern; wider values stay unsigned.
double radixValue(double unsignedValue, bool asShort, bool asLong) {
    if (asShort)
        return unsignedValue >= 32768.0 ? unsignedValue - 65536.0 : unsignedValue;
    if (asLong)
        return unsignedValue >= 2147483648.0 ? unsignedValue - 4294967296.0 : unsignedValue;
    return unsignedValue;
}

// A number read from the start of a text: its value, how many characters it
// took and whether any of them was a digit.
struct Scan {
    double value = 0;
    std::size_t end = 0;
    bool anyDigit = false;
};

Scan readHex(std::string_view digits) {
    std::size_t n = 0;
    double value = 0;
    while (n < digits.size() && isHexDigit(digits[n])) {
        value = value * 16 + hexValue(digits[n]);
        ++n;
    }
    return {radixValue(value, n >= 1 && n <= 4, n >= 5 && n <= 8), n, n > 0};
}

Scan readOctal(std::string_view digits) {
    std::size_t n = 0;
    double value = 0;
    while (n < digits.size() && isOctalDigit(digits[n])) {
        value = value * 8 + (digits[n] - '0');
        ++n;
    }
    return {radixValue(value, value <= 65535.0, value <= 4294967295.0), n, n > 0};
}

// Reads "[sign] digits [. digits] [E|D [sign] digits]" from the start.
Scan readDecimal(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string mantissa; // digits and at most one point, for parseDecimal
    bool anyDigit = false;
    bool pointSeen = false;
    bool significantSeen = false;
    // Decimal exponent of the first non-zero digit (1 for the units digit
    // counted as position 1, -1 for tenths, ...), to tell overflow from
    // underflow when the value leaves the double range.
    long long leadingPosition = 0;
    int integerDigits = 0;
    int fractionDigits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (pointSeen)
                ++fractionDigits;
            else if (significantSeen)
                ++integerDigits;
            if (c != '0' && !significantSeen) {
                significantSeen = true;
                if (pointSeen) {
                    leadingPosition = -fractionDigits;
                } else {
                    integerDigits = 1;
                }
            }
            mantissa.push_back(c);
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            mantissa.push_back(c);
        } else {
            break;
        }
    }
    if (significantSeen && leadingPosition == 0)
        leadingPosition = integerDigits;
    if (!anyDigit)
        return {0.0, i, false};

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j) {
                if (exponent < 1000000000000000) // beyond any double and any text; saturate
                    exponent = exponent * 10 + (text[j] - '0');
            }
            if (negativeExponent)
                exponent = -exponent;
            i = j;
        }
    }
    if (!significantSeen)
        return {0.0, i, true}; // all zeros: "-0" reads 0 too

    const std::string number = mantissa + "e" + std::to_string(exponent);
    const ParsedDecimal parsed = parseDecimal(number);
    double value = parsed.value;
    if (parsed.outOfRange) {
        // Decimal magnitude of the number: beyond the range it is infinite,
        // below it zero.
        const long long magnitude = leadingPosition + exponent;
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return {negative ? -value : value, i, true};
}

// The radix forms "&H" and "&O" followed by their digits; a bare "&" before
// octal digits is read too, but is no form a user types on purpose.
Scan readRadix(std::string_view s, bool& named) {
    const char kind = s.size() >= 2 ? static_cast<char>(s[1] | 0x20) : '\0';
    named = kind == 'h' || kind == 'o';
    Scan scan = kind == 'h' ? readHex(s.substr(2)) : readOctal(s.substr(named ? 2 : 1));
    scan.end += named ? 2 : 1;
    return scan;
}

// The text as most boxes hold it: ASCII digits with at most one point and at
// most 15 digits in all. Their value M / 10^k has M and 10^k exact in double,
// so the one division rounds it correctly, as parseDecimal does: the same
// value, without the general reading's copies.
std::optional<double> plainDecimal(std::string_view text) {
    constexpr std::size_t kMostDigits = 15;
    constexpr std::array<double, kMostDigits + 1> kPowers{
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t mantissa = 0;
    std::size_t digits = 0;
    std::size_t fraction = 0;
    bool pointSeen = false;
    for (const char c : text) {
        if (isDigit(c)) {
            if (++digits > kMostDigits)
                return std::nullopt;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            fraction += pointSeen ? 1 : 0;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return static_cast<double>(mantissa) / kPowers[fraction];
}

} // namespace

NumberReading readNumberInFull(std::string_view text) {
    if (const std::optional<double> plain = plainDecimal(text))
        return {*plain, NumberFit::Whole};
    const std::string s = normalise(text);
    if (s.empty())
        return {0.0, NumberFit::Empty};
    bool named = true;
    const Scan scan = s[0] == '&' ? readRadix(s, named) : readDecimal(s);
    const bool whole = named && scan.anyDigit && scan.end == s.size();
    return {scan.value, whole ? NumberFit::Whole : NumberFit::Partly};
}

double readNumber(std::string_view text) {
    return readNumberInFull(text).value;
}

} // namespace settlement
