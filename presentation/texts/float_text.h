// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest decimal text of a number that reads back as exactly the same
// value, and a decimal text read back as a 32-bit value, the same on every
// standard library the program is built with. Where the library has
// floating-point std::to_chars and std::from_chars (libstdc++) they are used;
// elsewhere (the libc++ of the WebAssembly build) the shortest digits come
// from fmt and reading back from std::strtof. The tests compare the two ways.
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
// The nearest 32-bit value to a plain decimal "[-]digits[.digits]".
Stored readStored(std::string_view text);

// The same, always through fmt and std::strtof: what builds without
// floating-point <charconv> use.
namespace portable {
std::string scientific(Stored value);
std::string fixed(Stored value);
std::string shortest(Stored value);
std::string shortest(double value);
Stored readStored(std::string_view text);
} // namespace portable

} // namespace settlement::float_text
