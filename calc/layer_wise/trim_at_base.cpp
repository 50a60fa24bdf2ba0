// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/trim_at_base.h"

#include "calc/constants.h"

#include <array>

namespace settlement {
namespace {

struct Trimmer {
    CalcRecords& r;
    bool onBottomApplied = false;

    const CalcLayer& slot(int k) const { return r.profile.slots[k]; }

    // p = (F + l b d 20) / (l b): the load plus the weight of the foundation
    // and the backfill on it, spread over the base.
    void setBasePressure() const {
        const SettlementInput& in = r.input;
        const double area = wide(in.baseLength) * in.baseWidth;
        r.basePressure = store((in.load + area * in.baseDepth * kFoundationUnitWeight) / area);
    }

    // p0 = p - sigma: sigma is the self-weight stress at base level, the
    // slots wholly above the base and `into` metres of the slot holding it.
    void setNetPressure(int slotsAbove, int holdingSlot, double into) const {
        double p0 = r.basePressure;
        for (int k = 1; k <= slotsAbove; ++k)
            p0 -= wide(slot(k).unitWeight) * slot(k).thickness;
        if (holdingSlot > 0)
            p0 -= slot(holdingSlot).unitWeight * into;
        r.netPressure = store(p0);
    }

    // Below-base slots from `firstSlot` on take the calculation slots whole.
    void moveUp(int firstBelow, int firstSlot) const {
        for (int k = firstSlot, m = firstBelow, slots = r.input.slotCount(); k <= slots; ++k, ++m) {
            const CalcLayer& c = slot(k);
            r.belowBase.slots[m] = {c.thickness, c.unitWeight, c.curve, c.sourceLayer};
        }
    }

    // The base lies strictly inside slot k.
    void inside(int k) const {
        double into = r.input.baseDepth; // depth of the base below the top of slot k
        for (int i = 1; i < k; ++i)
            into -= slot(i).thickness;
        setBasePressure();
        setNetPressure(k - 1, k, into);
        const CalcLayer& c = slot(k);
        r.belowBase.slots[1] = {store(wide(c.thickness) - into), c.unitWeight, c.curve,
                                c.sourceLayer};
        moveUp(2, k + 1);
    }

    // The base lies exactly on the bottom of slot k (0: the ground surface).
    // When an empty slot has soil below it, the base lies on its top and on
    // its bottom at once and both cases hold. Laid one over the other they
    // would list the deepest slot twice, counting its soil twice; so a second
    // such case lays out the below-base profile afresh, and the deeper case
    // decides alone.
    void onBottom(int k) {
        if (onBottomApplied)
            r.belowBase = {};
        onBottomApplied = true;
        setBasePressure();
        setNetPressure(k, 0, 0.0);
        moveUp(1, k + 1);
    }
};

} // namespace

BaseLevel trimAtBase(CalcRecords& records) {
    Trimmer trim{records};
    const Stored d = records.input.baseDepth;
    const int slots = records.input.slotCount();

    // Bottom depths B1..B(M+1): 32-bit thicknesses added in double, rounded once.
    std::array<Stored, kMaxSlots + 1> bottom{};
    double sum = 0;
    for (int k = 1; k <= slots; ++k) {
        sum += records.profile.slots[k].thickness;
        bottom[static_cast<std::size_t>(k)] = store(sum);
    }
    const auto bottomOf = [&bottom](int k) { return bottom[static_cast<std::size_t>(k)]; };

    // Each test on its own, in this order; later ones overwrite. A base at
    // the ground surface lies on the bottom of no slot: σc = 0 there, p0 = p
    // and every slot lies below it.
    if (d == 0)
        trim.onBottom(0);
    if (d > 0 && d < bottomOf(1))
        trim.inside(1);
    for (int k = 1; k <= slots - 1; ++k) {
        if (d == bottomOf(k))
            trim.onBottom(k);
        if (d > bottomOf(k) && d < bottomOf(k + 1))
            trim.inside(k + 1);
    }
    return d >= bottomOf(slots) ? BaseLevel::AtOrBelowBottom : BaseLevel::InProfile;
}

} // namespace settlement
