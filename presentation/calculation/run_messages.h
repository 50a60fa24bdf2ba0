// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the layer-wise method's messages, all shown in the message box
// titled "错误": the warning about the base, the refusals, a void ratio read
// off the curve and a sublayer whose e1 is -1.
#pragma once

#include "calc/layer_wise/run_events.h"

#include <string>
#include <string_view>

namespace settlement {

// The input-check message: the base at or below the bottom of the profile,
// and the first line of every refusal.
inline constexpr std::string_view kCheckDataMessage = "请检查数据";

// A pressure off the e-p curve (below 0, above 400 kPa, or not a number).
inline constexpr std::string_view kOutOfRangeMessage =
    "请检查数据,超出孔隙比计算范围(0-400kPa)。部分数据可能有误。";

// "请检查数据" and, on a second line, the reason.
std::string checkDataWith(std::string_view reason);

// Why the method refuses, naming the box or the point where the kind names
// one, e.g. "基础底面长 l(m)须大于0。".
std::string refusalReason(const Refusal& refusal);
// The refusal as the user is shown it: checkDataWith its reason.
std::string refusalMessage(const Refusal& refusal);

// Why sublayer j settles 0: its e1 is -1, and 1 + e1 would divide by zero.
std::string voidRatioMinusOneReason(int sublayer);

// The text of a message event (isMessage), as settlement-cli writes it and
// the calculation keeps it; an out-of-range read reads kOutOfRangeMessage
// (the windows add where it arose: outOfRangeMessage).
std::string runMessageText(const RunEvent& event);

} // namespace settlement
