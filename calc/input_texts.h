// SPDX-License-Identifier: GPL-3.0-or-later
// The input of a calculation as typed: the footing's values and the ground as
// a list of layers from the surface down, each with its texts. Every method
// reads this one input (the layer-wise summation, the code method, the
// plan); the 45 boxes of the input window are its view of the footing and of
// layers 1 to 5 (boxTextsOf, withFormBoxes).
#pragma once

#include "calc/input_boxes.h"
#include "calc/records.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

// One soil layer as typed.
struct LayerTexts {
    std::string thickness;                                     // m
    std::string unitWeight;                                    // kN/m3
    std::array<std::string, kVoidRatiosPerCurve> voidRatios{}; // at 0 … 400 kPa

    bool operator==(const LayerTexts&) const = default;
};

// The texts of a layer that are one string each, by their key in an input
// file. A layer gains such a key by a member of LayerTexts and a row here:
// the file reader and writer follow from this table.
struct LayerTextKey {
    std::string_view key;
    std::string LayerTexts::*text;
};
inline constexpr std::array<LayerTextKey, 2> kLayerTextKeys{{
    {kThicknessKey, &LayerTexts::thickness},
    {kUnitWeightKey, &LayerTexts::unitWeight},
}};

struct InputTexts {
    // The basic boxes (load, base depth, length, width, water table), in the
    // order of kBasicBoxes.
    std::array<std::string, kBasicBoxes.size()> footing{};
    // Layer 1 at the ground surface; 1 to kMaxLayers of them. Fewer than five
    // count as five, the rest empty.
    std::vector<LayerTexts> layers = std::vector<LayerTexts>(kInputLayers);

    // M = max(5, N).
    int layerCount() const;
    // The text of box TextN or of a place after Text45 (calc/input_boxes.h);
    // a layer beyond the list reads "".
    const std::string& text(int number) const;
    std::string& text(int number); // grows the list to the layer
    bool operator==(const InputTexts&) const = default;
};

// The input of the 45 boxes: five layers.
InputTexts inputTextsOf(const BoxTexts& boxes);

// The input window's view: the footing and layers 1 to 5.
BoxTexts boxTextsOf(const InputTexts& input);

// The input with the footing and layers 1 to 5 as the boxes have them and
// layers 6 on kept: a form edit never drops the deeper layers.
InputTexts withFormBoxes(InputTexts input, const BoxTexts& boxes);

} // namespace settlement
