// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the calculation shows the user, all in the message box titled
// "错误".
#pragma once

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

// Reasons for refusing a calculation.
std::string reasonNotFinite(int box);
std::string reasonBaseLength();
std::string reasonBaseWidth();
std::string_view reasonTooManySublayers();
// 40 b or 100 t, in whole centimetres, beyond the 32-bit integers the
// sublayer count is formed in.
std::string reasonWidthTooLarge();
std::string_view reasonThicknessTooLarge();
std::string reasonZeroDepth(int point);
std::string_view reasonPressure();

// Reason for a sublayer whose e1 is -1: 1 + e1 would divide by zero.
std::string reasonVoidRatioMinusOne(int sublayer);

} // namespace settlement
