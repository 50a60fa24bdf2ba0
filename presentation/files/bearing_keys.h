// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the bearing-capacity check (GB 50007 §5.2) in an input file:
//
//   "bearing": {"Fk": "1350", "Mkx": "0", "Mky": "120", "weightDepth": "",
//               "method": "5.2.4", "softLayers": [3]}
//
// each optional (in a footing plan, each footing may give its own "Fk", "Mkx"
// and "Mky", and the plan's are not used), and in a layer object "soilClass" (a code of
// Table 5.2.4), "fak", "phik", "ck", "e", "IL", "alphaW", "rhoC", "etaB" and "etaD". The values are
// strings or numbers as the boxes' (soilClass and method strings, softLayers JSON integers); a
// missing key or a blank string is not given. A file with any of them is written as version 4.
#pragma once

#include "calc/bearing/bearing_input.h"

#include <array>
#include <string>
#include <string_view>

namespace settlement {

inline constexpr std::string_view kBearingKey = "bearing";
inline constexpr int kBearingInputFileFormatVersion = 4;

// The keys inside "bearing": the texts, then method and softLayers.
struct BearingTextKey {
    std::string_view key;
    std::string BearingTexts::*text;
};
inline constexpr std::array<BearingTextKey, 5> kBearingTextKeys{{
    {"Fk", &BearingTexts::fk},
    {"Mkx", &BearingTexts::mkx},
    {"Mky", &BearingTexts::mky},
    {"weightDepth", &BearingTexts::weightDepth},
    {"method", &BearingTexts::method},
}};
inline constexpr std::string_view kSoftLayersKey = "softLayers";
inline constexpr std::array<std::string_view, 6> kBearingKeys{
    "Fk", "Mkx", "Mky", "weightDepth", "method", kSoftLayersKey};
// The codes among them: strings only.
inline constexpr std::string_view kMethodKey = "method";

// The bearing keys of a layer object.
struct BearingLayerKey {
    std::string_view key;
    std::string BearingLayerTexts::*text;
};
inline constexpr std::array<BearingLayerKey, 10> kBearingLayerKeys{{
    {"soilClass", &BearingLayerTexts::soilClass},
    {"fak", &BearingLayerTexts::fak},
    {"phik", &BearingLayerTexts::phik},
    {"ck", &BearingLayerTexts::ck},
    {"e", &BearingLayerTexts::e},
    {"IL", &BearingLayerTexts::il},
    {"alphaW", &BearingLayerTexts::alphaW},
    {"rhoC", &BearingLayerTexts::rhoC},
    {"etaB", &BearingLayerTexts::etaB},
    {"etaD", &BearingLayerTexts::etaD},
}};
inline constexpr std::string_view kSoilClassKey = "soilClass";

// The bearing keys of a footing of a plan.
struct FootingBearingKey {
    std::string_view key;
    std::string FootingBearingTexts::*text;
};
inline constexpr std::array<FootingBearingKey, 3> kFootingBearingKeys{{
    {"Fk", &FootingBearingTexts::fk},
    {"Mkx", &FootingBearingTexts::mkx},
    {"Mky", &FootingBearingTexts::mky},
}};

} // namespace settlement
