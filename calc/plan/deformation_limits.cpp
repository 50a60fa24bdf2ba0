// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/plan/deformation_limits.h"

#include <cmath>

namespace settlement {
namespace {

// L is the centre distance in mm (note 3 of the table).
constexpr double kMillimetresPerMetre = 1000;

// 多层和高层建筑的整体倾斜 by the height Hg above the outdoor ground, m.
struct TiltLimit {
    double upToHeight;
    double tilt;
};
// Rows are scanned in order and the first whose upToHeight is at least Hg wins: Hg = 30 m gives
// 0.003, and Hg above 100 m falls through to kTallestTilt.
constexpr std::array<TiltLimit, 3> kTiltLimits{{{24, 0.004}, {60, 0.003}, {100, 0.0025}}};
constexpr double kTallestTilt = 0.002;

constexpr double kBentMediumLow = 120; // mm, bracketed: medium compressibility only
constexpr double kBentHigh = 200;      // mm

// 砌体承重结构基础的局部倾斜.
constexpr double kLocalTiltMediumLow = 0.002;
constexpr double kLocalTiltHigh = 0.003;

// 体型简单的高层建筑基础的平均沉降量, mm.
constexpr double kHighRiseAverage = 200;

// 高耸结构基础的倾斜 and 沉降量 by Hg, m (the last row reaches kTallestStructure).
constexpr std::array<TiltLimit, 6> kTallTiltLimits{
    {{20, 0.008}, {50, 0.006}, {100, 0.005}, {150, 0.004}, {200, 0.003}, {250, 0.002}}};
struct SettlementLimit {
    double upToHeight;
    double settlement; // mm
};
constexpr std::array<SettlementLimit, 3> kTallSettlementLimits{
    {{100, 400}, {200, 300}, {250, 200}}};

// Hg = 120 m gives 0.004. Any Hg above the last row keeps the last row's 0.002.
double tallStructureTilt(double height) {
    for (const TiltLimit& limit : kTallTiltLimits) {
        if (height <= limit.upToHeight)
            return limit.tilt;
    }
    return kTallTiltLimits.back().tilt;
}

} // namespace

// The default covers Frame, MasonryInfillEdge and NoAdditionalStress, whose limits are factors of
// a pair's difference.
DeformationKind deformationKind(StructureKind structure) {
    switch (structure) {
    case StructureKind::BuildingTilt:
        return DeformationKind::Tilt;
    case StructureKind::Bent6m:
        return DeformationKind::Settlement;
    case StructureKind::MasonryLocalTilt:
        return DeformationKind::Tilt;
    case StructureKind::HighRiseAverage:
        return DeformationKind::Average;
    case StructureKind::TallStructure:
        return DeformationKind::TiltAndSettlement;
    default:
        return DeformationKind::Difference;
    }
}

// The soil class is read only by the kinds that split on it, and Hg only by BuildingTilt and
// TallStructure. For the difference kinds the result is k: Frame on medium-low soil gives 0.002,
// so a centre distance of 6000 mm allows 12 mm.
double deformationLimit(StructureKind structure, Compressibility soil, double height) {
    const bool high = soil == Compressibility::High;
    switch (structure) {
    case StructureKind::Frame:
        return high ? 0.003 : 0.002;
    case StructureKind::MasonryInfillEdge:
        return high ? 0.001 : 0.0007;
    case StructureKind::NoAdditionalStress:
        return 0.005;
    case StructureKind::BuildingTilt:
        for (const TiltLimit& limit : kTiltLimits) {
            if (height <= limit.upToHeight)
                return limit.tilt;
        }
        return kTallestTilt;
    case StructureKind::Bent6m:
        return high ? kBentHigh : kBentMediumLow;
    case StructureKind::MasonryLocalTilt:
        return high ? kLocalTiltHigh : kLocalTiltMediumLow;
    case StructureKind::HighRiseAverage:
        return kHighRiseAverage;
    case StructureKind::TallStructure:
        return tallStructureTilt(height);
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

// Hg = 150 m gives 300 mm. Above 250 m the last row's 200 mm holds.
double tallStructureSettlementLimit(double height) {
    for (const SettlementLimit& limit : kTallSettlementLimits) {
        if (height <= limit.upToHeight)
            return limit.settlement;
    }
    return kTallSettlementLimits.back().settlement;
}

bool tiltRatioLimit(StructureKind structure) {
    return structure == StructureKind::MasonryLocalTilt ||
           structure == StructureKind::TallStructure;
}

// An empty list lets the loop do nothing, so the code method governs.
GoverningMethod governingMethod(const std::vector<CheckedFooting>& codeMethod) {
    for (const CheckedFooting& f : codeMethod) {
        if (!f.settlement)
            return GoverningMethod::LayerWise;
    }
    return GoverningMethod::CodeMethod;
}

bool bracketedLimit(StructureKind structure, Compressibility soil) {
    return structure == StructureKind::Bent6m && soil == Compressibility::MediumLow;
}

namespace {

// The verdict of a method: false when any check fails; else none when there
// is no check or one lacks a settlement; else true.
class Tally {
public:
    // A check without a settlement still counts as present. A single failure outweighs any number
    // of unknowns in verdict.
    void add(const std::optional<bool>& ok) {
        any_ = true;
        if (!ok)
            unknown_ = true;
        else if (!*ok)
            failed_ = true;
    }
    std::optional<bool> verdict() const {
        if (failed_)
            return false;
        if (any_ && !unknown_)
            return true;
        return std::nullopt;
    }

private:
    bool any_ = false;
    bool unknown_ = false;
    bool failed_ = false;
};

PairCheck pairCheck(const PlanPair& pair, const std::vector<CheckedFooting>& footings) {
    // Pair numbers run from 1. at() throws std::out_of_range for a number outside the list.
    const CheckedFooting& a = footings.at(static_cast<std::size_t>(pair.i - 1));
    const CheckedFooting& b = footings.at(static_cast<std::size_t>(pair.j - 1));
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    PairCheck c;
    c.i = pair.i;
    c.j = pair.j;
    // Centres are in metres and L is in millimetres: centres (0, 0) and (3, 4) give 5000 mm.
    // Difference and tilt keep their sign, a minus b.
    c.distance = kMillimetresPerMetre * std::sqrt(dx * dx + dy * dy);
    if (a.settlement && b.settlement) {
        c.difference = *a.settlement - *b.settlement;
        c.tilt = *c.difference / c.distance;
    }
    return c;
}

// The pair against the table: a difference k·L, or a tilt k.
void limitPair(const PlanCheck& options, PairCheck& c) {
    // Called only when structure and limit are both set.
    const StructureKind structure = *options.structure;
    if (tiltRatioLimit(structure)) {
        c.allowed = *options.limit;
        if (c.tilt)
            c.ok = std::fabs(*c.tilt) <= *c.allowed;
    } else {
        // With k = 0.002 and L = 6000 mm the allowed difference is 12 mm.
        c.allowed = *options.limit * c.distance;
        if (c.difference)
            c.ok = std::fabs(*c.difference) <= *c.allowed;
    }
    // Only flags the pair. It does not change ok or the tally.
    c.outsideLocalTiltSpan =
        structure == StructureKind::MasonryLocalTilt &&
        (c.distance < kLocalTiltShortestSpan || c.distance > kLocalTiltLongestSpan);
}

// The limit of each footing's settlement, mm, if the structure has one.
std::optional<double> footingLimit(const PlanCheck& options) {
    // Needs options.kind set, as it is dereferenced.
    if (*options.kind == DeformationKind::Settlement)
        return options.limit;
    if (*options.kind == DeformationKind::TiltAndSettlement)
        return options.footingLimit;
    return std::nullopt;
}

AverageCheck averageCheck(const std::vector<CheckedFooting>& footings, double allowed) {
    AverageCheck average;
    average.allowed = allowed;
    double sum = 0;
    for (const CheckedFooting& f : footings) {
        // A single missing settlement leaves mean and ok empty, so the tally counts the average as
        // unknown.
        if (!f.settlement)
            return average;
        sum += *f.settlement;
    }
    average.mean = sum / static_cast<double>(footings.size());
    average.ok = *average.mean <= allowed;
    return average;
}

std::optional<LargestSettlement> largestSettlement(const std::vector<CheckedFooting>& footings) {
    std::optional<LargestSettlement> largest;
    for (std::size_t k = 0; k < footings.size(); ++k) {
        if (!footings[k].settlement)
            return std::nullopt;
        // The strict comparison keeps the first of equal settlements: 20, 25, 25 mm gives footing
        // 2. A single missing settlement yields none, and so does an empty list.
        if (!largest || *footings[k].settlement > largest->settlement)
            largest = LargestSettlement{static_cast<int>(k) + 1, *footings[k].settlement};
    }
    return largest;
}

} // namespace

MethodCheck checkSettlements(const PlanCheck& options, const std::vector<CheckedFooting>& footings,
                             const std::vector<PlanPair>& pairs) {
    MethodCheck check;
    const bool limited = options.structure && options.limit;
    // Without both a structure and a limit, pairs still get L, difference and tilt but no allowed
    // value. The tally stays empty and the verdict none.
    const DeformationKind kind = limited ? *options.kind : DeformationKind::Difference;
    const bool pairsLimited =
        limited && kind != DeformationKind::Settlement && kind != DeformationKind::Average;
    Tally tally;
    for (const PlanPair& pair : pairs) {
        PairCheck c = pairCheck(pair, footings);
        if (pairsLimited) {
            limitPair(options, c);
            tally.add(c.ok);
        }
        check.pairs.push_back(c);
    }
    // Settlement uses the table limit. TiltAndSettlement uses options.footingLimit, and when that
    // is unset no footing rows are made.
    if (const std::optional<double> allowed = limited ? footingLimit(options) : std::nullopt) {
        for (std::size_t k = 0; k < footings.size(); ++k) {
            FootingCheck c;
            c.footing = static_cast<int>(k) + 1;
            c.settlement = footings[k].settlement;
            c.allowed = *allowed;
            if (c.settlement)
                c.ok = *c.settlement <= c.allowed;
            tally.add(c.ok);
            check.footings.push_back(c);
        }
    }
    if (limited && kind == DeformationKind::Average) {
        check.average = averageCheck(footings, *options.limit);
        tally.add(check.average->ok);
    }
    // Computed whether or not a structure limits anything.
    check.largest = largestSettlement(footings);
    check.verdict = tally.verdict();
    return check;
}

} // namespace settlement
