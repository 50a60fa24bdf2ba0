// SPDX-License-Identifier: GPL-3.0-or-later
// The whole calculation fed arbitrary texts in its 45 boxes, one box per line
// of the input. Every run must either be refused before anything is shown or
// complete in the order the user sees; an index past a table aborts inside
// the records.
#include "fuzz/run_checks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    settlement::fuzzing::runAndCheck(settlement::fuzzing::boxTextsOf(text));
    return 0;
}
