// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/texts/number_patterns.h"

#include "presentation/texts/float_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace settlement::patterns {
namespace {

constexpr std::string_view kInfinity = "∞";
constexpr std::string_view kNotANumber = "NaN";

// A finite value as a decimal fixed-point text, split at the point.
struct Decimal {
    bool negative = false;
    std::string integer;  // no leading zeros; empty for 0
    std::string fraction; // as many decimals as asked for
};

// The shortest decimal that reads back as the same float, rounded to
// `decimals` places, halves away from zero.
Decimal roundedDecimal(Stored value, int decimals) {
    const std::string scientific = float_text::scientific(value);
    std::string_view text(scientific);

    Decimal d;
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.')
            digits.push_back(c);
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // Digits before the point: exponent + 1 (none when the value is below 1).
    const int before = exponent + 1;
    std::string integer;
    std::string fraction;
    if (before > 0) {
        integer = digits.substr(
            0, std::min<std::size_t>(digits.size(), static_cast<std::size_t>(before)));
        // When the digits run out before the point, zeros make up the integer part: "6.4e+02"
        // gives the digits "64" and 3 places before the point, so the integer part is "640" and
        // the fraction is empty.
        integer.resize(static_cast<std::size_t>(before), '0');
        if (digits.size() > static_cast<std::size_t>(before))
            fraction = digits.substr(static_cast<std::size_t>(before));
    } else {
        // Below 1, the fraction starts with the zeros that the exponent implies: "4.56e-03" has 2
        // places before the point, so the fraction is "00456" and the integer part is empty.
        fraction = std::string(static_cast<std::size_t>(-before), '0') + digits;
    }

    const auto places = static_cast<std::size_t>(decimals);
    // Only the first dropped digit decides the rounding. Because the sign was split off first,
    // rounding the magnitude up gives halves away from zero for both signs. For 12.345 at 2
    // places, fraction[2] is '5', so the value rounds up.
    const bool roundUp = fraction.size() > places && fraction[places] >= '5';
    fraction.resize(places, '0');
    if (roundUp) {
        // The carry runs through the integer and fraction digits joined together. Trailing 9s
        // become 0s, and a leading '1' is added when every digit was 9. For 9.996 at 2 places,
        // "999" becomes "1000", which splits into "10" and "00".
        std::string all = integer + fraction;
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[static_cast<std::size_t>(i)] == '9')
            all[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0)
            ++all[static_cast<std::size_t>(i)];
        else
            all.insert(all.begin(), '1');
        integer = all.substr(0, all.size() - places);
        fraction = all.substr(all.size() - places);
    }
    // Leading zeros are stripped so that a value below 1 keeps an empty integer part. The callers
    // add the "0" where their pattern wants one.
    const auto firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? std::string() : integer.substr(firstNonZero);
    d.integer = integer;
    d.fraction = fraction;
    // Nothing left but zeros: no minus sign.
    if (d.integer.empty() && d.fraction.find_first_not_of('0') == std::string::npos)
        d.negative = false;
    return d;
}

// NaN is written without a sign. Infinities keep theirs, giving "∞" or "-∞".
std::string notFinite(Stored value) {
    if (std::isnan(value))
        return std::string(kNotANumber);
    return (value < 0 ? "-" : "") + std::string(kInfinity);
}

std::string withDecimals(Stored value, int decimals) {
    if (!std::isfinite(value))
        return notFinite(value);
    const Decimal d = roundedDecimal(value, decimals);
    // Decimal keeps an empty integer part for values below 1, so "0" is put in before the point:
    // 0.004 becomes "0.00".
    return (d.negative ? "-" : "") + (d.integer.empty() ? "0" : d.integer) + "." + d.fraction;
}

std::string groupedByThrees(const std::string& integer) {
    std::string out;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits left after it, so
        // "1234567" becomes "1,234,567". An empty integer stays empty.
        if (i > 0 && (integer.size() - i) % 3 == 0)
            out.push_back(',');
        out.push_back(integer[i]);
    }
    return out;
}

} // namespace

std::string fixed2(Stored value) {
    return withDecimals(value, 2);
}

std::string fixed3(Stored value) {
    return withDecimals(value, 3);
}

std::string grouped2(Stored value) {
    if (!std::isfinite(value))
        return notFinite(value);
    const Decimal d = roundedDecimal(value, 2);
    return (d.negative ? "-" : "") + groupedByThrees(d.integer) + "." + d.fraction;
}

std::string formatted(Stored value, NumberPattern pattern) {
    // Every pattern other than Fixed3 is written with two decimals.
    return pattern == NumberPattern::Fixed3 ? fixed3(value) : fixed2(value);
}

Stored roundedTotal(Stored totalSettlement) {
    if (!std::isfinite(totalSettlement))
        return totalSettlement;
    // The rounded magnitude is read back as a 32-bit value, and the sign is put back afterwards. A
    // total that rounds to zero comes back as positive zero, because roundedDecimal has already
    // dropped its sign.
    const Decimal d = roundedDecimal(totalSettlement, 2);
    const std::string text = (d.integer.empty() ? "0" : d.integer) + "." + d.fraction;
    const Stored value = float_text::readStored(text);
    return d.negative ? -value : value;
}

std::string shortest(Stored value) {
    return float_text::shortest(value);
}

std::string decimals(double value, int places) {
    return float_text::decimals(value, places);
}

std::string significant(double value, int digits) {
    return float_text::significant(value, digits);
}

std::string totalText(Stored totalSettlement) {
    const Stored value = roundedTotal(totalSettlement);
    if (!std::isfinite(value))
        return notFinite(value);
    // A zero total is answered here, before float_text::fixed.
    if (value == 0)
        return "0";
    return float_text::fixed(value);
}

} // namespace settlement::patterns
