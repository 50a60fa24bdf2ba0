// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest decimal text of a number that reads back as exactly the same
// value, and a decimal text read back as a 32-bit value, the same on every
// standard library the program is built with. Where the library has
// floating-point std::to_chars and std::from_chars (libstdc++) they are used;
// elsewhere (the libc++ of the WebAssembly build) the digits come from fmt and
// reading back from std::strtof. The tests compare the two ways. None of it
// follows the C library's locale: the point is a point under every locale.
#pragma once

#include "calc/number.h"

#include <string>
#include <string_view>

namespace settlement::float_text {

// "1.7392384e+01": one digit before the point, none when there is one digit.
std::string scientific(Stored value);
// "17.392384"; a whole number without a point, written out in full.
std::string fixed(Stored value);
// The shorter of the fixed and the scientific text, fixed when equally long.
std::string shortest(Stored value);
std::string shortest(double value);
// The most decimals or significant digits written (17 significant digits
// read back as the same double).
inline constexpr int kMostPlaces = 17;
// "3.80": `places` decimals (0 to kMostPlaces), rounded from the exact binary
// value, an exact half to the even digit; the minus sign of a negative value
// stays when it rounds to zero ("-0.00"). As printf's "%.*f" in the C locale.
std::string decimals(double value, int places);
// "0.2", "1e-05": `digits` significant digits (1 to kMostPlaces) without
// trailing zeros, scientific where the exponent is below -4 or not below
// `digits`. As printf's "%.*g" in the C locale.
std::string significant(double value, int digits);
// The nearest 32-bit value to a plain decimal "[-]digits[.digits]".
Stored readStored(std::string_view text);

// The same, always through fmt and std::strtof: what builds without
// floating-point <charconv> use.
namespace portable {
std::string scientific(Stored value);
std::string fixed(Stored value);
std::string shortest(Stored value);
std::string shortest(double value);
std::string decimals(double value, int places);
std::string significant(double value, int digits);
Stored readStored(std::string_view text);
} // namespace portable

} // namespace settlement::float_text
