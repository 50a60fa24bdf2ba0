// SPDX-License-Identifier: GPL-3.0-or-later
// The text forms of every number a user reads: the results window, the code
// method's table, the stress diagram, the report, shared by every front end.
// No toolkit and no locale: the windows, the command line and the tests use
// these, and a decimal point is a point whatever the process's locale is.
//
// The kept values' patterns (fixed2, fixed3, grouped2, totalText): a kept
// value is first written as the shortest decimal that reads back as the same
// 32-bit float (what the user typed, or what the calculation kept), and that
// decimal is rounded to the pattern's decimals, halves away from zero. A value
// that rounds to zero shows no minus sign. Infinities and NaN show as "∞", "-∞"
// and "NaN". The figures computed in double (decimals, significant) are
// rounded from their exact binary value instead.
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

// A figure computed in double ("%.*f" of the C locale): `places` decimals
// rounded from its exact binary value, an exact half to the even digit, as the
// code method's table, the diagram's depths and ticks and the report's
// millimetres and shares write it ("3.80", "173.9", "43"; "-0.00", "inf").
std::string decimals(double value, int places);
// A figure computed in double with `digits` significant digits, trailing
// zeros dropped ("%.*g" of the C locale): "0.2", "25", "1e-05".
std::string significant(double value, int digits);

// The total as the total box keeps it: written with "###,###.00" and read back
// as a 32-bit number.
Stored roundedTotal(Stored totalSettlement);
// The text of the total box: the shortest decimal of roundedTotal, without
// group separators or trailing zeros ("17.39", "12.3", "20", "0").
std::string totalText(Stored totalSettlement);

} // namespace settlement::patterns
