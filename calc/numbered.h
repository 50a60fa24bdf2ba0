// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-capacity tables indexed the way the method numbers them: slots 1 to
// 6, boundary points 0 to 99, sublayers 1 to 99. Every access is checked, so a
// wrong index stops the program at once instead of reading or writing past a
// table (the fuzz targets rely on this).
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace settlement {

[[noreturn]] inline void indexOutOfRange(int index, int first, int last) {
    std::fprintf(stderr, "settlement: index %d outside %d..%d\n", index, first, last);
    std::abort();
}

template <typename T, int First, int Last> class Numbered {
public:
    static constexpr int first = First;
    static constexpr int last = Last;

    T& operator[](int index) { return items_[offset(index)]; }
    const T& operator[](int index) const { return items_[offset(index)]; }

private:
    static std::size_t offset(int index) {
        if (index < First || index > Last)
            indexOutOfRange(index, First, Last);
        return static_cast<std::size_t>(index - First);
    }
    std::array<T, Last - First + 1> items_{};
};

} // namespace settlement
