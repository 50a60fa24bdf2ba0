// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/divide_into_sublayers.h"

#include "calc/constants.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace settlement {
namespace {

// Nearest 32-bit integer, halves to even (the current rounding mode is the
// default round-to-nearest). No value when it does not fit.
std::optional<std::int32_t> wholeCentimetres(double centimetres) {
    if (!(centimetres > -2147483648.5 && centimetres < 2147483647.5))
        return std::nullopt;
    const double whole = std::nearbyint(centimetres);
    if (whole < -2147483648.0 || whole > 2147483647.0)
        return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

// Sublayers of one slot t metres thick, with the nominal thickness U whole
// centimetres (U >= 1): the whole-centimetre thickness divided by U, rounded
// up; at least one for any positive thickness, none otherwise.
std::optional<long> countFor(Stored t, std::int32_t U, Stored nominalCm) {
    if (!(t > 0))
        return 0;
    const double cm = wide(t) * kCentimetresPerMetre;
    const auto T = wholeCentimetres(cm);
    if (!T)
        return std::nullopt;
    const Stored thicknessCm = store(cm);
    if (*T % U == 0 && thicknessCm >= nominalCm)
        return *T / U;
    if (*T % U != 0)
        return static_cast<long>(*T / U) + 1;
    return 1; // thinner than the nominal thickness, yet a multiple of U
}

// When 40 b is not a whole number the whole-centimetre count can hold more
// full sublayers than the slot has room for, leaving the last one empty or
// negative; take sublayers away until the last one has a positive thickness.
// The last sublayer shrinks as the count grows, so the count wanted is the
// largest one below the given count that leaves it positive, near t / u + 1.
long fitToSlot(long count, Stored t, double nominal) {
    const auto lastIsPositive = [&](long c) {
        return store(wide(t) - nominal * static_cast<double>(c - 1)) > 0;
    };
    if (count < 2 || lastIsPositive(count))
        return count;
    const double estimate = std::floor(wide(t) / nominal) + 1;
    long c = estimate < static_cast<double>(count) ? static_cast<long>(estimate) : count;
    while (c >= 2 && !lastIsPositive(c))
        --c;
    while (c + 1 < count && lastIsPositive(c + 1))
        ++c;
    return c;
}

} // namespace

DivisionResult divideIntoSublayers(CalcRecords& records) {
    const Stored b = records.input.baseWidth;
    const double nominal = kSublayerWidthRatio * b;                     // u, m, not rounded
    const double nominalCentimetres = kSublayerCentimetresPerWidth * b; // 40 b
    const auto U = wholeCentimetres(nominalCentimetres);
    if (!U)
        return DivisionResult::WidthTooLarge;
    if (*U < 1) // the driver refuses widths of 0.0125 m or less before dividing
        return DivisionResult::TooManySublayers;
    const bool wholeNominal = nominalCentimetres == std::nearbyint(nominalCentimetres);

    const int slots = records.input.slotCount();
    std::array<long, kMaxSlots + 1> counts{};
    long total = 0;
    for (int k = 1; k <= slots; ++k) {
        const Stored t = records.belowBase.slots[k].thickness;
        const auto count = countFor(t, *U, store(nominalCentimetres));
        if (!count) {
            // Too thick to count in whole centimetres: say so only where the
            // slot would otherwise fit into the table.
            return wide(t) / nominal > kMaxSublayers ? DivisionResult::TooManySublayers
                                                     : DivisionResult::ThicknessTooLarge;
        }
        counts[static_cast<std::size_t>(k)] = wholeNominal ? *count : fitToSlot(*count, t, nominal);
        if (counts[static_cast<std::size_t>(k)] > kMaxSublayers)
            return DivisionResult::TooManySublayers;
        total += counts[static_cast<std::size_t>(k)];
    }
    if (total > kMaxSublayers)
        return DivisionResult::TooManySublayers;

    SublayerTable& table = records.table;
    table.points[0].boundaryDepth = 0;
    double slotBottom = 0; // t'1 + ... + t'k, in double, rounded when kept
    int last = 0;          // P(k-1), the last point of the slots above
    for (int k = 1; k <= slots; ++k) {
        const Stored t = records.belowBase.slots[k].thickness;
        slotBottom += t;
        const int c = static_cast<int>(counts[static_cast<std::size_t>(k)]);
        records.sublayerCount[k] = static_cast<Count>(c);
        if (c == 0)
            continue;
        const Stored top = table.points[last].boundaryDepth;
        for (int i = 1; i < c; ++i) { // full sublayers, u thick from the slot's top
            table.points[last + i].boundaryDepth = store(top + nominal * i);
            table.sublayers[last + i].sublayerThickness = store(nominal);
        }
        // The last sublayer ends at the slot's bottom and takes what is left.
        table.points[last + c].boundaryDepth = store(slotBottom);
        table.sublayers[last + c].sublayerThickness =
            c == 1 ? t : store(wide(t) - nominal * (c - 1));
        last += c;
    }
    records.sublayerTotal = static_cast<Count>(last);
    return DivisionResult::Divided;
}

} // namespace settlement
