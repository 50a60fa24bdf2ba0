// SPDX-License-Identifier: GPL-3.0-or-later
// The input boxes a test types into, named by what they hold and found through
// the box table of calc/input_boxes.h: kLoadBox rather than Text1,
// thicknessBox(5) rather than Text38, voidRatioBox(1, 400) rather than Text16.
// Only tests/calc/input_boxes_test.cpp writes the form's numbers out.
#pragma once

#include "calc/constants.h"
#include "calc/input_boxes.h"

#include <cstddef>
#include <string>

namespace settlement::testing {

// The box of the basic data or of the base dimensions that fills field.
constexpr int basicBoxNumber(Stored SettlementInput::*field) {
    for (const BasicBox& box : kBasicBoxes) {
        if (box.field == field)
            return box.number;
    }
    throw "no basic box fills this field";
}

inline constexpr int kLoadBox = basicBoxNumber(&SettlementInput::load);
inline constexpr int kBaseDepthBox = basicBoxNumber(&SettlementInput::baseDepth);
inline constexpr int kBaseLengthBox = basicBoxNumber(&SettlementInput::baseLength);
inline constexpr int kBaseWidthBox = basicBoxNumber(&SettlementInput::baseWidth);
inline constexpr int kWaterTableBox = basicBoxNumber(&SettlementInput::waterTableDepth);

// The boxes of soil layer 1 to 5 (layer 1 at the ground surface).
constexpr const LayerBoxes& layerBoxes(int layer) {
    return kLayerBoxes[static_cast<std::size_t>(layer - 1)];
}
constexpr int thicknessBox(int layer) {
    return layerBoxes(layer).thickness;
}
constexpr int unitWeightBox(int layer) {
    return layerBoxes(layer).unitWeight;
}

// The box of the layer's void ratio at a test pressure of the e-p curve:
// 0, 50, 100, 200, 300 or 400 kPa.
constexpr int voidRatioBox(int layer, double kPa) {
    for (int i = 0; i < kVoidRatiosPerCurve; ++i) {
        if (kTestPressures[i] == kPa)
            return layerBoxes(layer).firstVoidRatio + i;
    }
    throw "not a test pressure of the e-p curve";
}

// What box TextN holds, in words, for labelling test cases: "load",
// "layer 2 thickness", "layer 5 void ratio at 400 kPa".
inline std::string boxDescription(int number) {
    const InputBox box = inputBox(number);
    if (box.kind == InputBox::Kind::Basic)
        return std::string(kBasicBoxes[static_cast<std::size_t>(box.basic)].fileKey);
    const std::string layer = "layer " + std::to_string(box.layer);
    switch (box.kind) {
    case InputBox::Kind::Thickness:
        return layer + " thickness";
    case InputBox::Kind::UnitWeight:
        return layer + " unit weight";
    default:
        break;
    }
    return layer + " void ratio at " +
           std::string(kPressureLabels[static_cast<std::size_t>(box.ratio)]) + " kPa";
}

} // namespace settlement::testing
