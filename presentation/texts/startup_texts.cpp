// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/texts/startup_texts.h"

namespace settlement {

namespace {

// The worked example, field by field.
struct BasicText {
    // A pointer to the input's field is kept rather than a box number. Each text then lands in the
    // box that basicBox assigns to that field.
    Stored SettlementInput::*field;
    const char* text;
};
constexpr std::array<BasicText, 5> kBasicTexts{{
    {&SettlementInput::load, "640"},            // kN
    {&SettlementInput::baseDepth, "1.2"},       // m
    {&SettlementInput::waterTableDepth, "1.2"}, // m, the base level
    {&SettlementInput::baseLength, "2"},        // m
    {&SettlementInput::baseWidth, "2"},         // m
}};

struct LayerTexts {
    const char* thickness;                                   // m
    const char* unitWeight;                                  // kN/m3
    std::array<const char*, kVoidRatiosPerCurve> voidRatios; // at 0 to 400 kPa
};
// There is one row per input layer, from the top down. The array's size refuses more rows than
// kInputLayers at compile time.
constexpr std::array<LayerTexts, kInputLayers> kLayerTexts{{
    {"3.2", "18", {"1.19", "1.065", "0.995", "0.905", "0.850", "0.81"}},
    {"6", "19", {"0.982", "0.964", "0.952", "0.936", "0.924", "0.919"}},
    {"0.7", "20", {"1.1", "1.0", "0.9", "0.8", "0.7", "0.6"}},
    {"4", "21", {"1.2", "1.1", "1", "0.9", "0.8", "0.7"}},
    {"8", "22", {"0.85", "0.8", "0.7", "0.65", "0.6", "0.5"}},
}};

} // namespace

BoxTexts startupTexts() {
    BoxTexts texts;
    // boxIndex turns a box number into the text's position in BoxTexts.
    for (const BasicText& basic : kBasicTexts)
        texts[boxIndex(basicBox(basic.field).number)] = basic.text;
    for (std::size_t k = 0; k < kLayerTexts.size(); ++k) {
        const LayerBoxes& boxes = kLayerBoxes[k];
        const LayerTexts& layer = kLayerTexts[k];
        texts[boxIndex(boxes.thickness)] = layer.thickness;
        texts[boxIndex(boxes.unitWeight)] = layer.unitWeight;
        // A layer's void ratios go to consecutive box numbers starting at firstVoidRatio, in the
        // order of the curve's pressures.
        for (int i = 0; i < kVoidRatiosPerCurve; ++i)
            texts[boxIndex(boxes.firstVoidRatio + i)] =
                layer.voidRatios[static_cast<std::size_t>(i)];
    }
    return texts;
}

} // namespace settlement
