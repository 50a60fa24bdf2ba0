// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/split_at_water_table.h"
#include "calc/layer_wise/trim_at_base.h"
#include "tests/support/worked_example.h"

#include <gtest/gtest.h>

#include <vector>

namespace settlement {
namespace {

struct Below {
    float thickness;
    float unitWeight;
};

struct Trimmed {
    CalcRecords records;
    BaseLevel level;
};

Trimmed trim(SettlementInput input) {
    Trimmed t;
    t.records.input = input;
    splitAtWaterTable(t.records.input, t.records.profile);
    t.level = trimAtBase(t.records);
    return t;
}

SettlementInput with(float baseDepth, float water) {
    SettlementInput input = testing::startupInput();
    input.baseDepth = baseDepth;
    input.waterTableDepth = water;
    return input;
}

void expectBelow(const Trimmed& t, const std::vector<Below>& expected) {
    for (int m = 1; m <= kSlots; ++m) {
        SCOPED_TRACE("below-base slot " + std::to_string(m));
        const auto& slot = t.records.belowBase.slots[m];
        if (m <= static_cast<int>(expected.size())) {
            EXPECT_EQ(slot.thickness, expected[static_cast<std::size_t>(m - 1)].thickness);
            EXPECT_EQ(slot.unitWeight, expected[static_cast<std::size_t>(m - 1)].unitWeight);
        } else {
            EXPECT_EQ(slot.thickness, 0);
        }
    }
}

TEST(TrimAtBase, StartUpDataPutsTheBaseOnTheBottomOfSlotOne) {
    const Trimmed t = trim(with(1.2f, 1.2f));
    EXPECT_EQ(t.records.basePressure, 184.0f);
    EXPECT_EQ(t.records.netPressure, 162.4f);
    EXPECT_EQ(t.level, BaseLevel::InProfile);
    expectBelow(t, {{2.0f, 8}, {6, 9}, {0.7f, 10}, {4, 11}, {8, 12}});
}

TEST(TrimAtBase, CutsTheSlotHoldingTheBase) {
    const Trimmed dry = trim(with(1.2f, -1));
    EXPECT_EQ(dry.records.basePressure, 184.0f);
    EXPECT_EQ(dry.records.netPressure, 162.4f);
    expectBelow(dry, {{2.0f, 18}, {6, 19}, {0.7f, 20}, {4, 21}, {8, 22}});

    // Dry profile, base 0.3 m into layer 3, the third slot.
    const Trimmed inSlot3 = trim(with(9.5f, -1));
    EXPECT_EQ(inSlot3.records.basePressure, 350.0f);
    EXPECT_EQ(inSlot3.records.netPressure, 172.4f);
    expectBelow(inSlot3, {{store(0.7f - (9.5 - 3.2f - 6.0f)), 20}, {4, 21}, {8, 22}});

    // The water table at 20 m cuts layer 5 into slots 5 and 6; the base lies
    // 1 m into slot 6, the submerged part.
    const Trimmed inSlot6 = trim(with(21, 20));
    EXPECT_EQ(inSlot6.records.basePressure, 580.0f);
    EXPECT_EQ(inSlot6.records.netPressure, 164.2f);
    EXPECT_NEAR(inSlot6.records.belowBase.slots[1].thickness, 0.9f, 1e-6);
    EXPECT_EQ(inSlot6.records.belowBase.slots[1].unitWeight, 12);
    EXPECT_EQ(inSlot6.records.belowBase.slots[2].thickness, 0);
}

TEST(TrimAtBase, ComparesWithTheRoundedBottomDepth) {
    // 9.2 typed equals 3.2 + 6 rounded to 32 bits: on the bottom of slot 2,
    // no sliver.
    const Trimmed t = trim(with(9.2f, -1));
    EXPECT_EQ(t.records.basePressure, 344.0f);
    EXPECT_EQ(t.records.netPressure, 172.4f);
    expectBelow(t, {{0.7f, 20}, {4, 21}, {8, 22}});
}

TEST(TrimAtBase, BaseAtOrBelowTheBottomOfTheProfile) {
    // Without a water table slot 6 is empty: 21.9 m is the bottom of slot 5
    // and the bottom of the profile at once.
    const Trimmed onBottom = trim(with(21.9f, -1));
    EXPECT_EQ(onBottom.level, BaseLevel::AtOrBelowBottom);
    EXPECT_EQ(onBottom.records.basePressure, 598.0f);
    EXPECT_EQ(onBottom.records.netPressure, 152.4f);
    expectBelow(onBottom, {});

    // Below the bottom of the profile and on no slot's bottom: no pressure is
    // written.
    const Trimmed below = trim(with(25, -1));
    EXPECT_EQ(below.level, BaseLevel::AtOrBelowBottom);
    EXPECT_EQ(below.records.basePressure, 0);
    EXPECT_EQ(below.records.netPressure, 0);

    // Two layers: the base on the bottom of layer 2, with no soil below it.
    SettlementInput two = testing::withThicknesses({3.2f, 6, 0, 0, 0});
    two.baseDepth = 9.2f;
    two.waterTableDepth = -1;
    const Trimmed twoLayers = trim(two);
    EXPECT_EQ(twoLayers.level, BaseLevel::AtOrBelowBottom);
    EXPECT_EQ(twoLayers.records.basePressure, 344.0f);
    EXPECT_EQ(twoLayers.records.netPressure, 172.4f);
    expectBelow(twoLayers, {});
}

// A base on the ground surface: no soil above it, p0 = p = F/(l·b), and
// every slot lies below it.
TEST(TrimAtBase, BaseAtGroundLevelHasEverySlotBelowIt) {
    const Trimmed t = trim(with(0, 1.2f));
    EXPECT_EQ(t.level, BaseLevel::InProfile);
    EXPECT_EQ(t.records.basePressure, 160.0f);
    EXPECT_EQ(t.records.netPressure, 160.0f);
    for (int k = 1; k <= kSlots; ++k) {
        EXPECT_EQ(t.records.belowBase.slots[k].thickness, t.records.profile.slots[k].thickness)
            << k;
        EXPECT_EQ(t.records.belowBase.slots[k].sourceLayer, t.records.profile.slots[k].sourceLayer)
            << k;
    }
}

TEST(TrimAtBase, BaseOnTopAndBottomOfAnEmptyLayerListsTheSoilBelowItOnce) {
    // Layer 2 empty, water inside layer 5 so that slot 6 holds soil: the base
    // lies on the top and the bottom of the empty slot at once.
    SettlementInput input = testing::withThicknesses({3.2f, 0, 0.7f, 4, 8});
    input.baseDepth = 3.2f;
    input.waterTableDepth = 14;
    const Trimmed t = trim(input);
    expectBelow(t, {{0.7f, 20},
                    {4, 21},
                    {store(14.0 - 3.2f - 0.0f - 0.7f - 4.0f), 22},
                    {store(8.0 - (14.0 - 3.2f - 0.0f - 0.7f - 4.0f)), 12}});
}

} // namespace
} // namespace settlement
