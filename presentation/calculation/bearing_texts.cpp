// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/calculation/bearing_texts.h"

#include <algorithm>
#include <array>

namespace settlement {

namespace {

// One row per refusal kind: the code it goes by and its Chinese reason, where {value} and {layer}
// are filled in by bearingRefusalReason.
struct RefusalWords {
    BearingRefusalKind kind;
    std::string_view code;
    std::string_view reason; // {value}: the value named; {layer}: the layer or entry
};

// rowOf finds rows here by kind, so each kind passed to bearingRefusalReason or bearingRefusalCode
// needs its row in this table.
constexpr std::array<RefusalWords, 13> kRefusalWords{{
    {BearingRefusalKind::Value, "value", "{value}不是有效的数值，无法进行承载力验算。"},
    {BearingRefusalKind::Size, "size", "基础底面长 l 和宽 b 应大于0。"},
    {BearingRefusalKind::Depth, "depth", "基础埋深 d 和计算基础自重 Gk 的深度不应为负数。"},
    {BearingRefusalKind::Profile, "profile",
     "基础底面在所给土层的底面处或以下，没有持力层，无法进行承载力验算。"},
    {BearingRefusalKind::SoftLayers, "softLayers",
     "指定的软弱下卧层“{layer}”不是持力层以下有厚度的土层，或重复指定。"},
    {BearingRefusalKind::Method, "method", "承载力特征值的计算方法应为“5.2.4”或“5.2.5”。"},
    {BearingRefusalKind::Fak, "fak",
     "持力层未给出地基承载力特征值 fak（按第5.2.4条修正时需要；未指定方法时也未给出内摩擦角 "
     "φk）。"},
    {BearingRefusalKind::Class, "class",
     "无法确定持力层的承载力修正系数：土的类别未给出或不是规定的类别，或缺少该类别所需的指标"
     "（也可直接给出 ηb、ηd）。"},
    {BearingRefusalKind::Strength, "strength",
     "按第5.2.5条计算时，持力层的内摩擦角 φk 应在0°～40°之间，黏聚力 ck 不应为负数。"},
    {BearingRefusalKind::Load, "load", "Fk + Gk 不大于0，基础底面没有压力。"},
    {BearingRefusalKind::Overturn, "overturn",
     "偏心距不小于基础底面该方向边长的一半，基础底面没有受压区。"},
    {BearingRefusalKind::Biaxial, "biaxial",
     "双向偏心荷载下基底最小压力 pkmin 小于0：基底部分脱开时的双向偏心压力规范未给出计算方法。"},
    {BearingRefusalKind::EccentricStrength, "eccentricStrength",
     "偏心距大于基础底面边长的0.033倍，不能按第5.2.5条由土的抗剪强度指标确定承载力特征值。"},
}};

struct ValueWords {
    BearingValue value;
    std::string_view name;
};

// bearingRefusalReason looks up refusal.value here for every refusal, even when the reason has no
// {value}, so refusal.value must name one of these rows.
constexpr std::array<ValueWords, 10> kValueWords{{
    {BearingValue::Length, "基础底面长 l"},
    {BearingValue::Width, "基础底面宽 b"},
    {BearingValue::Depth, "基础埋深 d"},
    {BearingValue::WaterTable, "地下水位线"},
    {BearingValue::Fk, "竖向荷载 Fk"},
    {BearingValue::Mkx, "力矩 Mkx"},
    {BearingValue::Mky, "力矩 Mky"},
    {BearingValue::WeightDepth, "计算 Gk 的深度"},
    {BearingValue::Thickness, "土层厚度"},
    {BearingValue::UnitWeight, "重度"},
}};

// Same shape as RefusalWords, but the reason carries only {layer}, which softLayerRefusalReason
// fills with layerWords.
struct SoftLayerWords {
    SoftLayerRefusalKind kind;
    std::string_view code;
    std::string_view reason; // {layer}
};

constexpr std::array<SoftLayerWords, 3> kSoftLayerWords{{
    {SoftLayerRefusalKind::Fak, "fak", "{layer}未给出地基承载力特征值 fak，无法验算软弱下卧层。"},
    {SoftLayerRefusalKind::Class, "class",
     "无法确定{layer}的深度修正系数 ηd（土的类别或所需指标未给出，也可直接给出 ηd）。"},
    {SoftLayerRefusalKind::Modulus, "modulus",
     "无法得到持力层或{layer}的压缩模量 Es（e-p曲线查不到，可在规范法参数中给出 Es）。"},
}};

// Scans the table in order and returns the first row whose member `column` equals kind; Row is
// deduced from the member pointer. It expects a match to exist.
template <typename Row, typename Kind>
const Row& rowOf(const auto& table, Kind Row::*column, Kind kind) {
    return *std::find_if(table.begin(), table.end(),
                         [&](const Row& row) { return row.*column == kind; });
}

// Replaces only the first {name} mark; words without the mark come back unchanged. For example,
// filled("{layer}未给出…", "layer", "第3层") gives "第3层未给出…".
std::string filled(std::string_view words, std::string_view name, const std::string& text) {
    std::string out(words);
    const std::string mark = "{" + std::string(name) + "}";
    if (const std::size_t at = out.find(mark); at != std::string::npos)
        out.replace(at, mark.size(), text);
    return out;
}

} // namespace

std::string layerWords(std::int64_t layer) {
    return "第" + std::to_string(layer) + "层";
}

// {value} is filled first and {layer} second, each in the template of refusal.kind.
std::string bearingRefusalReason(const BearingRefusal& refusal) {
    const RefusalWords& words = rowOf(kRefusalWords, &RefusalWords::kind, refusal.kind);
    std::string value(rowOf(kValueWords, &ValueWords::value, refusal.value).name);
    // These two values belong to a layer, so the layer is put in front: Thickness with valueLayer
    // 2 reads "第2层土层厚度".
    if (refusal.value == BearingValue::Thickness || refusal.value == BearingValue::UnitWeight)
        value = layerWords(refusal.valueLayer) + value;
    std::string text = filled(words.reason, "value", value);
    // {layer} gets the bare number, not layerWords: layer 4 makes "软弱下卧层“4”". Without a layer the
    // mark becomes empty.
    return filled(text, "layer", refusal.layer ? std::to_string(*refusal.layer) : std::string());
}

// For example, Fak with layer 3 gives "第3层未给出地基承载力特征值 fak，无法验算软弱下卧层。".
std::string softLayerRefusalReason(SoftLayerRefusalKind kind, int layer) {
    return filled(rowOf(kSoftLayerWords, &SoftLayerWords::kind, kind).reason, "layer",
                  layerWords(layer));
}

const std::array<SoilClassName, 12> kSoilClassNames{{
    {"muck", "淤泥和淤泥质土"},
    {"fill", "人工填土"},
    {"clay", "黏性土"},
    {"red-clay", "红黏土"},
    {"compacted-silt", "大面积压实填土（粉土）"},
    {"compacted-gravel", "大面积压实填土（级配砂石）"},
    {"silt", "粉土"},
    {"fine-sand", "粉砂、细砂"},
    {"coarse-sand", "中砂、粗砂、砾砂"},
    {"gravel", "碎石土"},
    {"rock", "岩石"},
    {"other", "其他（给出ηb、ηd）"},
}};

// A linear scan with an exact, case-sensitive match on the code.
std::string_view soilClassName(std::string_view code) {
    for (const SoilClassName& row : kSoilClassNames) {
        if (row.code == code)
            return row.name;
    }
    return {};
}

std::string_view bearingRefusalCode(BearingRefusalKind kind) {
    return rowOf(kRefusalWords, &RefusalWords::kind, kind).code;
}

std::string_view softLayerRefusalCode(SoftLayerRefusalKind kind) {
    return rowOf(kSoftLayerWords, &SoftLayerWords::kind, kind).code;
}

std::string_view eccentricityCode(Eccentricity eccentricity) {
    // Indexed by the enum's underlying value, so this list must follow the order of Eccentricity's
    // enumerators.
    constexpr std::array<std::string_view, 4> kCodes{"none", "small", "large", "biaxial"};
    return kCodes[static_cast<std::size_t>(eccentricity)];
}

std::string_view bearingMethodCode(BearingMethod method) {
    // Any method other than Table524 reads "5.2.5".
    return method == BearingMethod::Table524 ? "5.2.4" : "5.2.5";
}

std::string_view ratioClampCode(RatioClamp clamp) {
    // Index 0 is the no-clamp value and gives an empty code; the other two follow RatioClamp's
    // order.
    constexpr std::array<std::string_view, 3> kCodes{"", "below3", "above10"};
    return kCodes[static_cast<std::size_t>(clamp)];
}

} // namespace settlement
