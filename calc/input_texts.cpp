// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/input_texts.h"

#include "calc/numbered.h"

#include <algorithm>

namespace settlement {
namespace {

// Routes every box or place number through inputBox into InputTexts. Basic boxes index footing,
// and layer values index the layer list at layer − 1. The const reader answers a layer past the
// list with this shared empty string, which lives for the whole program, so it is safe to return
// by reference. The mutable reader grows the list instead.
const std::string kEmpty;

// One body serves both readers, because auto& becomes const std::string& or std::string& to follow
// Layer.
template <typename Layer> auto& layerText(Layer& layer, const InputBox& box) {
    switch (box.kind) {
    case InputBox::Kind::Thickness:
        return layer.thickness;
    case InputBox::Kind::UnitWeight:
        return layer.unitWeight;
    default:
        break;
    }
    return layer.voidRatios.at(static_cast<std::size_t>(box.ratio));
}

} // namespace

int InputTexts::layerCount() const {
    return std::max(kInputLayers, static_cast<int>(layers.size()));
}

const std::string& InputTexts::text(int number) const {
    const InputBox box = inputBox(number);
    if (box.kind == InputBox::Kind::Basic)
        return footing[static_cast<std::size_t>(box.basic)];
    if (static_cast<std::size_t>(box.layer) > layers.size())
        return kEmpty;
    return layerText(layers[static_cast<std::size_t>(box.layer - 1)], box);
}

std::string& InputTexts::text(int number) {
    const InputBox box = inputBox(number);
    if (box.kind == InputBox::Kind::Basic)
        return footing[static_cast<std::size_t>(box.basic)];
    // Growing appends empty layers, so writing a value of layer 8 on a five-layer list leaves
    // layers 6 and 7 empty.
    if (static_cast<std::size_t>(box.layer) > layers.size())
        layers.resize(static_cast<std::size_t>(box.layer));
    return layerText(layers[static_cast<std::size_t>(box.layer - 1)], box);
}

InputTexts inputTextsOf(const BoxTexts& boxes) {
    return withFormBoxes(InputTexts{}, boxes);
}

BoxTexts boxTextsOf(const InputTexts& input) {
    BoxTexts boxes;
    for (int number = 1; number <= kInputBoxes; ++number)
        boxes[boxIndex(number)] = input.text(number);
    return boxes;
}

// Only numbers 1 to 45 are written, so deeper layers stay as they were.
InputTexts withFormBoxes(InputTexts input, const BoxTexts& boxes) {
    for (int number = 1; number <= kInputBoxes; ++number)
        input.text(number) = boxes[boxIndex(number)];
    return input;
}

} // namespace settlement
