// SPDX-License-Identifier: GPL-3.0-or-later
// The out-of-range message as the windows show it: the message the
// calculation has always given, and a second line saying where.
#pragma once

#include "calc/out_of_range.h"

#include <string>
#include <string_view>

namespace settlement {

// "请检查数据,超出孔隙比计算范围(0-400kPa)。部分数据可能有误。" and, on a second
// line, the sublayer, e1 or e2 and the pressure, e.g. "第1分层的e2：平均应力
// 之和 476.99 kPa 超出 0～400 kPa，e2按0计。"
std::string outOfRangeMessage(const OutOfRangeRead& where);

// From the second out-of-range message of a run on: the check box that skips
// the rest of that run's messages.
inline constexpr std::string_view kSkipRestOfRun = "本次计算不再提示";

} // namespace settlement
