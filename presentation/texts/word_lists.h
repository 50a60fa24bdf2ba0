// SPDX-License-Identifier: GPL-3.0-or-later
// Words joined into a list for a message: "a, b, c or d", "a、b、c 或 d".
#pragma once

#include <string>
#include <string_view>

namespace settlement {

template <typename Words>
std::string wordList(const Words& words, std::string_view comma, std::string_view lastComma) {
    std::string list;
    std::size_t i = 0;
    for (const auto& word : words) {
        if (i > 0)
            list += i + 1 == std::size(words) ? lastComma : comma;
        list += word;
        ++i;
    }
    return list;
}

} // namespace settlement
