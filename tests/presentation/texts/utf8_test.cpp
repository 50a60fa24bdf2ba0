// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 text in terminal cells, for lining up the result table.
#include "presentation/texts/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace settlement {
namespace {

TEST(Utf8, DisplayWidthCountsCjkAsTwoCells) {
    const struct {
        std::string text;
        int width;
    } cases[] = {
        {"", 0},
        {"0.633", 5},
        {"序号", 4},
        {"分层沉降量 (cm)", 15},
        {"－1", 3},              // full-width minus
        {"∞", 1},                // ambiguous width: one cell
        {"e\u0301", 1},          // combining accent
        {"\xF0\xA0\x80\x80", 2}, // U+20000, beyond the BMP
        {"a\xFF\xE6", 3},        // bytes that are not UTF-8: one cell each
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8::displayWidth(c.text), c.width) << c.text;
}

} // namespace
} // namespace settlement
