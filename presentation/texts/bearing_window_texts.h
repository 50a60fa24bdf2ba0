// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the 承载力验算 window (计算 → 承载力验算…): its caption and
// command, the footing's boxes and what a blank Fk stands for, the methods
// with the codes the file keeps, the columns of its layer table and of its
// soft-layer table, and the lines and rows of its figures. The window only
// places them.
#pragma once

#include "calc/bearing/bearing_result.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

inline constexpr std::string_view kBearingCaption = "承载力验算";
inline constexpr std::string_view kBearingCommand = "承载力验算(&B)…";
inline constexpr std::string_view kBearingFkLabel = "Fk(kN)";
inline constexpr std::string_view kBearingMkxLabel = "Mkx(kN·m)";
inline constexpr std::string_view kBearingMkyLabel = "Mky(kN·m)";
inline constexpr std::string_view kBearingFkNote =
    "Fk为标准组合；空白时取沉降计算的荷载F（准永久组合）";
inline constexpr std::string_view kBearingMethodLabel = "承载力特征值";
inline constexpr std::string_view kBearingCompute = "计  算";
inline constexpr std::string_view kBearingNotComputed =
    "输入荷载和持力层的fak（或φk、ck）后按“计算”（F5）。";
inline constexpr std::string_view kBearingSoftLayersTitle = "软弱下卧层（第5.2.7条）";
inline constexpr std::string_view kBearingNeededHint = "需填";

struct BearingMethodChoice {
    std::string_view words; // what the box shows
    std::string_view key;   // what the file keeps
};

// The first choice is "not given": by what the bearing layer has.
inline constexpr std::array<BearingMethodChoice, 3> kBearingMethodChoices{{
    {"按持力层所给（有fak按fak）", ""},
    {"按fak修正（第5.2.4条）", "5.2.4"},
    {"按φk、ck（第5.2.5条）", "5.2.5"},
}};

// The layer table: 土层, 土类, then one column per figure of the layer.
enum class BearingColumn { Layer, SoilClass, Fak, Phik, Ck, E, Il, AlphaW, RhoC, EtaB, EtaD };
inline constexpr std::array<std::string_view, 11> kBearingLayerColumns{
    "土层", "土类", "fak(kPa)", "φk(°)", "ck(kPa)", "e", "IL", "αw", "ρc(%)", "ηb", "ηd"};

// Whether a figure column is one the soil class with this code needs for
// Table 5.2.4 (e and IL of 黏性土, αw of 红黏土, ρc of 粉土, ηb and ηd of 其他).
bool bearingColumnNeeded(std::string_view soilClass, BearingColumn column);

inline constexpr std::array<std::string_view, 9> kSoftLayerColumns{
    "土层", "z(m)", "z/b", "Es1/Es2", "θ(°)", "pz(kPa)", "pcz(kPa)", "faz(kPa)", "验算"};

// The figures of a check made, one line each: pk, pkmax/pkmin, fa with its
// terms, the checks of §5.2.1 and the verdict.
std::vector<std::string> bearingFigureLines(const BearingResult& result);

// One row per soft layer in the columns above; a layer that could not be
// checked has its reason in the z column and nothing after it.
std::vector<std::vector<std::string>> softLayerRows(const BearingResult& result);

} // namespace settlement
