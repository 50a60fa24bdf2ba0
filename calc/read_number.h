// SPDX-License-Identifier: GPL-3.0-or-later
// How the text of an input box becomes a number.
#pragma once

#include <string_view>

namespace settlement {

// Reads the number at the start of a box text, as the input boxes are read
// for the long-standing results (calc/number.h): blanks anywhere are
// ignored, the longest beginning that looks like a number counts, and text
// without a digit reads as 0.
//
//  - Blanks, tabs, line feeds and the ideographic space are removed first.
//  - Full-width digits, plus, minus ("－") and full stop ("．") read like
//    ASCII; the ideographic full stop ("。", what a Chinese keyboard types
//    for a point) is a decimal point too: "1。2" reads 1.2.
//  - "&H" (hexadecimal), "&O" or a bare "&" (octal) start a radix integer,
//    read up to the first character that is not such a digit. Hexadecimal
//    with 1 to 4 digits is a 16-bit two's-complement value (&HFFFF = -1),
//    with 5 to 8 digits a 32-bit one; an octal number whose value fits in 16
//    bits is a 16-bit two's-complement value, one that fits in 32 bits a
//    32-bit one. Longer radix numbers read as their plain unsigned value (a
//    huge one becomes infinite, which the calculation then refuses).
//  - Otherwise: optional sign, digits with at most one ".", optional exponent
//    (E or D, either case, optional sign, digits). An exponent letter without
//    a digit after it ends the number. The decimal point is always ".".
//  - A magnitude beyond the double range reads as infinity, one too small as 0.
double readNumber(std::string_view text);

// How much of a box text the reading above takes.
enum class NumberFit {
    Empty, // nothing but blanks: reads 0, as an empty box always has
    Whole, // the text, blanks aside, is exactly the number read
    Partly // something was left unread, or no digit was read at all
};

// The number readNumber reads, and whether it is all the text says. A text
// that is only partly read (“64o”, “1,200”, “6.4.0”, “l.2”) was most likely
// mistyped; so is a bare “&” before octal digits, which only the "&H" and
// "&O" forms stand for on purpose.
struct NumberReading {
    double value = 0;
    NumberFit fit = NumberFit::Empty;
};
NumberReading readNumberInFull(std::string_view text);

} // namespace settlement
