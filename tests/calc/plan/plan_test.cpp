// SPDX-License-Identifier: GPL-3.0-or-later
// Footing plans: the corner-point method against the textbooks' figures, its
// integral over depth where the closed form fails, a plan of one footing
// against the single-footing program, neighbours' loads, refusals and the
// limits of Table 5.3.4.
#include "calc/code_method/compute_code_method.h"
#include "calc/code_method/mean_stress_coefficient.h"
#include "calc/plan/compute_plan.h"
#include "calc/plan/corner_point.h"
#include "calc/plan/deformation_limits.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace settlement::testing {
namespace {

// ---- the corner-point method ------------------------------------------------

// A 2.0 × 1.0 m rectangle loaded with 100 kPa, at z = 1.0 m (the textbook's
// example of the corner-point method).
TEST(CornerPoint, FivePointsOfARectangle) {
    // The fields run x from, x to, y from, y to, so this spans x 0 to 2 and y 0 to 1.
    const LoadedRectangle rect{0, 2, 0, 1};
    struct Case {
        const char* point;
        double x, y, sigma;
    };
    const Case cases[] = {
        {"A corner", 0, 0, 19.9941},
        {"E middle of the long side", 1, 0, 35.0443},
        {"O centre", 1, 0.5, 48.0701},
        {"F beyond the short side", 2.5, 0.5, 10.4514},
        {"G on the long side's line", 2.5, 0, 8.2184},
    };
    // superposed gives the coefficient at (x, y) for a unit load, so 100 times it is σz in kPa. At
    // E, the two 1 × 1 m corners give 2 × 0.1752 = 35.04.
    for (const Case& c : cases)
        EXPECT_NEAR(100 * superposed(rect, c.x, c.y, 1.0, &cornerCoefficient), c.sigma, 5e-5)
            << c.point;
}

// Footings 甲 (p0 = 200 kPa) and 乙 (100 kPa), both 2 × 2 m, centres 4 m apart,
// at z = 2 m: under 甲's centre O and under its corner m facing 乙.
TEST(CornerPoint, AdjacentFootings) {
    // 乙 spans x 3 to 5, so its centre lies 4 m from 甲's centre at the origin.
    const LoadedRectangle jia{-1, 1, -1, 1};
    const LoadedRectangle yi{3, 5, -1, 1};
    const auto sigma = [&](double x, double y) {
        return 200 * superposed(jia, x, y, 2, &cornerCoefficient) +
               100 * superposed(yi, x, y, 2, &cornerCoefficient);
    };
    // Each footing's part is checked before the sum: 67.22 + 0.985 gives 68.21 under O.
    EXPECT_NEAR(200 * superposed(jia, 0, 0, 2, &cornerCoefficient), 67.22, 5e-3);
    EXPECT_NEAR(100 * superposed(yi, 0, 0, 2, &cornerCoefficient), 0.985, 5e-4);
    EXPECT_NEAR(sigma(0, 0), 68.21, 5e-3);
    // Corner m at (1, 1) faces 乙.
    EXPECT_NEAR(sigma(1, 1), 37.52, 5e-3);
}

// z·ᾱ against Simpson's rule over αc, where the closed form of ᾱ divides by
// zero (a neighbour's edge 32-bit-near the centre's line) and at ordinary ratios.
// Simpson's rule on segments doubling in length from far below the thinner
// side, where αc is still the quarter of the load right under the corner.
double simpson(double a, double c, double z) {
    // The step count must be even, because Simpson's weights pair the odd points with their
    // neighbours.
    constexpr int kSteps = 200;
    double s = 0;
    double from = 0;
    // The first segment ends a thousandth of the thinner side below the surface. There αc barely
    // differs from its surface value, and the later segments double up to z.
    double to = std::min(a, c) * 1e-3;
    // Each pass clips its end to z, so the last segment stops exactly at z. For a side of 2.2e-8
    // and z = 2, about 37 segments are needed.
    while (from < z) {
        to = std::min(to, z);
        const double h = (to - from) / kSteps;
        double part = 0;
        for (int k = 0; k <= kSteps; ++k) {
            const double t = from + k * h;
            // At t = 0 the corner value is taken as its limit of a quarter rather than evaluated.
            const double f = t == 0 ? 0.25 : cornerCoefficient(a, c, t);
            // Simpson's weights are 1 at both ends, 4 at odd points and 2 at even interior points.
            part += f * (k == 0 || k == kSteps ? 1 : k % 2 == 1 ? 4 : 2);
        }
        s += part * h / 3;
        from = to;
        to *= 2;
    }
    return s;
}

// cornerDepthTimesAlpha is compared with the depth integral of αc, to an absolute and relative
// tolerance of 1e-9. The cases include corners 2.2e-8 m and 1e-7 m wide on either side, alongside
// ordinary rectangles.
TEST(CornerPoint, DepthIntegralStaysExactForThinCorners) {
    struct Case {
        double a, c, z;
    };
    const Case cases[] = {{2.2e-8, 4, 2}, {1e-7, 1, 6}, {4, 2.2e-8, 3}, {1, 1, 2}, {3, 0.5, 7}};
    for (const Case& c : cases) {
        const double exact = simpson(c.a, c.c, c.z);
        EXPECT_NEAR(cornerDepthTimesAlpha(c.a, c.c, c.z), exact, 1e-9 + 1e-9 * exact)
            << c.a << " × " << c.c << " at " << c.z;
    }
    // The closed form agrees at ordinary ratios, and fails for the thin corner.
    EXPECT_NEAR(cornerDepthTimesAlpha(2, 1, 3), meanStressCoefficient(2, 3) * 3, 1e-13);
    // Called with the ratios of the thin corner, the closed form is either not finite or misses
    // the integral by more than 1e-12. That is the case cornerDepthTimesAlpha must cover.
    EXPECT_FALSE(std::isfinite(meanStressCoefficient(4 / 2.2e-8, 2 / 2.2e-8)) &&
                 std::fabs(meanStressCoefficient(4 / 2.2e-8, 2 / 2.2e-8) * 2 / 2.2e-8 * 2.2e-8 -
                           cornerDepthTimesAlpha(2.2e-8, 4, 2)) < 1e-12);
    // At zero depth the integral is empty, so the result is exactly 0.
    EXPECT_EQ(cornerDepthTimesAlpha(1, 1, 0), 0);
}

// Two 2 × 2 m footings with centres 4 m apart, under footing 1's centre, per
// unit p0: 4ᾱ of its own and ᾱ of the neighbour.
TEST(CornerPoint, MeanCoefficientsOfOwnAndNeighbour) {
    // Dividing the superposed z·ᾱ by z gives the mean coefficient at the centre. For the own
    // footing this is four corners; at 2 m it is 0.69843, against 0.00306 from the neighbour 4 m
    // away.
    const LoadedRectangle own{-1, 1, -1, 1};
    const LoadedRectangle neighbour{3, 5, -1, 1};
    const double cases[][3] = {{2, 0.69843, 0.00306}, {4, 0.44564, 0.01011}, {6, 0.32181, 0.01413}};
    for (const auto& c : cases) {
        const double z = c[0];
        EXPECT_NEAR(superposed(own, 0, 0, z, &cornerDepthTimesAlpha) / z, c[1], 5e-6);
        EXPECT_NEAR(superposed(neighbour, 0, 0, z, &cornerDepthTimesAlpha) / z, c[2], 5e-6);
    }
}

// The corner-point sum must be additive: the halves are cut at x = 2.5, and their sums must equal
// the whole for both corner functions.
TEST(CornerPoint, ARectangleEqualsItsTwoHalves) {
    const LoadedRectangle whole{1, 4, -0.7, 2.3};
    const LoadedRectangle left{1, 2.5, -0.7, 2.3};
    const LoadedRectangle right{2.5, 4, -0.7, 2.3};
    // The points include one on the cut line inside the rectangle, one on the cut line's extension
    // outside it, one well outside, and one on a corner of the whole.
    const double points[][2] = {{0, 0}, {2.5, 0.8}, {2.5, 5}, {-3, 1}, {1, -0.7}};
    for (const auto& p : points) {
        for (double z : {0.3, 2.0, 9.0}) {
            for (auto corner : {&cornerCoefficient, &cornerDepthTimesAlpha}) {
                const double sum = superposed(left, p[0], p[1], z, corner) +
                                   superposed(right, p[0], p[1], z, corner);
                EXPECT_NEAR(superposed(whole, p[0], p[1], z, corner), sum, 1e-14)
                    << p[0] << ", " << p[1] << " at " << z;
            }
        }
    }
}

// ---- plans --------------------------------------------------------------

PlanFootingTexts footing(std::string x, std::string y, std::string l, std::string b,
                         std::string load) {
    // The depth is left at its default, so a footing made here carries no depth of its own.
    PlanFootingTexts f;
    f.x = std::move(x);
    f.y = std::move(y);
    f.l = std::move(l);
    f.b = std::move(b);
    f.load = std::move(load);
    return f;
}

CodeMethodTexts fak180() {
    CodeMethodTexts texts;
    texts.fak = "180";
    return texts;
}

// Comparing bit patterns tells 0.0 from −0.0 and lets identical NaNs match, which == does not.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Rows are compared bit for bit in three columns; events are compared only by count.
void expectSameRun(const RunResult& a, const RunResult& b) {
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (std::size_t j = 0; j < a.rows.size(); ++j) {
        EXPECT_TRUE(sameBits(a.rows[j].additionalStress, b.rows[j].additionalStress)) << j;
        EXPECT_TRUE(sameBits(a.rows[j].sublayerSettlement, b.rows[j].sublayerSettlement)) << j;
        EXPECT_TRUE(sameBits(a.rows[j].e2, b.rows[j].e2)) << j;
    }
    EXPECT_EQ(a.events.size(), b.events.size());
    EXPECT_TRUE(sameBits(a.records.totalSettlement, b.records.totalSettlement));
}

// For three loads, a lone footing placed off the origin must give the same run as
// computeSettlement on its own texts, and the same code-method result. layerWiseMm is ten times
// the total settlement.
TEST(Plan, OneFootingIsTheSingleFootingProgram) {
    const BoxTexts boxes = startupTexts();
    for (const char* load : {"640", "1500", "3000"}) {
        PlanTexts plan;
        plan.footings = {footing("3", "-2", "2.4", "1.8", load)};
        const PlanResult result = computePlan(boxes, fak180(), plan);
        ASSERT_FALSE(result.refused);
        const PlanFooting& f = result.footings.at(0);
        const RunResult alone = computeSettlement(f.texts);
        expectSameRun(f.layerWise, alone);
        const CodeMethodResult code = computeCodeMethod(alone.records, fak180());
        EXPECT_EQ(f.codeMethod.refused.has_value(), code.refused.has_value());
        EXPECT_EQ(f.codeMethod.s, code.s);
        EXPECT_EQ(f.codeMethod.zn, code.zn);
        EXPECT_EQ(f.codeMethod.esBar, code.esBar);
        EXPECT_EQ(f.codeMethod.znSimplified, code.znSimplified);
        EXPECT_EQ(f.layerWiseMm, 10 * double(alone.records.totalSettlement));
    }
}

// The two footings mirror each other about x = 0, 6 m apart, so their settlements must match bit
// for bit. The code-method difference is exactly 0.
TEST(Plan, TwoEqualFootingsSettleEqually) {
    PlanTexts plan;
    plan.footings = {footing("-3", "1", "2.2", "2.2", "1000"),
                     footing("3", "1", "2.2", "2.2", "1000")};
    plan.bay = "6";
    plan.structure = "frame";
    plan.compressibility = "medium-low";
    const PlanResult result = computePlan(startupTexts(), fak180(), plan);
    ASSERT_FALSE(result.refused);
    const PlanFooting& a = result.footings[0];
    const PlanFooting& b = result.footings[1];
    EXPECT_TRUE(sameBits(a.layerWise.records.totalSettlement, b.layerWise.records.totalSettlement));
    EXPECT_EQ(*a.codeMethod.s, *b.codeMethod.s);
    EXPECT_FALSE(a.codeMethod.znSimplified);
    // The neighbour adds to the footing's own settlement.
    const RunResult alone = computeSettlement(a.texts);
    // The plan run of footing 1 includes its neighbour's load, so it must settle more than the
    // same texts run alone.
    EXPECT_GT(a.layerWise.records.totalSettlement, alone.records.totalSettlement);
    ASSERT_EQ(result.pairs.size(), 1u);
    ASSERT_EQ(result.check.codeMethod.pairs.size(), 1u);
    EXPECT_EQ(*result.check.codeMethod.pairs[0].difference, 0);
    EXPECT_EQ(result.check.codeMethod.verdict, true);
    // Frame on medium-low soil allows 0.002 of the 6 m bay: 0.002 × 6000 = 12 mm.
    EXPECT_EQ(result.check.layerWise.pairs[0].allowed, 0.002 * 6000);
}

// A neighbour 3600 m away must leave the layer-wise run bit-identical to the lone run. The
// code-method settlement must agree to a relative 1e-12.
TEST(Plan, AFarNeighbourChangesNothing) {
    PlanTexts plan;
    plan.footings = {footing("0", "0", "2.2", "2.2", "1000"),
                     footing("3600", "0", "2.2", "2.2", "1000")};
    const PlanResult result = computePlan(startupTexts(), fak180(), plan);
    ASSERT_FALSE(result.refused);
    const PlanFooting& f = result.footings[0];
    const RunResult alone = computeSettlement(f.texts);
    expectSameRun(f.layerWise, alone);
    const CodeMethodResult code = computeCodeMethod(alone.records, fak180());
    EXPECT_NEAR(*f.codeMethod.s, *code.s, 1e-12 * *code.s);
    EXPECT_EQ(result.pairRule, PairRule::None);
}

// A neighbour's edge typed on the footing's centre line lands 32-bit-near it
// (0.1 and 2.3 − 2.2 differ by 2.2·10⁻⁸ m): the code method stays finite and
// equals the plan whose edge lies exactly on the line.
TEST(Plan, AnEdgeNearTheCentreLine) {
    // The neighbour is 4.4 m long, so its left edge lies at its x minus 2.2. With "2.3" that is
    // nominally 0.1, the footing's x.
    const auto planWith = [](const char* x, const char* neighbourX) {
        PlanTexts plan;
        plan.footings = {footing(x, "0", "2", "2", "800"),
                         footing(neighbourX, "4", "4.4", "2", "1200")};
        return computePlan(startupTexts(), fak180(), plan);
    };
    const PlanResult near = planWith("0.1", "2.3");
    const PlanResult exact = planWith("0", "2.2");
    ASSERT_FALSE(near.refused || exact.refused);
    // The edge offset is recomputed in double precision from the stored 32-bit values. It comes
    // out nonzero but under 1e-7 m.
    const double xNear =
        wide(near.footings[1].x) - wide(near.footings[1].l) / 2 - wide(near.footings[0].x);
    EXPECT_NE(xNear, 0.0);
    EXPECT_LT(std::fabs(xNear), 1e-7);
    ASSERT_TRUE(near.footings[0].codeMethod.s && exact.footings[0].codeMethod.s);
    EXPECT_TRUE(std::isfinite(*near.footings[0].codeMethod.s));
    // The near and exact plans must agree to a relative 1e-9 for the code method and to 1e-5 for
    // the layer-wise total.
    EXPECT_NEAR(*near.footings[0].codeMethod.s, *exact.footings[0].codeMethod.s,
                1e-9 * *exact.footings[0].codeMethod.s);
    EXPECT_NEAR(near.footings[0].layerWise.records.totalSettlement,
                exact.footings[0].layerWise.records.totalSettlement, 1e-5);
}

// 甲 and 乙 as a plan (d = 1 m, γ = 20 kN/m³: p0 = F/(l·b)): 甲's stored σz at the
// boundary 2.0 m below the base.
TEST(Plan, NeighboursStressAtOneBoundary) {
    // Only the named boxes are filled. Depth is 1 m, the water table −1 is not considered, and
    // there are two layers of 3 m and 8 m at 20 kN/m³ sharing one void-ratio curve.
    BoxTexts boxes{};
    boxes[boxIndex(kBaseDepthBox)] = "1";
    boxes[boxIndex(kWaterTableBox)] = "-1";
    const char* curve[] = {"1.0", "0.95", "0.92", "0.88", "0.85", "0.83"};
    for (int layer : {1, 2}) {
        // Both layers weigh 20 kN/m³, the same weight added per metre of base depth. So the net
        // pressure is just 800 / (2 × 2) = 200.
        boxes[boxIndex(thicknessBox(layer))] = layer == 1 ? "3" : "8";
        boxes[boxIndex(unitWeightBox(layer))] = "20";
        for (int k = 0; k < 6; ++k)
            boxes[boxIndex(layerBoxes(layer).firstVoidRatio + k)] = curve[k];
    }
    PlanTexts plan;
    plan.footings = {footing("0", "0", "2", "2", "800"), footing("4", "0", "2", "2", "400")};
    const PlanResult result = computePlan(boxes, {}, plan);
    ASSERT_FALSE(result.refused);
    const PlanFooting& jia = result.footings[0];
    EXPECT_EQ(jia.layerWise.records.netPressure, 200.0f);
    const CalcRecords& r = jia.layerWise.records;
    // The loop searches for the boundary lying exactly at 2.0 m and has no bound, so the profile
    // must contain one.
    int j = 1;
    while (r.table.points[j].boundaryDepth != 2.0f)
        ++j;
    // These match the AdjacentFootings figures 67.22 and 0.985 more closely.
    EXPECT_NEAR(jia.ownStress[static_cast<std::size_t>(j)], 67.2556, 5e-5);
    EXPECT_NEAR(jia.neighbourStress[static_cast<std::size_t>(j)], 0.9854, 5e-5);
    // The stored σz is the own and neighbour parts added in double precision and rounded once:
    // about 68.241.
    EXPECT_EQ(r.table.points[j].additionalStress,
              store(wide(jia.ownStress[static_cast<std::size_t>(j)]) +
                    jia.neighbourStress[static_cast<std::size_t>(j)]));
    EXPECT_NEAR(r.table.points[j].additionalStress, 68.241, 5e-4);
}

// In each case a refused plan reports its kind and the footing or pair numbers it names, counted
// from 1.
TEST(Plan, Refusals) {
    struct Case {
        const char* what;
        std::vector<PlanFootingTexts> footings;
        std::vector<PlanPairNumbers> pairs;
        std::optional<std::string> structure;
        std::string height;
        PlanRefusalKind kind;
        std::vector<int> named;
    };
    auto withDepth = [](PlanFootingTexts f, std::string d) {
        f.depth = std::move(d);
        return f;
    };
    const PlanFootingTexts a = footing("0", "0", "2", "2", "800");
    const PlanFootingTexts b = footing("2.002", "0", "2", "2", "800");  // 2 mm apart: overlaps
    const PlanFootingTexts c = footing("2.0005", "0", "2", "2", "800"); // within 1 mm: touches
    // A plan with no footings is refused as Count. Footing c with its own depth of 1.5 is refused
    // as Depth and named 2.
    const Case cases[] = {
        {"none", {}, {}, {}, "", PlanRefusalKind::Count, {}},
        {"depth", {a, withDepth(c, "1.5")}, {}, {}, "", PlanRefusalKind::Depth, {2}},
        {"size", {a, footing("9", "0", "0", "2", "800")}, {}, {}, "", PlanRefusalKind::Size, {2}},
        {"overlap",
         {a, c, footing("1.9", "1.9", "2", "2", "1")},
         {},
         {},
         "",
         PlanRefusalKind::Overlap,
         {1, 3}},
        {"pair of one", {a, b}, {{1, 1}}, {}, "", PlanRefusalKind::Pairs, {1}},
        {"pair twice", {a, b}, {{1, 2}, {2, 1}}, {}, "", PlanRefusalKind::Pairs, {2, 1}},
        {"pair out", {a, b}, {{1, 3}}, {}, "", PlanRefusalKind::Pairs, {1}},
        {"tilt without height", {a, b}, {}, "building-tilt", "", PlanRefusalKind::Height, {}},
        {"height 0", {a, b}, {}, "frame", "0", PlanRefusalKind::Height, {}},
        {"unknown structure", {a, b}, {}, "tower", "", PlanRefusalKind::Structure, {}},
    };
    for (const Case& k : cases) {
        PlanTexts plan;
        plan.footings = k.footings;
        plan.pairs = k.pairs;
        plan.structure = k.structure;
        // Each case with a known structure also gets a compressibility; the unknown "tower" gets
        // none.
        if (k.structure && *k.structure != "tower")
            plan.compressibility = "high";
        plan.height = k.height;
        const PlanResult result = computePlan(startupTexts(), {}, plan);
        ASSERT_TRUE(result.refused) << k.what;
        EXPECT_EQ(result.refused->kind, k.kind) << k.what;
        EXPECT_EQ(result.refused->footings, k.named) << k.what;
        // A refused plan returns no footings.
        EXPECT_TRUE(result.footings.empty());
    }
    // The same depth typed another way, and footings within 1 mm of touching.
    PlanTexts plan;
    // "1.20" is accepted as the same depth as the profile's, where "1.5" was refused.
    plan.footings = {a, withDepth(c, "1.20")};
    EXPECT_FALSE(computePlan(startupTexts(), {}, plan).refused);
}

// ---- Table 5.3.4 --------------------------------------------------------

TEST(DeformationLimits, EachSideOfEachThreshold) {
    using S = StructureKind;
    using C = Compressibility;
    // Each structure and compressibility pair returns its table value; the height argument is not
    // used here.
    EXPECT_EQ(deformationLimit(S::Frame, C::MediumLow, 0), 0.002);
    EXPECT_EQ(deformationLimit(S::Frame, C::High, 0), 0.003);
    EXPECT_EQ(deformationLimit(S::MasonryInfillEdge, C::MediumLow, 0), 0.0007);
    EXPECT_EQ(deformationLimit(S::MasonryInfillEdge, C::High, 0), 0.001);
    EXPECT_EQ(deformationLimit(S::NoAdditionalStress, C::High, 0), 0.005);
    // For Bent6m the limits are 120 and 200, not ratios; the later check applies them to
    // settlements.
    EXPECT_EQ(deformationLimit(S::Bent6m, C::MediumLow, 0), 120);
    EXPECT_EQ(deformationLimit(S::Bent6m, C::High, 0), 200);
    // For building tilt the limit steps with height. Up to 24 gives 0.004, above it up to 60 gives
    // 0.003, up to 100 gives 0.0025, and above 100 gives 0.002. Each threshold itself falls in the
    // lower-height band.
    const double tilts[][2] = {{24, 0.004},    {24.000001, 0.003}, {60, 0.003},
                               {60.5, 0.0025}, {100, 0.0025},      {100.01, 0.002}};
    for (const auto& t : tilts)
        EXPECT_EQ(deformationLimit(S::BuildingTilt, C::High, t[0]), t[1]) << t[0];
}

// Footing positions are in metres and settlements in mm, so a pair 6 m apart at 0.002 is allowed
// 12 mm.
TEST(DeformationLimits, ChecksEachPairAndVerdict) {
    PlanCheck options;
    options.structure = StructureKind::Frame;
    options.compressibility = Compressibility::MediumLow;
    options.kind = DeformationKind::Difference;
    options.limit = 0.002;
    // 6 m apart: 12 mm allowed.
    const std::vector<CheckedFooting> exactly{{0, 0, 30.0}, {6, 0, 18.0}, {12, 0, 5.9}};
    // Pair 1 to 2 differs by exactly 12, which passes. The difference for pair 3 to 2 is the first
    // minus the second, −12.1, which fails, so the verdict is false.
    const MethodCheck check = checkSettlements(options, exactly, {{1, 2}, {3, 2}});
    EXPECT_EQ(check.pairs[0].allowed, 12.0);
    EXPECT_EQ(check.pairs[0].ok, true);
    EXPECT_EQ(*check.pairs[1].difference, 5.9 - 18.0);
    EXPECT_EQ(check.pairs[1].ok, false);
    EXPECT_EQ(check.verdict, false);
    // Without a settlement, or with a default PlanCheck, the verdict is left empty rather than
    // false.
    const std::vector<CheckedFooting> missing{{0, 0, 30.0}, {6, 0, std::nullopt}};
    EXPECT_EQ(checkSettlements(options, missing, {{1, 2}}).verdict, std::nullopt);
    EXPECT_EQ(checkSettlements(PlanCheck{}, exactly, {{1, 2}}).verdict, std::nullopt);

    // With a settlement limit each footing is checked on its own. 120.0 and 119.9 both pass, and
    // pairs get no allowed difference.
    PlanCheck bent = options;
    bent.structure = StructureKind::Bent6m;
    bent.kind = DeformationKind::Settlement;
    bent.limit = 120;
    const std::vector<CheckedFooting> settled{{0, 0, 120.0}, {6, 0, 119.9}};
    const MethodCheck bentCheck = checkSettlements(bent, settled, {{1, 2}});
    EXPECT_EQ(bentCheck.footings.size(), 2u);
    EXPECT_EQ(bentCheck.verdict, true);
    EXPECT_FALSE(bentCheck.pairs[0].allowed);
    // 120.01 exceeds 120, so the verdict is false even with no pairs given.
    const std::vector<CheckedFooting> over{{0, 0, 120.01}, {6, 0, 1.0}};
    EXPECT_EQ(checkSettlements(bent, over, {}).verdict, false);
}

} // namespace
} // namespace settlement::testing
