// SPDX-License-Identifier: GPL-3.0-or-later
// The allowed deformations of GB 50007-2011 Table 5.3.4 (建筑物的地基变形允许值)
// that footing centres can be checked against, and the check of a plan's
// settlements for one method.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace settlement {

enum class StructureKind {
    Frame,              // 相邻柱基的沉降差：框架结构
    MasonryInfillEdge,  // 砌体墙填充的边排柱
    NoAdditionalStress, // 当基础不均匀沉降时不产生附加应力的结构
    BuildingTilt,       // 多层和高层建筑的整体倾斜
    Bent6m,             // 单层排架结构（柱距为6m）柱基的沉降量
};

inline constexpr std::array<std::string_view, 5> kStructureCodes{
    "frame", "masonry-infill-edge", "no-additional-stress", "building-tilt", "bent-6m"};

enum class Compressibility { MediumLow, High };

inline constexpr std::array<std::string_view, 2> kCompressibilityCodes{"medium-low", "high"};

// What is limited: the difference of a pair, its tilt, or each settlement.
enum class DeformationKind { Difference, Tilt, Settlement };

DeformationKind deformationKind(StructureKind structure);

// The table's value: the factor k of the allowed difference k·L (L in mm), the
// allowed tilt, or the allowed settlement in mm. Hg only for the tilt.
double deformationLimit(StructureKind structure, Compressibility soil, double height);

// Whether the bracketed (120) of the table, which holds for medium
// compressibility only, is applied.
bool bracketedLimit(StructureKind structure, Compressibility soil);

// Each pair checked: centre distance L (mm), the signed difference si − sj
// (mm) and tilt, the allowed difference (mm) and whether it is within it.
struct PairCheck {
    int i = 0;
    int j = 0;
    double distance = 0;
    std::optional<double> difference;
    std::optional<double> tilt;
    std::optional<double> allowed;
    std::optional<bool> ok;
};

// Each footing's settlement against its limit (bent structures).
struct FootingCheck {
    int footing = 0;
    std::optional<double> settlement; // mm
    double allowed = 0;               // mm
    std::optional<bool> ok;
};

struct PlanPair {
    int i = 0; // from 1
    int j = 0;
};

// A footing as the check sees it: its centre (m) and settlement (mm), if any.
struct CheckedFooting {
    double x = 0;
    double y = 0;
    std::optional<double> settlement;
};

struct MethodCheck {
    std::vector<PairCheck> pairs;
    std::vector<FootingCheck> footings;
    // False when any check fails; else none when there is no check or one
    // lacks a settlement; else true.
    std::optional<bool> verdict;
};

struct PlanCheck {
    std::optional<StructureKind> structure;
    std::optional<Compressibility> compressibility;
    std::optional<double> height; // Hg, m
    std::optional<DeformationKind> kind;
    std::optional<double> limit;
    bool bracketed = false; // the (120) of medium-compressibility soil applied
    MethodCheck layerWise;
    MethodCheck codeMethod;
};

} // namespace settlement

namespace settlement {

// The checks of one method's settlements: every pair gets L, its difference
// and tilt; with a structure, the limit of the table as the options give it.
MethodCheck checkSettlements(const PlanCheck& options, const std::vector<CheckedFooting>& footings,
                             const std::vector<PlanPair>& pairs);

} // namespace settlement
