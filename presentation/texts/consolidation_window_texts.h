// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the 沉降与时间 window (计算 → 沉降与时间…): its caption, the
// columns of its layer table, the choices of 排水条件 with the file's keys
// they stand for, its boxes and buttons. The window only places them.
#pragma once

#include <array>
#include <string_view>

namespace settlement {

inline constexpr std::string_view kTimeCaption = "沉降与时间";
inline constexpr std::array<std::string_view, 6> kTimeLayerColumns{
    "土层", "cv(m²/a)", "k(m/a)", "排水条件", "u0顶(kPa)", "u0底(kPa)"};
// The tooltip of the faces' initial excess pore pressures.
inline constexpr std::string_view kTimeU0Hint =
    "初始超静孔隙水压力（可选）：顶面和底面同时填写时按两者之间的直线分布计算，"
    "空白时取本方法在该层顶面和底面的附加应力σz";
inline constexpr std::string_view kTimeTimesLabel = "时间t(a)";
inline constexpr std::string_view kTimeDegreesLabel = "固结度U";
inline constexpr std::string_view kTimeListHint = "以逗号分隔，如 0.25, 1, 5";
inline constexpr std::string_view kTimeCompute = "计  算";
inline constexpr std::string_view kTimeLogAxis = "对数时间轴";
inline constexpr std::string_view kTimeNotComputed = "输入各土层的cv或k及排水条件后按“计算”。";

struct DrainageChoice {
    std::string_view words; // what the box shows
    std::string_view key;   // what the file keeps
};

// The first choice is "not given": a layer without cv and k needs none.
inline constexpr std::array<DrainageChoice, 5> kDrainageChoices{{
    {"", ""},
    {"双面", "both"},
    {"单面向上", "top"},
    {"单面向下", "bottom"},
    {"不排水", "none"},
}};

} // namespace settlement
