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
    MasonryLocalTilt,   // 砌体承重结构基础的局部倾斜
    HighRiseAverage,    // 体型简单的高层建筑基础的平均沉降量
    TallStructure,      // 高耸结构基础的倾斜和沉降量
};

inline constexpr std::array<std::string_view, 8> kStructureCodes{
    "frame",   "masonry-infill-edge", "no-additional-stress", "building-tilt",
    "bent-6m", "masonry-local-tilt",  "high-rise-average",    "tall-structure"};

enum class Compressibility { MediumLow, High };

inline constexpr std::array<std::string_view, 2> kCompressibilityCodes{"medium-low", "high"};
// The soil class taken from the bearing layer's a1-2 (§4.2.6); a missing or
// blank class means the same.
inline constexpr std::string_view kDerivedCompressibilityCode = "auto";

// Where the soil class of the check comes from.
enum class CompressibilitySource { Given, Derived };

// What is limited: the difference of a pair, its tilt, each settlement, the
// mean settlement, or each pair's tilt and each settlement.
enum class DeformationKind { Difference, Tilt, Settlement, Average, TiltAndSettlement };

DeformationKind deformationKind(StructureKind structure);

// The table's value: the factor k of the allowed difference k·L (L in mm), the
// allowed tilt, or the allowed settlement in mm. Hg only for the tilt.
double deformationLimit(StructureKind structure, Compressibility soil, double height);

// Whether the bracketed (120) of the table, which holds for medium
// compressibility only, is applied.
bool bracketedLimit(StructureKind structure, Compressibility soil);

// 高耸结构基础的沉降量, mm, by Hg (m); the tilt is deformationLimit's.
double tallStructureSettlementLimit(double height);

// The tallest structure Table 5.3.4 gives limits for, m.
inline constexpr double kTallestStructure = 250;

// Whether a pair's allowed value is a tilt (a ratio, against |tilt|) rather
// than a difference k·L (mm, against |Δs|).
bool tiltRatioLimit(StructureKind structure);

// The span of a wall the local tilt of masonry is taken over, mm.
inline constexpr double kLocalTiltShortestSpan = 6000;
inline constexpr double kLocalTiltLongestSpan = 10000;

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
    // 局部倾斜: L outside the 6–10 m of a wall the tilt is taken over.
    bool outsideLocalTiltSpan = false;
};

// Each footing's settlement against its limit (bent and tall structures).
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

// The mean settlement of the plan against its limit (high-rise buildings).
struct AverageCheck {
    std::optional<double> mean; // mm; none when a settlement is missing
    double allowed = 0;         // mm
    std::optional<bool> ok;
};

// The largest settlement of a method and the first footing that has it.
struct LargestSettlement {
    int footing = 0;       // from 1
    double settlement = 0; // mm
};

struct MethodCheck {
    std::vector<PairCheck> pairs;
    std::vector<FootingCheck> footings;
    std::optional<AverageCheck> average;
    // None when a footing's settlement is missing.
    std::optional<LargestSettlement> largest;
    // False when any check fails; else none when there is no check or one
    // lacks a settlement; else true.
    std::optional<bool> verdict;
};

// Which method's figures govern the plan's conclusion.
enum class GoverningMethod { LayerWise, CodeMethod };

struct PlanCheck {
    std::optional<StructureKind> structure;
    std::optional<Compressibility> compressibility;
    std::optional<CompressibilitySource> compressibilitySource;
    std::optional<int> bearingLayer; // the input layer, 1 to 5
    std::optional<double> a12;       // its a1-2, MPa⁻¹
    std::optional<double> height;    // Hg, m
    std::optional<DeformationKind> kind;
    std::optional<double> limit;
    std::optional<double> footingLimit; // each settlement's limit, mm, of a tall structure
    bool bracketed = false;             // the (120) of medium-compressibility soil applied
    MethodCheck layerWise;
    MethodCheck codeMethod;
    GoverningMethod governing = GoverningMethod::LayerWise;
};

} // namespace settlement

namespace settlement {

// The code method governs when it gives every footing a settlement (the
// design figure of GB 50007); else the layer-wise method.
GoverningMethod governingMethod(const std::vector<CheckedFooting>& codeMethod);

// The checks of one method's settlements: every pair gets L, its difference
// and tilt; with a structure, the limit of the table as the options give it.
MethodCheck checkSettlements(const PlanCheck& options, const std::vector<CheckedFooting>& footings,
                             const std::vector<PlanPair>& pairs);

} // namespace settlement
