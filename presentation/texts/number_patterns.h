// SPDX-License-Identifier: GPL-3.0-or-later
// The text forms of the numbers in the results window, shared by every front
// end. No toolkit: the windows, the command line and the tests use these.
//
// Rounding: a kept value is first written as the shortest decimal that reads
// back as the same 32-bit float (what the user typed, or what the calculation
// kept), and that decimal is rounded to the pattern's decimals, halves away
// from zero. A value that rounds to zero shows no minus sign. Infinities and
// NaN show as "∞", "-∞" and "NaN".
#pragma once

#include "calc/number.h"

#include <string>

namespace settlement::patterns {

// The patterns of the result columns (the row of the base writes its values
// with grouped2).
enum class NumberPattern {
    Fixed2, // "0.00"
    Fixed3, // "0.000"
};

// The value written with the pattern.
std::string formatted(Stored value, NumberPattern pattern);

// "0.00": two decimals, at least one digit before the point.
std::string fixed2(Stored value);
// "0.000": three decimals, at least one digit before the point.
std::string fixed3(Stored value);
// "###,###.00": two decimals, integer part grouped by threes, no digit when 0.
std::string grouped2(Stored value);

// The shortest decimal that reads back as the same 32-bit value, as a value
// typed into a box is written back ("1.2", "640", "1e-07").
std::string shortest(Stored value);

// The total as the total box keeps it: written with "###,###.00" and read back
// as a 32-bit number.
Stored roundedTotal(Stored totalSettlement);
// The text of the total box: the shortest decimal of roundedTotal, without
// group separators or trailing zeros ("17.39", "12.3", "20", "0").
std::string totalText(Stored totalSettlement);

} // namespace settlement::patterns
