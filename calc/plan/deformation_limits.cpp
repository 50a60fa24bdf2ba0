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
constexpr std::array<TiltLimit, 3> kTiltLimits{{{24, 0.004}, {60, 0.003}, {100, 0.0025}}};
constexpr double kTallestTilt = 0.002;

constexpr double kBentMediumLow = 120; // mm, bracketed: medium compressibility only
constexpr double kBentHigh = 200;      // mm

} // namespace

DeformationKind deformationKind(StructureKind structure) {
    switch (structure) {
    case StructureKind::BuildingTilt:
        return DeformationKind::Tilt;
    case StructureKind::Bent6m:
        return DeformationKind::Settlement;
    default:
        return DeformationKind::Difference;
    }
}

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
    }
    return 0;
}

bool bracketedLimit(StructureKind structure, Compressibility soil) {
    return structure == StructureKind::Bent6m && soil == Compressibility::MediumLow;
}

MethodCheck checkSettlements(const PlanCheck& options, const std::vector<CheckedFooting>& footings,
                             const std::vector<PlanPair>& pairs) {
    MethodCheck check;
    const bool limited = options.structure && options.limit;
    const bool perFooting = limited && *options.kind == DeformationKind::Settlement;
    bool anyFailed = false;
    bool anyUnknown = false;
    bool anyCheck = false;
    const auto tally = [&](const std::optional<bool>& ok) {
        anyCheck = true;
        if (!ok)
            anyUnknown = true;
        else if (!*ok)
            anyFailed = true;
    };
    for (const PlanPair& pair : pairs) {
        const CheckedFooting& a = footings.at(static_cast<std::size_t>(pair.i - 1));
        const CheckedFooting& b = footings.at(static_cast<std::size_t>(pair.j - 1));
        const double dx = a.x - b.x;
        const double dy = a.y - b.y;
        PairCheck c;
        c.i = pair.i;
        c.j = pair.j;
        c.distance = kMillimetresPerMetre * std::sqrt(dx * dx + dy * dy);
        if (a.settlement && b.settlement) {
            c.difference = *a.settlement - *b.settlement;
            c.tilt = *c.difference / c.distance;
        }
        if (limited && !perFooting) {
            c.allowed = *options.limit * c.distance;
            if (c.difference)
                c.ok = std::fabs(*c.difference) <= *c.allowed;
            tally(c.ok);
        }
        check.pairs.push_back(c);
    }
    if (perFooting) {
        for (std::size_t k = 0; k < footings.size(); ++k) {
            FootingCheck c;
            c.footing = static_cast<int>(k) + 1;
            c.settlement = footings[k].settlement;
            c.allowed = *options.limit;
            if (c.settlement)
                c.ok = *c.settlement <= c.allowed;
            tally(c.ok);
            check.footings.push_back(c);
        }
    }
    if (anyFailed)
        check.verdict = false;
    else if (anyCheck && !anyUnknown)
        check.verdict = true;
    return check;
}

} // namespace settlement
