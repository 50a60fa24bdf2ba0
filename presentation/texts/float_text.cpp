// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/texts/float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#define FMT_HEADER_ONLY
#include <fmt/format.h>

namespace settlement::float_text {

namespace {
int placesWithin(int places) {
    // For example, 20 becomes 17 and −1 becomes 0; significant then raises 0 to 1.
    return std::clamp(places, 0, kMostPlaces);
}
} // namespace

namespace portable {
namespace {

// fmt writes through a format of its own, never the C library's locale.
template <typename... Arguments>
std::string formatted(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    char buffer[400];
    // format_to_n stops at the end of the buffer and never writes past it. The widest text
    // "{:.17f}" can make of a double is a sign, 309 digits, a point and 17 decimals, which fits in
    // 400.
    const auto end =
        fmt::format_to_n(buffer, sizeof buffer, format, std::forward<Arguments>(arguments)...).out;
    return std::string(buffer, end);
}

// The shortest round-trip digits of a finite value: d1 d2 … dn × 10^(exponent
// - n + 1), no leading or trailing zeros.
struct Digits {
    bool negative = false;
    std::string digits; // "0" for zero
    int exponent = 0;   // of the first digit
};

// fmt writes the shortest digits in a notation of its own choosing ("17.392384",
// "1e-07", "1.2345679e+08"); only the digits and the place of the point are taken.
template <typename T> Digits shortestDigits(T value) {
    char buffer[64];
    const auto end = fmt::format_to_n(buffer, sizeof buffer, "{}", value).out;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    Digits d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    // Digits before the point. When fmt writes no point, all the digits are before it.
    int pointAt = -1; // digits before the point
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.')
            pointAt = static_cast<int>(d.digits.size());
        else
            d.digits.push_back(text[i]);
    }
    if (pointAt < 0)
        pointAt = static_cast<int>(d.digits.size());
    int exponent = 0;
    // Only the digits after 'e' are read as the power of ten; "e-07" gives −7.
    if (i < text.size())
        exponent = std::atoi(std::string(text.substr(i + 1)).c_str());
    const auto first = d.digits.find_first_not_of('0');
    // Zero, and also −0, becomes the digit "0" with exponent 0; the sign stays in negative.
    if (first == std::string::npos) {
        d.digits = "0";
        d.exponent = 0;
        return d;
    }
    d.digits.erase(0, first);
    // The exponent is worked out from the point and the digits. For "17.392384", pointAt 2 and no
    // leading zero give 2−0−1 = 1. For "1e-07", 1−0−1−7 = −7. For "0.001", digits "0001" with
    // first at 3 give 1−3−1 = −3 and keep "1".
    d.exponent = pointAt - static_cast<int>(first) - 1 + exponent;
    const auto last = d.digits.find_last_not_of('0');
    // Trailing zeros are dropped, so "1200" keeps "12" with exponent 3.
    d.digits.erase(last + 1);
    return d;
}

template <typename T> std::string scientificOf(T value) {
    const Digits d = shortestDigits(value);
    std::string text = d.negative ? "-" : "";
    text += d.digits.front();
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    const int magnitude = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    // The exponent always has at least two digits: exponent 1 gives "e+01" and −7 gives "e-07".
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

template <typename T> std::string fixedOf(T value) {
    const Digits d = shortestDigits(value);
    const int length = static_cast<int>(d.digits.size());
    // For example, 1.2345679e+08 has 8 digits and exponent 8, so it is written in full by
    // "{:.0f}".
    if (d.exponent + 1 >= length) {
        // A whole number: its exact digits are as short as any and nearest.
        return formatted("{:.0f}", static_cast<double>(value));
    }
    std::string text = d.negative ? "-" : "";
    // Below 1, exponent −3 with digits "1" puts two zeros after "0." to give "0.001". Otherwise
    // the point goes after exponent+1 digits, so "17392384" with exponent 1 gives "17.392384".
    if (d.exponent < 0)
        text += "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    else
        text += d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
                d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
    return text;
}

std::string notFinite(double value) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    return value < 0 ? "-inf" : "inf";
}

template <typename T> std::string shortestOf(T value) {
    if (!std::isfinite(value))
        return notFinite(value);
    std::string fixedText = fixedOf(value);
    std::string scientificText = scientificOf(value);
    // For 1e-07, scientific "1e-07" (5 characters) beats fixed "0.0000001" (9). An equal length
    // keeps fixed.
    return scientificText.size() < fixedText.size() ? scientificText : fixedText;
}

} // namespace

std::string scientific(Stored value) {
    // A non-finite value never reaches the digit parsing, which expects digits from fmt.
    return std::isfinite(value) ? scientificOf(value) : notFinite(value);
}

std::string fixed(Stored value) {
    return std::isfinite(value) ? fixedOf(value) : notFinite(value);
}

std::string shortest(Stored value) {
    return shortestOf(value);
}

std::string shortest(double value) {
    return shortestOf(value);
}

std::string decimals(double value, int places) {
    // The number of decimals is given at run time through the nested "{}" of the format.
    return formatted("{:.{}f}", value, placesWithin(places));
}

std::string significant(double value, int digits) {
    // Zero significant digits are raised to one, as "%g" treats a precision of 0.
    return formatted("{:.{}g}", value, std::max(placesWithin(digits), 1));
}

Stored readStored(std::string_view text) {
    // Text that strtof cannot read gives 0. Characters after the number are ignored, since the end
    // pointer is not used.
    return std::strtof(std::string(text).c_str(), nullptr);
}

} // namespace portable

#if defined(__cpp_lib_to_chars)

namespace {
// The format arguments are passed through. None gives the shortest round-trip text, a format alone
// the shortest in that format, and a format with a precision that many digits.
template <typename T, typename... Format> std::string toChars(T value, Format... format) {
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format...).ptr;
    return std::string(buffer, end);
}
} // namespace

std::string scientific(Stored value) {
    return toChars(value, std::chars_format::scientific);
}

std::string fixed(Stored value) {
    return toChars(value, std::chars_format::fixed);
}

std::string shortest(Stored value) {
    return toChars(value);
}

std::string shortest(double value) {
    return toChars(value);
}

std::string decimals(double value, int places) {
    return toChars(value, std::chars_format::fixed, placesWithin(places));
}

std::string significant(double value, int digits) {
    return toChars(value, std::chars_format::general, std::max(placesWithin(digits), 1));
}

Stored readStored(std::string_view text) {
    Stored value = 0;
    // A failed read leaves value at 0, as the portable strtof does.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

#else

// Without floating-point to_chars, each function hands its value to the portable one.
std::string scientific(Stored value) {
    return portable::scientific(value);
}

std::string fixed(Stored value) {
    return portable::fixed(value);
}

std::string shortest(Stored value) {
    return portable::shortest(value);
}

std::string shortest(double value) {
    return portable::shortest(value);
}

std::string decimals(double value, int places) {
    return portable::decimals(value, places);
}

std::string significant(double value, int digits) {
    return portable::significant(value, digits);
}

Stored readStored(std::string_view text) {
    return portable::readStored(text);
}

#endif

} // namespace settlement::float_text
