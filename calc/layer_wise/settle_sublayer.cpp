// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/settle_sublayer.h"

#include "calc/constants.h"
#include "calc/ep_curve.h"
#include "calc/long_standing.h"

namespace settlement {
namespace {

// A void ratio off the curve; a pressure off the curve counts as 0, and the
// user is told where it arose.
Stored voidRatioOrZero(const EpCurve& curve, const OutOfRangeRead& where,
                       std::vector<RunEvent>& events, bool& outOfRange) {
    const std::optional<Stored> e = voidRatioAt(curve, where.pressure);
    outOfRange = !e.has_value();
    if (outOfRange)
        events.push_back({RunEventKind::OutOfRange, where.sublayer, where});
    return e.value_or(0.0f);
}

} // namespace

void settleSublayer(SublayerTable& table, int j, const EpCurve& curve,
                    std::vector<RunEvent>& events) {
    const BoundaryPoint& top = table.points[j - 1];
    const BoundaryPoint& bottom = table.points[j];
    Sublayer& s = table.sublayers[j];

    s.meanSelfWeightStress = store((wide(top.selfWeightStress) + bottom.selfWeightStress) / 2);
    s.meanAdditionalStress = store((wide(top.additionalStress) + bottom.additionalStress) / 2);
    s.meanStressSum = store(wide(s.meanSelfWeightStress) + s.meanAdditionalStress);

    // Before loading the soil carries its own weight; after, that plus the
    // additional stress from the foundation.
    s.e1 = voidRatioOrZero(curve, {j, VoidRatioKind::E1, s.meanSelfWeightStress}, events,
                           s.e1OutOfRange);
    s.e2 = voidRatioOrZero(curve, {j, VoidRatioKind::E2, s.meanStressSum}, events, s.e2OutOfRange);

    if (s.e1 == -1.0f) {
        events.push_back({RunEventKind::VoidRatioMinusOne, j});
        s.sublayerSettlement = 0;
        return;
    }
    // (e1 - e2) / (1 + e1) h, kept in metres, then scaled to centimetres and
    // kept again (long_standing::kSettlementKeptInMetresFirst, calc/number.h).
    const double metres = (wide(s.e1) - s.e2) / (1 + wide(s.e1)) * s.sublayerThickness;
    const double kept = long_standing::kSettlementKeptInMetresFirst ? wide(store(metres)) : metres;
    s.sublayerSettlement = store(kept * kCentimetresPerMetre);
}

} // namespace settlement
