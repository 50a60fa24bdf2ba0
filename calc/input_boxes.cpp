// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/input_boxes.h"

#include "calc/numbered.h"

namespace settlement {
namespace {

struct BoxTable {
    std::array<InputBox, kInputBoxes> boxes{};
    std::array<int, kInputBoxes> uses{}; // how often each number is described
};

constexpr BoxTable describeBoxes() {
    BoxTable table;
    const auto describe = [&table](int number, InputBox box) {
        table.boxes[boxIndex(number)] = box;
        ++table.uses[boxIndex(number)];
    };
    for (std::size_t i = 0; i < kBasicBoxes.size(); ++i)
        describe(kBasicBoxes[i].number, {InputBox::Kind::Basic, static_cast<int>(i), 0, 0});
    for (int layer = 1; layer <= kInputLayers; ++layer) {
        const LayerBoxes& boxes = kLayerBoxes[static_cast<std::size_t>(layer - 1)];
        describe(boxes.thickness, {InputBox::Kind::Thickness, 0, layer, 0});
        describe(boxes.unitWeight, {InputBox::Kind::UnitWeight, 0, layer, 0});
        for (int ratio = 0; ratio < kVoidRatiosPerCurve; ++ratio)
            describe(boxes.firstVoidRatio + ratio, {InputBox::Kind::VoidRatio, 0, layer, ratio});
    }
    return table;
}

constexpr BoxTable kTable = describeBoxes();

constexpr bool everyBoxDescribedOnce() {
    for (int uses : kTable.uses) {
        if (uses != 1)
            return false;
    }
    return true;
}
static_assert(everyBoxDescribedOnce(), "each of Text1 to Text45 must be described exactly once");

Stored& voidRatio(EpCurve& curve, int ratio) {
    return curve.at(static_cast<std::size_t>(ratio));
}

} // namespace

InputBox inputBox(int number) {
    if (number < 1 || number > kInputBoxes)
        indexOutOfRange(number, 1, kInputBoxes);
    return kTable.boxes[boxIndex(number)];
}

const BasicBox& basicBox(Stored SettlementInput::*field) {
    for (const BasicBox& box : kBasicBoxes) {
        if (box.field == field)
            return box;
    }
    indexOutOfRange(0, 1, static_cast<int>(kBasicBoxes.size()));
}

Stored& fieldOfBox(SettlementInput& input, int number) {
    const InputBox box = inputBox(number);
    switch (box.kind) {
    case InputBox::Kind::Basic:
        return input.*kBasicBoxes[static_cast<std::size_t>(box.basic)].field;
    case InputBox::Kind::Thickness:
        return input.layers[box.layer].thickness;
    case InputBox::Kind::UnitWeight:
        return input.layers[box.layer].unitWeight;
    case InputBox::Kind::VoidRatio:
        break;
    }
    return voidRatio(input.layers[box.layer].curve, box.ratio);
}

std::string boxName(int number) {
    const InputBox box = inputBox(number);
    if (box.kind == InputBox::Kind::Basic)
        return std::string(kBasicBoxes[static_cast<std::size_t>(box.basic)].name);
    std::string name(kLayerNames[static_cast<std::size_t>(box.layer - 1)]);
    switch (box.kind) {
    case InputBox::Kind::Thickness:
        return name.append(kThicknessLabel);
    case InputBox::Kind::UnitWeight:
        return name.append(kUnitWeightLabel);
    default:
        break;
    }
    return name.append(kVoidRatioLabel)
        .append("(")
        .append(kPressureLabels[static_cast<std::size_t>(box.ratio)])
        .append("kPa)");
}

std::string boxFilePath(int number) {
    const InputBox box = inputBox(number);
    if (box.kind == InputBox::Kind::Basic)
        return std::string(kBasicBoxes[static_cast<std::size_t>(box.basic)].fileKey);
    std::string path = std::string(kLayersKey) + "[" + std::to_string(box.layer - 1) + "].";
    switch (box.kind) {
    case InputBox::Kind::Thickness:
        return path.append(kThicknessKey);
    case InputBox::Kind::UnitWeight:
        return path.append(kUnitWeightKey);
    default:
        break;
    }
    return path.append(kVoidRatiosKey) + "[" + std::to_string(box.ratio) + "]";
}

std::string boxHint(int number) {
    const InputBox box = inputBox(number);
    if (box.kind == InputBox::Kind::Basic)
        return std::string(kBasicBoxes[static_cast<std::size_t>(box.basic)].hint);
    const std::string soil =
        std::string(kLayerNames[static_cast<std::size_t>(box.layer - 1)]) + "土";
    switch (box.kind) {
    case InputBox::Kind::Thickness:
        return soil + "的厚度，m；不需要的土层填0";
    case InputBox::Kind::UnitWeight:
        return soil + "的重度 γ，kN/m³；地下水位以下程序自动减去水的重度10 kN/m³";
    default:
        break;
    }
    return soil + "在 " + std::string(kPressureLabels[static_cast<std::size_t>(box.ratio)]) +
           " kPa 压力下的孔隙比（e-p 压缩曲线）";
}

} // namespace settlement
