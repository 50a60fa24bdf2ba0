// SPDX-License-Identifier: GPL-3.0-or-later
// The 45 input boxes, described once: the number of each box (Text1 to
// Text45, as the input window numbers them), the field of SettlementInput it
// fills, the label the user knows it by and its place in an input file. The
// reading of the boxes, the refusal reasons, the input window, the input
// files and the start-up texts all go through these tables.
#pragma once

#include "calc/records.h"

#include <array>
#include <string>
#include <string_view>

namespace settlement {

inline constexpr int kInputBoxes = 45;
inline constexpr int kVoidRatiosPerCurve = 6;

// The texts of all 45 boxes; index = box number - 1 (see boxIndex).
using BoxTexts = std::array<std::string, kInputBoxes>;

constexpr std::size_t boxIndex(int number) {
    return static_cast<std::size_t>(number - 1);
}

// The boxes of the basic data and of the base dimensions, in the order an
// input file lists them.
struct BasicBox {
    int number;
    Stored SettlementInput::*field;
    std::string_view label;   // beside the box in the input window
    std::string_view name;    // complete on its own, for messages
    std::string_view symbol;  // in the formulas of the calculation report
    std::string_view fileKey; // key in an input file
    std::string_view hint;    // what to type, and in which unit
};
inline constexpr std::array<BasicBox, 5> kBasicBoxes{{
    {1, &SettlementInput::load, "荷载(kN)", "荷载(kN)", "F", "load",
     "作用在基础上的竖向荷载 F，kN"},
    {2, &SettlementInput::baseDepth, "基础埋深(m)", "基础埋深(m)", "d", "baseDepth",
     "基础埋深 d：基础底面在地面以下的深度，m"},
    {3, &SettlementInput::baseLength, "长 l(m)", "基础底面长 l(m)", "l", "baseLength",
     "基础底面的长度 l，m"},
    {4, &SettlementInput::baseWidth, "宽 b(m)", "基础底面宽 b(m)", "b", "baseWidth",
     "基础底面的宽度 b，m；分层厚度取 0.4b"},
    {29, &SettlementInput::waterTableDepth, "地下水位线(m)", "地下水位线(m)", "dw",
     "waterTableDepth", "地下水位线在地面以下的深度，m；负值表示不考虑地下水，如“－1”"},
}};

// The boxes of soil layers 1 to 5: thickness, unit weight and the first of the
// six void ratios (0 to 400 kPa), the other five numbered on from it. Layers
// 4 and 5 were added to the form later, so their boxes are numbered after the
// water table's Text29.
struct LayerBoxes {
    int thickness;
    int unitWeight;
    int firstVoidRatio;
};
inline constexpr std::array<LayerBoxes, kInputLayers> kLayerBoxes{{
    {5, 8, 11},
    {6, 9, 17},
    {7, 10, 23},
    {30, 31, 32},
    {38, 39, 40},
}};

// Row and column labels of the soil table.
inline constexpr std::array<std::string_view, kInputLayers> kLayerNames{
    "第一层", "第二层", "第三层", "第四层", "第五层"};
inline constexpr std::string_view kThicknessLabel = "土层厚度(m)";
inline constexpr std::string_view kUnitWeightLabel = "重度γ(kN/m3)";
inline constexpr std::string_view kVoidRatioLabel = "孔隙比";
// The test pressures of the e-p curve as the soil table heads its columns.
inline constexpr std::array<std::string_view, kVoidRatiosPerCurve> kPressureLabels{
    "0", "50", "100", "200", "300", "400"};

// Keys of the soil layers in an input file.
inline constexpr std::string_view kLayersKey = "layers";
inline constexpr std::string_view kThicknessKey = "thickness";
inline constexpr std::string_view kUnitWeightKey = "unitWeight";
inline constexpr std::string_view kVoidRatiosKey = "voidRatios";
// A layer may also name its soil and give the code method's Es.
inline constexpr std::string_view kLayerNameKey = "name";
inline constexpr std::string_view kLayerEsKey = "Es";
inline constexpr std::array<std::string_view, 5> kLayerKeys{
    kThicknessKey, kUnitWeightKey, kVoidRatiosKey, kLayerNameKey, kLayerEsKey};

// Layers 6 to 100 have no box on the form. Their values are numbered on
// after Text45, eight to a layer in the order of the form's columns
// (thickness, unit weight, the six void ratios), so that every value of the
// ground has one number: a misread mark, a refusal and an input file's path
// name it as they name a box. Numbers 1 to 45 are the form's boxes.
inline constexpr int kValuesPerLayer = 2 + kVoidRatiosPerCurve;
inline constexpr int kInputPlaces = kInputBoxes + (kMaxLayers - kInputLayers) * kValuesPerLayer;

// The number of a layer's value: the box of layers 1 to 5, the place after
// Text45 of a deeper one. value: 0 thickness, 1 unit weight, 2 to 7 the void
// ratios at 0 to 400 kPa.
int layerPlace(int layer, int value);

// The number of places that a profile of M layers has: 45, and eight more for
// each layer beyond the fifth.
constexpr int inputPlaces(int layerCount) {
    return kInputBoxes + (layerCount - kInputLayers) * kValuesPerLayer;
}

// The soil layer's name in messages: "第一层" … "第一百层".
std::string layerName(int layer);

// What box TextN is, found from the tables above.
struct InputBox {
    enum class Kind { Basic, Thickness, UnitWeight, VoidRatio };
    Kind kind = Kind::Basic;
    int basic = 0; // index into kBasicBoxes, for Kind::Basic
    int layer = 0; // 1 to 100, for the layer boxes (6 on: the places after Text45)
    int ratio = 0; // 0 to 5: the void ratio at the ratio-th test pressure
};

// Box TextN, N = 1 to 45, or a place after them (up to kInputPlaces); any
// other number stops the program.
InputBox inputBox(int number);

// The basic box that fills the given field, e.g. &SettlementInput::baseWidth.
const BasicBox& basicBox(Stored SettlementInput::*field);

// The field of the input that box TextN fills.
Stored& fieldOfBox(SettlementInput& input, int number);

// The box's name in a message, e.g. "荷载(kN)" or "第二层孔隙比(100kPa)".
std::string boxName(int number);

// The box's place in an input file, e.g. "load" or "layers[1].voidRatios[2]".
std::string boxFilePath(int number);

// What to type into the box, and in which unit, e.g. "第二层土在100 kPa压力
// 下的孔隙比（e-p压缩曲线）".
std::string boxHint(int number);

} // namespace settlement
