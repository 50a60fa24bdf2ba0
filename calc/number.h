// SPDX-License-Identifier: GPL-3.0-or-later
// The number discipline of the calculation.
//
// Every quantity the calculation keeps is a 32-bit float and every count a
// 16-bit signed integer. Arithmetic between kept values is done in double
// precision and rounded to the nearest float once, when the result is kept.
// The results (down to the last printed digit of a settlement) depend on
// exactly where these roundings happen, so they are spelled out with the
// helpers below instead of implicit conversions.
//
// The figures reproduce the long-standing results of this calculation digit
// for digit: the worked example gives 17.3923836 cm, and so does every input
// as it always did. A few of the choices that this rests on would look
// arbitrary in a fresh design; each is a named fact in calc/long_standing.h,
// used where it applies, pointing back here, and tested on its own
// (tests/calc/long_standing_test.cpp). Change none of them without meaning to
// change the results.
#pragma once

#include <cstdint>

namespace settlement {

// A kept quantity: stresses, depths, void ratios, settlements.
using Stored = float;

// A kept count: sublayers per slot and in all.
using Count = std::int16_t;

// Rounds a double-precision intermediate to the nearest float, the one
// rounding that happens when a value is kept.
constexpr Stored store(double value) {
    return static_cast<Stored>(value);
}

// Widens a kept value for double-precision arithmetic (exact).
constexpr double wide(Stored value) {
    return static_cast<double>(value);
}

} // namespace settlement
