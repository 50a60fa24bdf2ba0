// SPDX-License-Identifier: GPL-3.0-or-later
// Profiles of more than five layers: M layers give M + 1 slots, the water
// table cuts any of them, the base is placed in any of them, and the code
// method takes Es and the rock layer of any of them.
#include "calc/code_method/compute_code_method.h"
#include "calc/layer_wise/compute_settlement.h"
#include "presentation/texts/startup_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace settlement {
namespace {

// A 2 m square footing under 640 kN on layers of the given thicknesses, all
// of 20 kN/m3 and the worked example's first e-p curve.
InputTexts profile(const std::vector<std::string>& thicknesses, const std::string& water,
                   const std::string& base) {
    InputTexts input = inputTextsOf(startupTexts());
    input.text(1) = "640";
    input.text(2) = base;
    input.text(29) = water;
    const LayerTexts first = input.layers[0];
    input.layers.clear();
    for (const std::string& t : thicknesses)
        input.layers.push_back({t, "20", first.voidRatios});
    return input;
}

struct Slot {
    int sourceLayer;
    float thickness;
    float unitWeight;
};

// Slots 1 to M + 1 after the split, as the stages keep them.
std::vector<Slot> slotsOf(const CalcRecords& r) {
    std::vector<Slot> slots;
    for (int k = 1; k <= r.input.slotCount(); ++k) {
        const CalcLayer& s = r.profile.slots[k];
        slots.push_back({s.sourceLayer, s.thickness, s.unitWeight});
    }
    return slots;
}

bool operator==(const Slot& a, const Slot& b) {
    return a.sourceLayer == b.sourceLayer && a.thickness == b.thickness &&
           a.unitWeight == b.unitWeight;
}

void PrintTo(const Slot& s, std::ostream* os) {
    *os << "{" << s.sourceLayer << ", " << s.thickness << ", " << s.unitWeight << "}";
}

const std::vector<std::string> kEightLayers{"2", "2", "2", "2", "2", "2", "2", "2"};

TEST(ManyLayers, TheWaterTableSplitsAnyLayerIntoMPlusOneSlots) {
    const struct {
        const char* what;
        std::vector<std::string> thicknesses;
        std::string water;
        std::vector<Slot> slots;
    } cases[] = {
        {"inside layer 7",
         kEightLayers,
         "13",
         {{1, 2, 20},
          {2, 2, 20},
          {3, 2, 20},
          {4, 2, 20},
          {5, 2, 20},
          {6, 2, 20},
          {7, 1, 20},
          {7, 1, 10},
          {8, 2, 10}}},
        {"on the bottom of layer 6",
         kEightLayers,
         "12",
         {{1, 2, 20},
          {2, 2, 20},
          {3, 2, 20},
          {4, 2, 20},
          {5, 2, 20},
          {6, 2, 20},
          {7, 2, 10},
          {8, 2, 10},
          {0, 0, 0}}},
        {"at the bottom of the last layer",
         kEightLayers,
         "16",
         {{1, 2, 20},
          {2, 2, 20},
          {3, 2, 20},
          {4, 2, 20},
          {5, 2, 20},
          {6, 2, 20},
          {7, 2, 20},
          {8, 2, 20},
          {0, 0, 0}}},
        {"not considered",
         kEightLayers,
         "-1",
         {{1, 2, 20},
          {2, 2, 20},
          {3, 2, 20},
          {4, 2, 20},
          {5, 2, 20},
          {6, 2, 20},
          {7, 2, 20},
          {8, 2, 20},
          {0, 0, 0}}},
        // Layers 6 and 7 empty: the water on the bottoms of 5, 6 and 7 at
        // once, the deepest case last.
        {"on empty layers",
         {"2", "2", "2", "2", "2", "0", "0", "2"},
         "10",
         {{1, 2, 20},
          {2, 2, 20},
          {3, 2, 20},
          {4, 2, 20},
          {5, 2, 20},
          {6, 0, 20},
          {7, 0, 20},
          {8, 2, 10},
          {0, 0, 0}}},
        {"inside the last of twelve",
         {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "3"},
         "12",
         {{1, 1, 20},
          {2, 1, 20},
          {3, 1, 20},
          {4, 1, 20},
          {5, 1, 20},
          {6, 1, 20},
          {7, 1, 20},
          {8, 1, 20},
          {9, 1, 20},
          {10, 1, 20},
          {11, 1, 20},
          {12, 1, 20},
          {12, 2, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult run = computeSettlement(profile(c.thicknesses, c.water, "0.5"));
        EXPECT_EQ(run.status, RunStatus::Completed);
        EXPECT_EQ(run.records.input.layerCount, static_cast<int>(c.thicknesses.size()));
        EXPECT_EQ(slotsOf(run.records), c.slots);
    }
}

bool warnedOfBase(const RunResult& run) {
    return std::any_of(run.events.begin(), run.events.end(), [](const RunEvent& e) {
        return e.kind == RunEventKind::BaseAtOrBelowBottom;
    });
}

TEST(ManyLayers, TheBaseIsPlacedInAnySlot) {
    const struct {
        const char* base;
        bool warned;
        int firstSource; // the typed layer right under the base
        float firstThickness;
    } cases[] = {
        {"0.5", false, 1, 1.5f}, {"13.5", false, 7, 0.5f}, {"14", false, 8, 2},
        {"15", false, 8, 1},     {"16", true, 0, 0},       {"20", true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        const RunResult run = computeSettlement(profile(kEightLayers, "13", c.base));
        EXPECT_EQ(warnedOfBase(run), c.warned);
        const BelowBaseLayer& first = run.records.belowBase.slots[1];
        EXPECT_EQ(first.sourceLayer, c.firstSource);
        EXPECT_EQ(first.thickness, c.firstThickness);
    }
}

// 1 m sublayers (b = 2.5 m) under a base on the bottom of layer 1: 19 layers
// of 3 m and 21 of 2 m fill the table exactly; half a metre more is one
// sublayer too many.
InputTexts ninetyNineSublayersUnderFortyLayers(const std::string& last) {
    std::vector<std::string> thicknesses{"1"};
    for (int k = 0; k < 40; ++k)
        thicknesses.push_back(k < 19 ? "3" : "2");
    thicknesses.push_back(last);
    InputTexts input = profile(thicknesses, "-1", "1");
    input.text(3) = "2.5";
    input.text(4) = "2.5";
    return input;
}

TEST(ManyLayers, NinetyNineSublayersAtMost) {
    const RunResult full = computeSettlement(ninetyNineSublayersUnderFortyLayers("0"));
    ASSERT_EQ(full.status, RunStatus::Completed);
    EXPECT_EQ(full.records.sublayerTotal, kMaxSublayers);
    EXPECT_EQ(full.records.input.slotCount(), 43);
    EXPECT_EQ(full.records.table.points[kMaxSublayers].boundaryDepth, 99);

    const RunResult over = computeSettlement(ninetyNineSublayersUnderFortyLayers("0.5"));
    ASSERT_EQ(over.status, RunStatus::Refused);
    EXPECT_EQ(over.refusal->kind, RefusalKind::TooManySublayers);
}

// Five layers or fewer compute as the form's five boxes do.
TEST(ManyLayers, FiveLayersOrFewerAreTheFormsFive) {
    const InputTexts worked = inputTextsOf(startupTexts());
    const RunResult run = computeSettlement(worked);
    EXPECT_EQ(run.records.totalSettlement, 17.3923836f);
    EXPECT_EQ(run.records.input.slotCount(), 6);
    InputTexts three = worked;
    three.layers.resize(3);
    InputTexts threePadded = worked;
    threePadded.layers[3] = {};
    threePadded.layers[4] = {};
    EXPECT_EQ(computeSettlement(three).records.totalSettlement,
              computeSettlement(threePadded).records.totalSettlement);
    EXPECT_EQ(computeSettlement(three).records.input.layerCount, 5);
}

// A twelve-layer profile: Es given for layer 8, rock from layer 11 down
// (19 m below the base), zn 18 m.
TEST(ManyLayers, TheCodeMethodTakesEsAndRockOfAnyLayer) {
    const std::vector<std::string> twelve(12, "2");
    const RunResult run = computeSettlement(profile(twelve, "-1", "1"));
    ASSERT_EQ(run.status, RunStatus::Completed);
    CodeMethodTexts texts;
    texts.fak = "180";
    texts.zn = "18";
    texts.es.assign(12, "");
    texts.es[7] = "18.5";
    texts.incompressibleFrom = 11;
    const CodeMethodResult code = computeCodeMethod(run.records, texts);
    ASSERT_FALSE(code.refused);
    ASSERT_FALSE(code.rows.empty());
    bool sawLayer8 = false;
    for (const CodeMethodRow& row : code.rows) {
        EXPECT_LT(row.layer, 11);
        if (row.layer == 8) {
            sawLayer8 = true;
            EXPECT_EQ(row.es, wide(18.5f));
            EXPECT_TRUE(row.esGiven);
        }
    }
    EXPECT_TRUE(sawLayer8);
    EXPECT_LE(code.rows.back().bottom, 19.0);
}

} // namespace
} // namespace settlement
