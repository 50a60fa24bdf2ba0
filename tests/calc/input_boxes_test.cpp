// SPDX-License-Identifier: GPL-3.0-or-later
// The input window's own numbering of its boxes, Text1 to Text45: the one
// place where the tests write box numbers out. Everywhere else a test names a
// box by what it holds (tests/support/box_numbers.h).
#include "calc/input_boxes.h"

#include <gtest/gtest.h>

#include <string>

namespace settlement {
namespace {

using Kind = InputBox::Kind;

// The load, the base depth and the base dimensions are Text1 to Text4. Layers
// 1 to 3 follow: their thicknesses (Text5-7), their unit weights (Text8-10),
// then their void ratios six at a time (Text11-28). The water table (Text29)
// and layers 4 and 5 came to the form later and are numbered on from there:
// Text30-37 and Text38-45, each as thickness, unit weight and the void ratios
// at 0 to 400 kPa.
TEST(InputBoxes, NumberedAsTheInputWindowNumbersThem) {
    const struct {
        int number; // N of TextN
        Stored SettlementInput::*field;
        int basic; // place in kBasicBoxes
        const char* name;
        const char* filePath;
    } basicBoxes[] = {
        {1, &SettlementInput::load, 0, "荷载(kN)", "load"},
        {2, &SettlementInput::baseDepth, 1, "基础埋深(m)", "baseDepth"},
        {3, &SettlementInput::baseLength, 2, "基础底面长 l(m)", "baseLength"},
        {4, &SettlementInput::baseWidth, 3, "基础底面宽 b(m)", "baseWidth"},
        {29, &SettlementInput::waterTableDepth, 4, "地下水位线(m)", "waterTableDepth"},
    };
    for (const auto& c : basicBoxes) {
        SCOPED_TRACE("Text" + std::to_string(c.number));
        const InputBox box = inputBox(c.number);
        EXPECT_EQ(box.kind, Kind::Basic);
        EXPECT_EQ(box.basic, c.basic);
        SettlementInput input;
        EXPECT_EQ(&fieldOfBox(input, c.number), &(input.*c.field));
        EXPECT_EQ(boxName(c.number), c.name);
        EXPECT_EQ(boxFilePath(c.number), c.filePath);
    }

    const struct {
        int number; // N of TextN
        int layer;
        Kind kind;
        int ratio; // the void ratio at the ratio-th test pressure
        const char* name;
        const char* filePath;
    } layerBoxes[] = {
        {5, 1, Kind::Thickness, 0, "第一层土层厚度(m)", "layers[0].thickness"},
        {8, 1, Kind::UnitWeight, 0, "第一层重度γ(kN/m3)", "layers[0].unitWeight"},
        {11, 1, Kind::VoidRatio, 0, "第一层孔隙比(0kPa)", "layers[0].voidRatios[0]"},
        {16, 1, Kind::VoidRatio, 5, "第一层孔隙比(400kPa)", "layers[0].voidRatios[5]"},
        {6, 2, Kind::Thickness, 0, "第二层土层厚度(m)", "layers[1].thickness"},
        {9, 2, Kind::UnitWeight, 0, "第二层重度γ(kN/m3)", "layers[1].unitWeight"},
        {19, 2, Kind::VoidRatio, 2, "第二层孔隙比(100kPa)", "layers[1].voidRatios[2]"},
        {7, 3, Kind::Thickness, 0, "第三层土层厚度(m)", "layers[2].thickness"},
        {10, 3, Kind::UnitWeight, 0, "第三层重度γ(kN/m3)", "layers[2].unitWeight"},
        {23, 3, Kind::VoidRatio, 0, "第三层孔隙比(0kPa)", "layers[2].voidRatios[0]"},
        {28, 3, Kind::VoidRatio, 5, "第三层孔隙比(400kPa)", "layers[2].voidRatios[5]"},
        {30, 4, Kind::Thickness, 0, "第四层土层厚度(m)", "layers[3].thickness"},
        {31, 4, Kind::UnitWeight, 0, "第四层重度γ(kN/m3)", "layers[3].unitWeight"},
        {32, 4, Kind::VoidRatio, 0, "第四层孔隙比(0kPa)", "layers[3].voidRatios[0]"},
        {34, 4, Kind::VoidRatio, 2, "第四层孔隙比(100kPa)", "layers[3].voidRatios[2]"},
        {37, 4, Kind::VoidRatio, 5, "第四层孔隙比(400kPa)", "layers[3].voidRatios[5]"},
        {38, 5, Kind::Thickness, 0, "第五层土层厚度(m)", "layers[4].thickness"},
        {39, 5, Kind::UnitWeight, 0, "第五层重度γ(kN/m3)", "layers[4].unitWeight"},
        {40, 5, Kind::VoidRatio, 0, "第五层孔隙比(0kPa)", "layers[4].voidRatios[0]"},
        {43, 5, Kind::VoidRatio, 3, "第五层孔隙比(200kPa)", "layers[4].voidRatios[3]"},
        {45, 5, Kind::VoidRatio, 5, "第五层孔隙比(400kPa)", "layers[4].voidRatios[5]"},
    };
    for (const auto& c : layerBoxes) {
        SCOPED_TRACE("Text" + std::to_string(c.number));
        const InputBox box = inputBox(c.number);
        EXPECT_EQ(box.kind, c.kind);
        EXPECT_EQ(box.layer, c.layer);
        EXPECT_EQ(box.ratio, c.ratio);
        SettlementInput input;
        SoilLayerInput& layer = input.layers[c.layer];
        const Stored* field = c.kind == Kind::Thickness    ? &layer.thickness
                              : c.kind == Kind::UnitWeight ? &layer.unitWeight
                                                           : &layer.curve.at(c.ratio);
        EXPECT_EQ(&fieldOfBox(input, c.number), field);
        EXPECT_EQ(boxName(c.number), c.name);
        EXPECT_EQ(boxFilePath(c.number), c.filePath);
    }
}

} // namespace
} // namespace settlement
