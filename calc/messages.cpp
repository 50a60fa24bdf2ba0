#include "calc/messages.h"

#include "calc/read_input.h"

#include <array>

namespace settlement {
namespace {

constexpr std::array<std::string_view, 5> kLayerNames = {"第一层", "第二层", "第三层", "第四层",
                                                         "第五层"};
constexpr std::array<std::string_view, 6> kPressureNames = {"0", "50", "100", "200", "300", "400"};

} // namespace

std::string checkDataWith(std::string_view reason) {
    std::string text(kCheckDataMessage);
    text += '\n';
    text += reason;
    return text;
}

std::string boxLabel(int box) {
    switch (box) {
    case 1:
        return "荷载(kN)";
    case 2:
        return "基础埋深(m)";
    case 3:
        return "基础底面长 l(m)";
    case 4:
        return "基础底面宽 b(m)";
    case 29:
        return "地下水位线(m)";
    default:
        break;
    }
    for (std::size_t i = 0; i < kLayerNames.size(); ++i) {
        const LayerBoxes& boxes = kLayerBoxes[i];
        const std::string layer(kLayerNames[i]);
        if (box == boxes.thickness)
            return layer + "土层厚度(m)";
        if (box == boxes.unitWeight)
            return layer + "重度γ(kN/m3)";
        if (box >= boxes.firstVoidRatio && box < boxes.firstVoidRatio + kVoidRatiosPerCurve)
            return layer + "孔隙比(" +
                   std::string(
                       kPressureNames[static_cast<std::size_t>(box - boxes.firstVoidRatio)]) +
                   "kPa)";
    }
    return "Text" + std::to_string(box);
}

std::string reasonNotFinite(int box) {
    return "“" + boxLabel(box) + "”的数值超出范围：须为绝对值小于3.4×10^38的数。";
}

std::string_view reasonBaseLength() {
    return "基础底面长 l(m)须大于0。";
}

std::string_view reasonBaseWidth() {
    return "基础底面宽 b(m)须大于0.0125。";
}

std::string_view reasonTooManySublayers() {
    return "分层数超过99层（最多可分层99层）：请增大基础宽度或减小土层厚度。";
}

std::string reasonZeroDepth(int point) {
    return "第" + std::to_string(point) + "个分层界面的深度为0：土层厚度不能为负值。";
}

std::string_view reasonPressure() {
    return "基底压力超出计算范围：请检查荷载和基础尺寸。";
}

std::string reasonVoidRatioMinusOne(int sublayer) {
    return "第" + std::to_string(sublayer) + "分层的e1为-1，无法计算该分层的沉降量，按0计。";
}

} // namespace settlement
