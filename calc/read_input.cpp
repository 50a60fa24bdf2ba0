// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/read_input.h"

#include "calc/input_boxes.h"
#include "calc/read_number.h"

#include <algorithm>
#include <cmath>

namespace settlement {

// The layer count is set to kInputLayers before any box is read. Boxes are read in order, and the
// first one whose stored value is not finite stops the reading and is returned; earlier fields
// keep their new values and later ones keep their old ones.
InputReading readInput(const BoxTexts& boxes, SettlementInput& input) {
    input.layerCount = kInputLayers;
    for (int box = 1; box <= kInputBoxes; ++box) {
        const Stored value = store(readNumber(boxes[boxIndex(box)]));
        if (!std::isfinite(value))
            return {ReadResult::NotFinite, box};
        fieldOfBox(input, box) = value;
    }
    return {};
}

InputReading readInput(const InputTexts& texts, SettlementInput& input) {
    // The count is capped at kMaxLayers before it sets how many places are read, so the loop never
    // reaches beyond the layers the input can hold.
    input.layerCount = std::min(texts.layerCount(), kMaxLayers);
    for (int place = 1, last = inputPlaces(input.layerCount); place <= last; ++place) {
        const Stored value = store(readNumber(texts.text(place)));
        if (!std::isfinite(value))
            return {ReadResult::NotFinite, place};
        fieldOfBox(input, place) = value;
    }
    return {};
}

} // namespace settlement
