// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/read_input.h"

#include "calc/input_boxes.h"
#include "calc/read_number.h"

#include <cmath>

namespace settlement {

InputReading readInput(const BoxTexts& boxes, SettlementInput& input) {
    for (int box = 1; box <= kInputBoxes; ++box) {
        const Stored value = store(readNumber(boxes[boxIndex(box)]));
        if (!std::isfinite(value))
            return {ReadResult::NotFinite, box};
        fieldOfBox(input, box) = value;
    }
    return {};
}

} // namespace settlement
