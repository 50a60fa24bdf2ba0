// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/calculation/run_messages.h"

#include "calc/input_boxes.h"

#include <array>

namespace settlement {

namespace {

// What a refusal's reason names before its words: nothing, the box (its
// name) or the number of the point.
enum class Named { Nothing, Box, Point };

struct RefusalWording {
    RefusalKind kind;
    Named named;
    std::string_view before; // ahead of the name
    std::string_view after;  // the rest of the reason
};

constexpr std::array<RefusalWording, 9> kRefusalWordings{{
    {RefusalKind::NotFinite, Named::Box, "“", "”的数值超出范围：须为绝对值小于3.4×10^38的数。"},
    {RefusalKind::BaseLength, Named::Box, "", "须大于0。"},
    {RefusalKind::BaseWidth, Named::Box, "", "须大于0.0125。"},
    {RefusalKind::Pressure, Named::Nothing, "", "基底压力超出计算范围：请检查荷载和基础尺寸。"},
    {RefusalKind::TooManySublayers, Named::Nothing, "",
     "分层数超过99层（最多可分层99层）：请增大基础宽度或减小土层厚度。"},
    {RefusalKind::WidthTooLarge, Named::Box, "",
     "过大：按0.4b分层时，分层厚度超出以厘米计的整数范围。"},
    {RefusalKind::ThicknessTooLarge, Named::Nothing, "",
     "基底以下的土层过厚：以厘米计的土层厚度超出整数范围。"},
    {RefusalKind::ZeroDepth, Named::Point, "第", "个分层界面的深度为0：土层厚度不能为负值。"},
    {RefusalKind::NegativeBaseDepth, Named::Nothing, "", "基础埋深d不能为负值。"},
}};

const RefusalWording& wordingOf(RefusalKind kind) {
    for (const RefusalWording& wording : kRefusalWordings) {
        if (wording.kind == kind)
            return wording;
    }
    return kRefusalWordings.front(); // every kind has its wording
}

} // namespace

std::string checkDataWith(std::string_view reason) {
    std::string text(kCheckDataMessage);
    text += '\n';
    text += reason;
    return text;
}

std::string refusalReason(const Refusal& refusal) {
    const RefusalWording& wording = wordingOf(refusal.kind);
    std::string name;
    switch (wording.named) {
    case Named::Nothing:
        break;
    case Named::Box:
        name = boxName(refusal.number);
        break;
    case Named::Point:
        name = std::to_string(refusal.number);
        break;
    }
    return std::string(wording.before) + name + std::string(wording.after);
}

std::string refusalMessage(const Refusal& refusal) {
    return checkDataWith(refusalReason(refusal));
}

std::string voidRatioMinusOneReason(int sublayer) {
    return "第" + std::to_string(sublayer) + "分层的e1为-1，无法计算该分层的沉降量，按0计。";
}

std::string runMessageText(const RunEvent& event) {
    switch (event.kind) {
    case RunEventKind::BaseAtOrBelowBottom:
        return std::string(kCheckDataMessage);
    case RunEventKind::Refused:
        return refusalMessage(event.refusal);
    case RunEventKind::OutOfRange:
        return std::string(kOutOfRangeMessage);
    case RunEventKind::VoidRatioMinusOne:
        return checkDataWith(voidRatioMinusOneReason(event.number));
    default:
        return {};
    }
}

} // namespace settlement
