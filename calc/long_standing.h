// SPDX-License-Identifier: GPL-3.0-or-later
// The choices the long-standing results rest on (see calc/number.h): each one
// named once, used where it applies, and tested on its own in
// tests/calc/long_standing_test.cpp.
#pragma once

#include "calc/records.h"

namespace settlement::long_standing {

// pi as the stress coefficient takes it: 3.14, so 2 pi = 6.28.
inline constexpr double kPi = 3.14;

// The lowest slot below the base (slot M + 1 of a profile of M layers, the
// sixth of five) keeps the weight of each of its sublayers (unit weight times
// thickness) as a 32-bit value before adding it to the self-weight stress
// above; the slots above it add the weight unrounded.
inline int slotKeepingSublayerWeight(const SettlementInput& input) {
    return input.slotCount();
}

// A sublayer's settlement (e1 - e2) / (1 + e1) h is kept in metres first and
// then, scaled to centimetres, kept again: two roundings, not one.
inline constexpr bool kSettlementKeptInMetresFirst = true;

} // namespace settlement::long_standing
