// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/split_at_water_table.h"
#include "tests/support/worked_example.h"

#include <gtest/gtest.h>

#include <vector>

namespace settlement {
namespace {

using testing::startupInput;

struct Slot {
    float thickness;
    float unitWeight;
    int layer; // input layer whose curve the slot carries, 0 for none
};

CalcProfile split(const SettlementInput& input) {
    CalcProfile profile;
    splitAtWaterTable(input, profile);
    return profile;
}

void expectSlots(const SettlementInput& input, const std::vector<Slot>& expected) {
    const CalcProfile profile = split(input);
    for (int k = 1; k <= kSlots; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        const Slot want = k <= static_cast<int>(expected.size())
                              ? expected[static_cast<std::size_t>(k - 1)]
                              : Slot{0, 0, 0};
        EXPECT_EQ(profile.slots[k].thickness, want.thickness);
        EXPECT_EQ(profile.slots[k].unitWeight, want.unitWeight);
        const float e0 = want.layer ? input.layers[want.layer].curve[0] : 0.0f;
        const float e400 = want.layer ? input.layers[want.layer].curve[5] : 0.0f;
        EXPECT_EQ(profile.slots[k].curve[0], e0);
        EXPECT_EQ(profile.slots[k].curve[5], e400);
    }
}

SettlementInput withWater(float dw) {
    SettlementInput input = startupInput();
    input.waterTableDepth = dw;
    return input;
}

TEST(SplitAtWaterTable, CutsTheLayerHoldingTheWaterTable) {
    // Start-up data: the water table at 1.2 m, strictly inside layer 1.
    expectSlots(withWater(1.2f),
                {{1.2f, 18, 1}, {2.0f, 8, 1}, {6, 9, 2}, {0.7f, 10, 3}, {4, 11, 4}, {8, 12, 5}});
    // Strictly inside layer 5: the kept parts come from the unrounded upper part.
    const CalcProfile deep = split(withWater(20));
    EXPECT_EQ(deep.slots[5].thickness, store(20.0 - 3.2f - 6.0f - 0.7f - 4.0f));
    EXPECT_EQ(deep.slots[6].thickness, store(8.0 - (20.0 - 3.2f - 6.0f - 0.7f - 4.0f)));
    EXPECT_EQ(deep.slots[5].unitWeight, 22);
    EXPECT_EQ(deep.slots[6].unitWeight, 12);
}

// Not considered, outside the profile, or on one of its boundaries: every
// layer goes whole into the slot of its own number, dry above the water table
// and submerged below it.
TEST(SplitAtWaterTable, WaterNotConsideredOrOnABoundaryCutsNothing) {
    const std::vector<Slot> dry = {
        {3.2f, 18, 1}, {6, 19, 2}, {0.7f, 20, 3}, {4, 21, 4}, {8, 22, 5}};
    const std::vector<Slot> submerged = {
        {3.2f, 8, 1}, {6, 9, 2}, {0.7f, 10, 3}, {4, 11, 4}, {8, 12, 5}};
    const struct {
        const char* where;
        float depth;
        std::vector<Slot> slots;
    } cases[] = {
        {"not considered (a negative depth)", -1, dry},
        {"on the bottom of layer 5, the bottom of the profile", 21.9f, dry},
        {"below the bottom of the profile", 25, dry},
        {"at the ground surface", 0, submerged},
        {"at the ground surface, typed as -0", -0.0f, submerged},
        {"on the bottom of layer 1",
         3.2f,
         {{3.2f, 18, 1}, {6, 9, 2}, {0.7f, 10, 3}, {4, 11, 4}, {8, 12, 5}}},
        {"on the bottom of layer 2",
         9.2f,
         {{3.2f, 18, 1}, {6, 19, 2}, {0.7f, 10, 3}, {4, 11, 4}, {8, 12, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        expectSlots(withWater(c.depth), c.slots);
    }
}

TEST(SplitAtWaterTable, EmptyLowerLayersLetTheDeepestCoincidingBoundaryDecide) {
    // 9.2 m is the bottom of layers 2, 3 and 4 and of the profile: the water
    // table lies below the profile and on the bottom of each of layers 2 to 4
    // at once. The deepest, on the bottom of layer 4, decides: layer 5 alone
    // is submerged.
    SettlementInput two = testing::withThicknesses({3.2f, 6, 0, 0, 0});
    two.waterTableDepth = 9.2f;
    expectSlots(two, {{3.2f, 18, 1}, {6, 19, 2}, {0, 20, 3}, {0, 21, 4}, {0, 12, 5}});

    // No soil at all: the water table at 0 m lies at the ground surface,
    // below the profile and on the bottom of each of layers 1 to 4. Again
    // the bottom of layer 4 decides.
    SettlementInput none = testing::withThicknesses({0, 0, 0, 0, 0});
    none.waterTableDepth = 0;
    expectSlots(none, {{0, 18, 1}, {0, 19, 2}, {0, 20, 3}, {0, 21, 4}, {0, 12, 5}});
}

TEST(SplitAtWaterTable, ComparesWithTheRoundedBoundarySum) {
    // D2 = 0.1 + 1.2 rounds just above 1.3, a typed 1.3 lies just below it:
    // the water table lies strictly inside layer 2, which is cut, leaving a
    // sliver below the water.
    SettlementInput above = testing::withThicknesses({0.1f, 1.2f, 0.7f, 4, 8});
    above.waterTableDepth = 1.3f;
    const CalcProfile a = split(above);
    EXPECT_EQ(a.slots[2].unitWeight, 19);
    EXPECT_EQ(a.slots[3].unitWeight, 9);
    EXPECT_GT(a.slots[3].thickness, 0);
    EXPECT_LT(a.slots[3].thickness, 1e-6f);

    // D2 = 0.1 + 2.3 rounds just below 2.4, a typed 2.4 lies above: the water
    // table lies strictly inside layer 3, leaving a sliver of it above the
    // water.
    SettlementInput below = testing::withThicknesses({0.1f, 2.3f, 0.7f, 4, 8});
    below.waterTableDepth = 2.4f;
    const CalcProfile b = split(below);
    EXPECT_EQ(b.slots[3].unitWeight, 20);
    EXPECT_GT(b.slots[3].thickness, 0);
    EXPECT_LT(b.slots[3].thickness, 1e-6f);
    EXPECT_EQ(b.slots[4].unitWeight, 10);

    // With layers 3 to 5 empty the same water depth lies below the profile.
    SettlementInput shallow = testing::withThicknesses({0.1f, 2.3f, 0, 0, 0});
    shallow.waterTableDepth = 2.4f;
    expectSlots(shallow, {{0.1f, 18, 1}, {2.3f, 19, 2}, {0, 20, 3}, {0, 21, 4}, {0, 22, 5}});
}

} // namespace
} // namespace settlement
