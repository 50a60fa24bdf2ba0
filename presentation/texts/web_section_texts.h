// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the web page's sections 地基承载力验算 and 沉降与时间 that the
// desktop's windows do not lend it: the bearing check's boxes, the choices of
// its method, the columns of its layer table, the initial pore pressure's
// columns and the s–t curve's caption and axis switch. The page only places them.
#pragma once

#include <array>
#include <string_view>

namespace settlement::web_page {

struct SectionBox {
    std::string_view key;   // the file's key inside "bearing"
    std::string_view label; // beside the box
    std::string_view hint;  // in the empty box
};

inline constexpr std::array<SectionBox, 4> kBearingBoxes{{
    {"Fk", "Fk(kN)", "空：取沉降计算的荷载"},
    {"Mkx", "Mkx(kN·m)", "0"},
    {"Mky", "Mky(kN·m)", "0"},
    {"weightDepth", "dG(m)", "空：取基础埋深d"},
}};
inline constexpr std::string_view kBearingFkNote =
    "Fk为荷载效应标准组合；空着时取沉降计算的荷载，那是准永久组合。";
inline constexpr std::string_view kBearingMethodLabel = "地基承载力特征值";
struct MethodChoice {
    std::string_view words;
    std::string_view key; // what the file keeps
};
inline constexpr std::array<MethodChoice, 3> kBearingMethodChoices{{
    {"按持力层给出的指标", ""},
    {"按fak深宽修正（5.2.4）", "5.2.4"},
    {"按φk、ck计算（5.2.5）", "5.2.5"},
}};
inline constexpr std::string_view kSoftLayersLabel = "软弱下卧层（层号）";
inline constexpr std::string_view kSoftLayersHint = "空：按Es判定，如 3, 4";
// The layer table: 土层, then 土类 and the layer object's keys in the file's order.
inline constexpr std::string_view kBearingLayerColumn = "土层";
inline constexpr std::array<std::string_view, 10> kBearingLayerColumns{
    "土类", "fak(kPa)", "φk(°)", "ck(kPa)", "e", "IL", "αw", "ρc(%)", "ηb", "ηd"};
inline constexpr std::string_view kNoSoilClass = "（未给出）";

inline constexpr std::array<std::string_view, 2> kPoreFaceColumns{"u0顶(kPa)", "u0底(kPa)"};
inline constexpr std::string_view kPoreFaceHint = "空：按附加应力";
inline constexpr std::string_view kCurveCaption = "沉降–时间曲线";

} // namespace settlement::web_page
