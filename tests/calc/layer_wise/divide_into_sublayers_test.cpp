// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/divide_into_sublayers.h"

#include <gtest/gtest.h>

#include <vector>

namespace settlement {
namespace {

CalcRecords profile(float width, std::initializer_list<float> thicknesses) {
    CalcRecords r;
    r.input.baseWidth = width;
    int m = 1;
    for (float t : thicknesses)
        r.belowBase.slots[m++].thickness = t;
    return r;
}

std::vector<float> thicknesses(const CalcRecords& r) {
    std::vector<float> out;
    for (int j = 1; j <= r.sublayerTotal; ++j)
        out.push_back(r.table.sublayers[j].sublayerThickness);
    return out;
}

struct CountCase {
    const char* what; // the rule that decides, and the count it gives
    float width;
    float thickness;
    std::vector<float> sublayers;
};

// T is the slot's thickness and U the nominal sublayer thickness 0.4 b, both
// in whole centimetres: T a multiple of U and the slot not thinner than 0.4 b
// gives T/U sublayers, a remainder T/U + 1; a multiple of U thinner than
// 0.4 b gives one; no thickness gives none. With b = 2 m, U = 80.
TEST(DivideIntoSublayers, CountsWholeCentimetres) {
    const std::vector<CountCase> cases = {
        {"T a multiple of U: 400 / 80", 2, 4, {0.8f, 0.8f, 0.8f, 0.8f, 0.8f}},
        {"a remainder: 70 / 80 + 1", 2, 0.7f, {0.7f}},
        {"the count equals U, yet the sublayer is thinner than 0.4 b (0.796 m): one",
         2,
         0.796f,
         {0.796f}},
        {"T equals U and the slot is thicker than 0.4 b (0.804 m): 80 / 80", 2, 0.804f, {0.804f}},
        {"one centimetre over U: 81 / 80 + 1", 2, 0.806f, {0.8f, store(0.806f - 0.4 * 2.0f)}},
        {"T twice U, the last sublayer a hair thinner than 0.4 b",
         2,
         1.596f,
         {0.8f, store(1.596f - 0.4 * 2.0f)}},
        {"12.5 cm rounds to T = 12 = U (halves go to even): 12 / 12", 0.3f, 0.125f, {0.125f}},
        {"a sliver under half a centimetre: T = 0, a multiple of U, thinner than 0.4 b: one",
         2,
         2.4e-7f,
         {2.4e-7f}},
        {"an empty slot: none", 2, 0, {}},
        {"a negative thickness: none", 2, -3, {}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        CalcRecords r = profile(c.width, {c.thickness});
        ASSERT_EQ(divideIntoSublayers(r), DivisionResult::Divided);
        EXPECT_EQ(r.sublayerCount[1], static_cast<Count>(c.sublayers.size()));
        EXPECT_EQ(thicknesses(r), c.sublayers);
    }
}

// The six slots below the base of the worked example.
TEST(DivideIntoSublayers, StartUpProfileBelowTheBase) {
    CalcRecords r = profile(2, {2.0f, 6, 0.7f, 4, 8, 0});
    ASSERT_EQ(divideIntoSublayers(r), DivisionResult::Divided);
    const Count counts[] = {3, 8, 1, 5, 10, 0};
    for (int k = 1; k <= kSlots; ++k)
        EXPECT_EQ(r.sublayerCount[k], counts[k - 1]) << "slot " << k;
    EXPECT_EQ(r.sublayerTotal, 27);
    const float depths[] = {0,    0.8f, 1.6f, 2.0f, 2.8f, 3.6f, 4.4f,
                            5.2f, 6.0f, 6.8f, 7.6f, 8.0f, 8.7f, 9.5f};
    for (int j = 0; j < 14; ++j)
        EXPECT_EQ(r.table.points[j].boundaryDepth, depths[j]) << "point " << j;
    EXPECT_EQ(r.table.points[27].boundaryDepth, 20.7f);
    // Full sublayers go on from the stored depth of the slot's top.
    EXPECT_EQ(r.table.points[15].boundaryDepth, store(wide(8.7f) + 0.4 * 2.0f * 3));
    const std::vector<float> h = thicknesses(r);
    EXPECT_EQ(h[2], 0.4f);
    EXPECT_EQ(h[10], 0.4f);
    EXPECT_EQ(h[11], 0.7f);
    EXPECT_EQ(h[26], 0.8f);
}

TEST(DivideIntoSublayers, EmptySlotsAddNoBoundary) {
    CalcRecords r = profile(2, {0.7f, 0, 1.6f});
    ASSERT_EQ(divideIntoSublayers(r), DivisionResult::Divided);
    EXPECT_EQ(r.sublayerTotal, 3);
    EXPECT_EQ(r.table.points[1].boundaryDepth, 0.7f);
    EXPECT_EQ(r.table.points[2].boundaryDepth, 1.5f);
    EXPECT_EQ(r.table.points[3].boundaryDepth, 2.3f);

    CalcRecords none = profile(2, {});
    ASSERT_EQ(divideIntoSublayers(none), DivisionResult::Divided);
    EXPECT_EQ(none.sublayerTotal, 0);
}

TEST(DivideIntoSublayers, NinetyNineFitAHundredDoNot) {
    CalcRecords fits = profile(1, {39.6f});
    ASSERT_EQ(divideIntoSublayers(fits), DivisionResult::Divided);
    EXPECT_EQ(fits.sublayerTotal, 99);
    EXPECT_EQ(fits.table.points[99].boundaryDepth, 39.6f);

    CalcRecords one = profile(1, {40});
    EXPECT_EQ(divideIntoSublayers(one), DivisionResult::TooManySublayers);
    EXPECT_EQ(one.sublayerTotal, 0);

    CalcRecords together = profile(1, {20, 20.4f}); // 50 + 51
    EXPECT_EQ(divideIntoSublayers(together), DivisionResult::TooManySublayers);

    // Thicknesses whose centimetres overflow a 32-bit count: far too many
    // sublayers, unless the base is wide enough to need few of them.
    CalcRecords huge = profile(1, {3e7f});
    EXPECT_EQ(divideIntoSublayers(huge), DivisionResult::TooManySublayers);
    CalcRecords hugeUnderWideBase = profile(1e7f, {1e8f}); // 25 sublayers of 4e6 m
    EXPECT_EQ(divideIntoSublayers(hugeUnderWideBase), DivisionResult::ThicknessTooLarge);
    // A width whose 40 b overflows the count is too wide, not too narrow.
    CalcRecords wide = profile(1e9f, {1});
    EXPECT_EQ(divideIntoSublayers(wide), DivisionResult::WidthTooLarge);
    EXPECT_EQ(wide.sublayerTotal, 0);
}

TEST(DivideIntoSublayers, RoundedNominalNeverLeavesAnEmptyLastSublayer) {
    // b = 0.51 m: U = 20 cm but u = 0.204 m. 1200 / 20 = 60 sublayers would
    // reach past the slot's bottom; the count comes down until the last one
    // is positive.
    CalcRecords r = profile(0.51f, {12});
    ASSERT_EQ(divideIntoSublayers(r), DivisionResult::Divided);
    const int n = r.sublayerTotal;
    EXPECT_EQ(n, 59);
    EXPECT_GT(r.table.sublayers[n].sublayerThickness, 0);
    for (int j = 1; j <= n; ++j)
        EXPECT_GT(r.table.points[j].boundaryDepth, r.table.points[j - 1].boundaryDepth) << j;
    EXPECT_EQ(r.table.points[n].boundaryDepth, 12.0f);

    // b = 0.035 m: U = 1 cm for sublayers 1.4 cm thick. A 1 m slot would get
    // 100 by the whole-centimetre count; 72 is what the slot holds.
    CalcRecords narrow = profile(0.035f, {1});
    ASSERT_EQ(divideIntoSublayers(narrow), DivisionResult::Divided);
    EXPECT_EQ(narrow.sublayerTotal, 72);
    EXPECT_GT(narrow.table.sublayers[72].sublayerThickness, 0);
    CalcRecords deep = profile(0.035f, {1e6f});
    EXPECT_EQ(divideIntoSublayers(deep), DivisionResult::TooManySublayers);

    // Widths whose whole-centimetre count is already sound keep it.
    CalcRecords sound = profile(0.51f, {1});
    ASSERT_EQ(divideIntoSublayers(sound), DivisionResult::Divided);
    EXPECT_EQ(sound.sublayerTotal, 5);
}

} // namespace
} // namespace settlement
