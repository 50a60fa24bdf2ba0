// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the 45 input boxes into a SettlementInput.
#pragma once

#include "calc/input_boxes.h"
#include "calc/records.h"

namespace settlement {

enum class ReadResult { Read, NotFinite };

struct InputReading {
    ReadResult result = ReadResult::Read;
    int box = 0; // the first box whose number is beyond the 32-bit range
};

// Reads every box with readNumber and keeps it as a 32-bit value in the field
// the box fills (calc/input_boxes.h). A number that does not fit in 32 bits
// (or is infinite) is reported, not kept.
InputReading readInput(const BoxTexts& boxes, SettlementInput& input);

} // namespace settlement
