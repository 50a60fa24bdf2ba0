// SPDX-License-Identifier: GPL-3.0-or-later
// A decimal text ("123.45e-6") to the nearest double, the same on every
// standard library the calculation is built with: std::from_chars where the
// library has it for floating point (libstdc++), std::strtod elsewhere (the
// libc++ of the WebAssembly build, whose C library rounds correctly too).
#pragma once

#include <string>

namespace settlement {

struct ParsedDecimal {
    double value = 0;
    bool outOfRange = false; // beyond the double range, or below its smallest normal number
};

// text: "[-]digits[.digits]e[-]digits", as readNumber builds it.
ParsedDecimal parseDecimal(const std::string& text);
// The same through std::strtod always, so that the tests can compare the two.
ParsedDecimal parseDecimalWithStrtod(const std::string& text);

} // namespace settlement
