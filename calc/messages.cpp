// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/messages.h"

#include "calc/input_boxes.h"

namespace settlement {

// The shared check message and the particular reason are joined by one newline, so the box always
// opens with the same first line and gives the reason on the second.
std::string checkDataWith(std::string_view reason) {
    std::string text(kCheckDataMessage);
    text += '\n';
    text += reason;
    return text;
}

// The bound in the text is the largest magnitude a float can hold, and every quantity is kept as a
// float; the box is named through boxName and set in quotes.
std::string reasonNotFinite(int box) {
    return "“" + boxName(box) + "”的数值超出范围：须为绝对值小于3.4×10^38的数。";
}

namespace {

// The label comes from the basicBox entry for that member, so a reason names a quantity exactly as
// its input box is labelled.
std::string nameOf(Stored SettlementInput::*field) {
    return std::string(basicBox(field).name);
}

} // namespace

std::string reasonBaseLength() {
    return nameOf(&SettlementInput::baseLength) + "须大于0。";
}

std::string reasonBaseWidth() {
    return nameOf(&SettlementInput::baseWidth) + "须大于0.0125。";
}

std::string_view reasonTooManySublayers() {
    return "分层数超过99层（最多可分层99层）：请增大基础宽度或减小土层厚度。";
}

std::string reasonWidthTooLarge() {
    return nameOf(&SettlementInput::baseWidth) +
           "过大：按0.4b分层时，分层厚度超出以厘米计的整数范围。";
}

std::string_view reasonThicknessTooLarge() {
    return "基底以下的土层过厚：以厘米计的土层厚度超出整数范围。";
}

// point is the boundary-point number, written in decimal into the reason.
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
