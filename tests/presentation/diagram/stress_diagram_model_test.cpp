// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the stress diagram, from the records of real runs of the
// calculation and from hand-made boundary points.
#include "presentation/diagram/stress_diagram_model.h"

#include "tests/support/recorded_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace settlement {

void PrintTo(const DiagramLayer& layer, std::ostream* out) {
    *out << "slot " << layer.slot << " " << layer.top << "-" << layer.bottom << " m, "
         << layer.unitWeight << " kN/m3";
}

namespace {

using namespace testing;

// The records of one run: the worked example with some boxes retyped.
CalcRecords run(const std::vector<std::pair<int, std::string>>& edits = {}) {
    RecordedRun recorded;
    for (const auto& [box, text] : edits)
        recorded.box(box) = text;
    const RunResult result = recorded.compute();
    EXPECT_EQ(result.status, RunStatus::Completed);
    return result.records;
}

// ---- The worked example ----------------------------------------------------

TEST(StressDiagramWorkedExample, StressesAndSettlementBelowEachPoint) {
    const StressDiagramModel model = stressDiagramModel(run());
    ASSERT_EQ(model.points.size(), 28u); // points 0 to 27

    const struct {
        int point;
        float depth, selfWeight, additional;
        double settlementBelow;
    } cases[] = {
        {0, 0, 21.600006f, 162.4f, 17.39238254353404},
        {1, 0.8f, 28.000006f, 129.9406f, 17.39238254353404 - double(7.4012527f)},
        {12, 8.7f, 98.6f, 4.01149f, 0.8427764363586903},
        {25, 19.1f, 219.40005f, 0.84676147f, double(0.018391998f) + double(0.019866517f)},
        {26, 19.9f, 229.00006f, 0.78032833f, double(0.018391998f)},
        {27, 20.7f, 238.60007f, 0.7214078f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("point " + std::to_string(c.point));
        const DiagramPoint& point = model.points[static_cast<std::size_t>(c.point)];
        EXPECT_EQ(point.depth, double(c.depth));
        EXPECT_EQ(point.selfWeightStress, double(c.selfWeight));
        EXPECT_EQ(point.additionalStress, double(c.additional));
        EXPECT_NEAR(point.settlementBelow, c.settlementBelow, 1e-12);
    }
    // The base settles by the total, up to the order of the additions.
    EXPECT_NEAR(model.points[0].settlementBelow, double(model.totalSettlement), 2e-6);
    EXPECT_EQ(model.totalSettlement, 17.3923836f);
    EXPECT_EQ(model.netPressure, double(162.4f));
}

TEST(StressDiagramWorkedExample, SettlementGrowsUpwards) {
    const StressDiagramModel model = stressDiagramModel(run());
    for (std::size_t j = 1; j < model.points.size(); ++j)
        EXPECT_GT(model.points[j - 1].settlementBelow, model.points[j].settlementBelow) << j;
}

// Below the water table at the base: the rest of layer 1 and layers 2 to 5,
// all submerged.
TEST(StressDiagramWorkedExample, LayersBelowTheBase) {
    const std::vector<DiagramLayer> expected = {
        {1, 0, 2.0f, 8},      {2, 2.0f, 8.0f, 9},    {3, 8.0f, 8.7f, 10},
        {4, 8.7f, 12.7f, 11}, {5, 12.7f, 20.7f, 12},
    };
    EXPECT_EQ(stressDiagramModel(run()).layers, expected);
}

// 0.2: between 4.4 m (sigma_z - 0.2 sigma_c = 2.9162239) and 5.2 m (-2.4708216);
// 0.1: between 6.0 m (0.8781958) and 6.8 m (-1.6026033).
TEST(StressDiagramWorkedExample, ReferenceDepths) {
    const StressDiagramModel model = stressDiagramModel(run());
    EXPECT_EQ(model.references[0].ratio, 0.2);
    EXPECT_TRUE(model.references[0].reached);
    EXPECT_EQ(model.references[0].point, 7);
    EXPECT_DOUBLE_EQ(model.references[0].depth, 4.833072045624827);
    EXPECT_EQ(model.references[1].ratio, 0.1);
    EXPECT_TRUE(model.references[1].reached);
    EXPECT_EQ(model.references[1].point, 9);
    EXPECT_DOUBLE_EQ(model.references[1].depth, 6.283197771565531);
}

// ---- The water table -------------------------------------------------------

struct WaterCase {
    const char* name;
    std::vector<std::pair<int, std::string>> edits;
    WaterTableMark mark;
    double depth; // below the base
};

TEST(StressDiagramWaterTable, WhereTheWaterTableIsMarked) {
    const WaterCase cases[] = {
        {"at the base (worked example)", {}, WaterTableMark::InDiagram, 0},
        {"not considered",
         {{kWaterTableBox, "-1"}},
         WaterTableMark::NotConsidered,
         double(-1.0f) - double(1.2f)},
        {"above the base",
         {{kWaterTableBox, "0.5"}},
         WaterTableMark::AboveBase,
         double(0.5f) - double(1.2f)},
        {"at the ground surface",
         {{kWaterTableBox, "0"}},
         WaterTableMark::AboveBase,
         -double(1.2f)},
        {"inside layer 2",
         {{kWaterTableBox, "5"}},
         WaterTableMark::InDiagram,
         double(5.0f) - double(1.2f)},
        {"at the bottom of the last sublayer",
         {{kWaterTableBox, "21.9"}},
         WaterTableMark::InDiagram,
         double(21.9f) - double(1.2f)},
        {"below the profile",
         {{kWaterTableBox, "30"}},
         WaterTableMark::BelowDiagram,
         double(30.0f) - double(1.2f)},
    };
    for (const WaterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StressDiagramModel model = stressDiagramModel(run(c.edits));
        EXPECT_EQ(model.waterTable, c.mark);
        EXPECT_EQ(model.waterTableDepth, c.depth);
    }
}

// A water table inside a layer below the base cuts it: the boundary of the
// two parts lies at the water table, and the part below is submerged.
TEST(StressDiagramWaterTable, CutLayerBelowTheBase) {
    const StressDiagramModel model = stressDiagramModel(run({{kWaterTableBox, "5"}}));
    ASSERT_EQ(model.layers.size(), 6u);
    EXPECT_EQ(model.layers[1].slot, 2);
    EXPECT_FLOAT_EQ(float(model.layers[1].bottom), float(model.waterTableDepth));
    EXPECT_EQ(model.layers[1].unitWeight, 19);
    EXPECT_EQ(model.layers[2].top, model.layers[1].bottom);
    EXPECT_EQ(model.layers[2].unitWeight, 9);
}

// ---- Reference depths from runs --------------------------------------------

struct ReferenceRunCase {
    const char* name;
    std::vector<std::pair<int, std::string>> edits;
    bool reached02;
    int point02;
    bool reached01;
    int point01;
};

TEST(StressDiagramReferences, ReachedOrNotInRuns) {
    const ReferenceRunCase cases[] = {
        // p0 = 2.4 kPa below 0.2 x 21.6 at the base, above 0.1 x 21.6.
        {"no load", {{kLoadBox, "0"}}, true, 0, true, 1},
        // Layer 1 alone ends 2 m below the base, where sigma_z is 54.6 kPa.
        {"layer 1 alone",
         {{thicknessBox(2), "0"},
          {thicknessBox(3), "0"},
          {thicknessBox(4), "0"},
          {thicknessBox(5), "0"}},
         false,
         0,
         false,
         0},
        // No sublayer: the base lies below the profile (p = p0 = 0).
        {"base below the profile", {{kBaseDepthBox, "25"}}, true, 0, true, 0},
    };
    for (const ReferenceRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StressDiagramModel model = stressDiagramModel(run(c.edits));
        EXPECT_EQ(model.references[0].reached, c.reached02);
        EXPECT_EQ(model.references[1].reached, c.reached01);
        if (c.reached02) {
            EXPECT_EQ(model.references[0].point, c.point02);
        }
        if (c.reached01) {
            EXPECT_EQ(model.references[1].point, c.point01);
        }
    }
}

TEST(StressDiagramReferences, BaseBelowTheProfileLeavesOnlyThePointOfTheBase) {
    const StressDiagramModel model = stressDiagramModel(run({{kBaseDepthBox, "25"}}));
    ASSERT_EQ(model.points.size(), 1u);
    EXPECT_TRUE(model.layers.empty());
    EXPECT_EQ(bottomDepth(model), 0);
    EXPECT_EQ(model.points[0].settlementBelow, 0);
    EXPECT_EQ(model.waterTable, WaterTableMark::AboveBase);
}

// ---- Reference depths from hand-made points --------------------------------

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ReferenceCase {
    const char* name;
    std::vector<DiagramPoint> points; // depth, sigma_c, sigma_z
    double ratio;
    bool reached;
    double depth;
    int point;
};

TEST(StressDiagramReferences, InterpolatedBetweenHandMadePoints) {
    const ReferenceCase cases[] = {
        // 100 - 2 = 98 at 0 m, 2 - 4 = -2 at 1 m: 98/100 of the way.
        {"between two points", {{0, 10, 100}, {1, 20, 2}}, 0.2, true, 0.98, 1},
        {"between two points, for 0.1", {{0, 10, 100}, {2, 20, 0}}, 0.1, true, 2 * 99.0 / 101.0, 1},
        {"exactly on a point", {{0, 10, 100}, {1, 20, 4}, {2, 30, 1}}, 0.2, true, 1, 1},
        {"at the base already", {{0, 100, 10}, {1, 110, 5}}, 0.2, true, 0, 0},
        {"not within the depth", {{0, 10, 100}, {1, 20, 50}}, 0.2, false, 0, 0},
        {"no points", {}, 0.2, false, 0, 0},
        // No straight line across a point that is not a number.
        {"on the point after a NaN", {{0, 10, 100}, {1, kNaN, kNaN}, {2, 30, 1}}, 0.2, true, 2, 2},
        {"NaN at the base", {{0, kNaN, 1}, {1, 20, 1}}, 0.2, true, 1, 1},
        {"from an infinite additional stress", {{0, 10, kInf}, {1, 20, 1}}, 0.2, true, 1, 1},
        {"to an additional stress of minus infinity",
         {{0, 10, 100}, {1, 20, -kInf}},
         0.2,
         true,
         1,
         1},
    };
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ReferenceDepth reference = referenceDepth(c.points, c.ratio);
        EXPECT_EQ(reference.ratio, c.ratio);
        EXPECT_EQ(reference.reached, c.reached);
        if (c.reached) {
            EXPECT_DOUBLE_EQ(reference.depth, c.depth);
            EXPECT_EQ(reference.point, c.point);
        }
    }
}

} // namespace
} // namespace settlement
