// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the bearing-capacity check (地基承载力验算, GB 50007 §5.2): the
// reasons of its refusals and of a soft layer that cannot be checked, in
// Chinese, and the codes its kinds go by in settlement-cli's JSON.
#pragma once

#include "calc/bearing/bearing_result.h"

#include <array>
#include <string>
#include <string_view>

namespace settlement {

// Why the check was refused, one line, e.g. "基础底面长 l 和宽 b 应大于0。".
std::string bearingRefusalReason(const BearingRefusal& refusal);
// Why soft layer `layer` could not be checked.
std::string softLayerRefusalReason(SoftLayerRefusalKind kind, int layer);

// The codes: "value", "size", … "eccentricStrength"; "fak", "class",
// "modulus"; "none", "small", "large", "biaxial"; "5.2.4", "5.2.5";
// "below3", "above10" (empty for none).
std::string_view bearingRefusalCode(BearingRefusalKind kind);
std::string_view softLayerRefusalCode(SoftLayerRefusalKind kind);
std::string_view eccentricityCode(Eccentricity eccentricity);
std::string_view bearingMethodCode(BearingMethod method);
std::string_view ratioClampCode(RatioClamp clamp);

// "第3层".
std::string layerWords(std::int64_t layer);

// The soil classes of Table 5.2.4 by their codes, in the table's order, with
// their Chinese names ("clay", "黏性土").
struct SoilClassName {
    std::string_view code;
    std::string_view name;
};
extern const std::array<SoilClassName, 12> kSoilClassNames;
// The Chinese name of a code, or empty when text is no code.
std::string_view soilClassName(std::string_view code);

} // namespace settlement
