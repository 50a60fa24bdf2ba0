// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 decoding and terminal display width, for reading input files and for
// lining up the result table in a terminal.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace settlement::utf8 {

// Decodes the UTF-8 sequence that starts at text[pos]. On success returns the
// code point and moves pos past the sequence; a truncated or malformed
// sequence (overlong forms, surrogates and values above U+10FFFF included)
// gives no value and leaves pos where it was.
std::optional<char32_t> decode(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point (at most U+10FFFF, no surrogate).
void append(std::string& out, char32_t codePoint);

// Terminal cells a code point takes: 2 for East Asian wide and full-width
// characters (汉字, full-width forms, CJK punctuation), 0 for control
// characters and combining marks, 1 for everything else.
int cellWidth(char32_t codePoint);

// Cells a UTF-8 text takes in a terminal; a byte that is not valid UTF-8
// counts as one cell.
int displayWidth(std::string_view text);

} // namespace settlement::utf8
