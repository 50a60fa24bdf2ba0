// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the input (the 45 boxes, or the footing and every layer) into a
// SettlementInput.
#pragma once

#include "calc/input_boxes.h"
#include "calc/input_texts.h"
#include "calc/records.h"

namespace settlement {

enum class ReadResult { Read, NotFinite };

struct InputReading {
    ReadResult result = ReadResult::Read;
    int box = 0; // the first box (or place after Text45) whose number is beyond the 32-bit range
};

// Reads every box with readNumber and keeps it as a 32-bit value in the field
// the box fills (calc/input_boxes.h). A number that does not fit in 32 bits
// (or is infinite) is reported, not kept.
InputReading readInput(const BoxTexts& boxes, SettlementInput& input);

// The same for the footing and every layer, boxes 1 to 45 first and then the
// places of layers 6 on; the input's layer count is M = max(5, N).
InputReading readInput(const InputTexts& texts, SettlementInput& input);

} // namespace settlement
