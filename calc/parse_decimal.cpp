// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/parse_decimal.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace settlement {

ParsedDecimal parseDecimalWithStrtod(const std::string& text) {
    // strtod reports range errors only by setting errno, so errno must be cleared first; a stale
    // ERANGE left by an earlier call would otherwise flag a good read.
    errno = 0;
    ParsedDecimal parsed;
    parsed.value = std::strtod(text.c_str(), nullptr);
    parsed.outOfRange = errno == ERANGE;
    return parsed;
}

ParsedDecimal parseDecimal(const std::string& text) {
#if defined(__cpp_lib_to_chars)
    ParsedDecimal parsed;
    // On result_out_of_range from_chars leaves value unchanged, so it stays 0 with the flag set,
    // whereas strtod returns a huge or tiny value.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed.value);
    parsed.outOfRange = result.ec == std::errc::result_out_of_range;
    return parsed;
#else
    return parseDecimalWithStrtod(text);
#endif
}

} // namespace settlement
