// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/input_boxes.h"

#include "calc/numbered.h"

namespace settlement {
namespace {

// Maps every input number to what it fills and how it is named. A table built at compile time from
// kBasicBoxes and kLayerBoxes, and checked so that each of the 45 form boxes is described exactly
// once, answers numbers 1 to 45. Arithmetic in groups of kValuesPerLayer answers the places after
// them. inputBox is the one decoder: fieldOfBox, boxName, boxFilePath and boxHint each switch on
// its Kind, and layerPlace inverts it for layer values. BoxTable pairs each box with the count of
// how often describeBoxes wrote it.
struct BoxTable {
    std::array<InputBox, kInputBoxes> boxes{};
    std::array<int, kInputBoxes> uses{}; // how often each number is described
};

// A number written twice keeps its last description but gets a use count of 2; the static_assert
// below rejects that, and it also rejects a number never written.
constexpr BoxTable describeBoxes() {
    BoxTable table;
    const auto describe = [&table](int number, InputBox box) {
        table.boxes[boxIndex(number)] = box;
        ++table.uses[boxIndex(number)];
    };
    // Basic boxes keep their index into kBasicBoxes, so later lookups can reach that row's field,
    // name, file key and hint.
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

// at() checks the ratio against the curve's size.
Stored& voidRatio(EpCurve& curve, int ratio) {
    return curve.at(static_cast<std::size_t>(ratio));
}

} // namespace

InputBox inputBox(int number) {
    if (number < 1 || number > kInputPlaces)
        indexOutOfRange(number, 1, kInputPlaces);
    if (number <= kInputBoxes)
        return kTable.boxes[boxIndex(number)];
    // Places after the form run in groups of kValuesPerLayer, starting at the first layer past the
    // form's. Number 46 gives place 0 and value 0, that layer's thickness; number 55 gives place
    // 9, the next layer's unit weight.
    const int place = number - kInputBoxes - 1;
    const int layer = kInputLayers + 1 + place / kValuesPerLayer;
    const int value = place % kValuesPerLayer;
    if (value == 0)
        return {InputBox::Kind::Thickness, 0, layer, 0};
    if (value == 1)
        return {InputBox::Kind::UnitWeight, 0, layer, 0};
    return {InputBox::Kind::VoidRatio, 0, layer, value - 2};
}

int layerPlace(int layer, int value) {
    if (layer < 1 || layer > kMaxLayers)
        indexOutOfRange(layer, 1, kMaxLayers);
    if (value < 0 || value >= kValuesPerLayer)
        indexOutOfRange(value, 0, kValuesPerLayer - 1);
    // Inverts inputBox's arithmetic: the first deeper layer's thickness (value 0) gives 45 + 0 + 0
    // + 1 = 46.
    if (layer > kInputLayers)
        return kInputBoxes + (layer - kInputLayers - 1) * kValuesPerLayer + value + 1;
    const LayerBoxes& boxes = kLayerBoxes[static_cast<std::size_t>(layer - 1)];
    if (value == 0)
        return boxes.thickness;
    if (value == 1)
        return boxes.unitWeight;
    return boxes.firstVoidRatio + value - 2;
}

std::string layerName(int layer) {
    if (layer < 1 || layer > kMaxLayers)
        indexOutOfRange(layer, 1, kMaxLayers);
    if (layer <= kInputLayers)
        return std::string(kLayerNames[static_cast<std::size_t>(layer - 1)]);
    // kDigits[0] is empty, so a round ten adds no units digit.
    static constexpr std::array<std::string_view, 10> kDigits{"",   "一", "二", "三", "四",
                                                              "五", "六", "七", "八", "九"};
    std::string number;
    // 100 is spelled whole, because its tens digit, 10, would fall outside kDigits.
    if (layer == 100)
        number = "一百";
    else {
        // A tens digit of 1 is written as 十 alone, so 12 gives 十二, 20 gives 二十 and 45 gives 四十五.
        const int tens = layer / 10;
        const int units = layer % 10;
        if (tens > 1)
            number += kDigits[static_cast<std::size_t>(tens)];
        if (tens > 0)
            number += "十";
        number += kDigits[static_cast<std::size_t>(units)];
    }
    return "第" + number + "层";
}

const BasicBox& basicBox(Stored SettlementInput::*field) {
    for (const BasicBox& box : kBasicBoxes) {
        if (box.field == field)
            return box;
    }
    // When no row fills the field, it is reported as index 0 against the range 1 to the table's
    // size.
    indexOutOfRange(0, 1, static_cast<int>(kBasicBoxes.size()));
}

Stored& fieldOfBox(SettlementInput& input, int number) {
    const InputBox box = inputBox(number);
    switch (box.kind) {
    case InputBox::Kind::Basic:
        return input.*kBasicBoxes[static_cast<std::size_t>(box.basic)].field;
    case InputBox::Kind::Thickness:
        // SettlementInput::layers is indexed by the layer number itself, whereas
        // InputTexts::layers takes layer − 1.
        return input.layers[box.layer].thickness;
    case InputBox::Kind::UnitWeight:
        return input.layers[box.layer].unitWeight;
    case InputBox::Kind::VoidRatio:
        // The void-ratio case returns after the switch, so every Kind reaches a return.
        break;
    }
    return voidRatio(input.layers[box.layer].curve, box.ratio);
}

std::string boxName(int number) {
    const InputBox box = inputBox(number);
    if (box.kind == InputBox::Kind::Basic)
        return std::string(kBasicBoxes[static_cast<std::size_t>(box.basic)].name);
    std::string name = layerName(box.layer);
    switch (box.kind) {
    case InputBox::Kind::Thickness:
        return name.append(kThicknessLabel);
    case InputBox::Kind::UnitWeight:
        return name.append(kUnitWeightLabel);
    // Only VoidRatio reaches this point, because the basic case returned above.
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
    // Input files number layers from 0, so layer 2 is written layers[1].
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
    const std::string soil = layerName(box.layer) + "土";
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
