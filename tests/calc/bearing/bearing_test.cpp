// SPDX-License-Identifier: GPL-3.0-or-later
// The bearing-capacity check (GB 50007-2011 §5.2) against the textbooks'
// worked figures: fa by 5.2.4 and 5.2.5, Table 5.2.5 between rows, the large
// eccentricity, θ of Table 5.2.7 and the soft underlying layer; the
// refusals in their order; Table 5.2.4 by class; the verdict.
#include "calc/bearing/compute_bearing.h"
#include "calc/bearing/soft_layer.h"
#include "calc/bearing/soil_class_factors.h"
#include "calc/bearing/spread_angle.h"
#include "calc/bearing/strength_factors.h"
#include "calc/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace settlement::testing {
namespace {

// A figure as the book prints it, to its decimals.
double printed(double value, int decimals) {
    // std::round rounds halves away from zero, so 234.44 to 1 decimal gives 234.4, and 0.3945 to 3
    // decimals gives 0.395 when the double lies at or above the half.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// A value as the file gives it: kept in 32 bits.
double kept32(double value) {
    // Passes a value through store and back through wide. The inputs then carry the same precision
    // as values read from a calculation file, so the expected book figures match what a file would
    // produce.
    return wide(store(value));
}

// Only thickness and unit weight are set; soil class, fak, strength values and the rest keep their
// defaults until a test sets them.
BearingLayer soil(double thickness, double unitWeight) {
    BearingLayer layer;
    layer.thickness = kept32(thickness);
    layer.unitWeight = kept32(unitWeight);
    return layer;
}

// weightDepth starts equal to d. GkBelowTheWaterTable changes it to show that it can differ from
// d.
BearingInput footing(double l, double b, double d, double waterTable, double fk) {
    BearingInput in;
    in.l = kept32(l);
    in.b = kept32(b);
    in.d = kept32(d);
    in.waterTableDepth = kept32(waterTable);
    in.fk = kept32(fk);
    // Without this line, the depth used for the weight of the footing and its fill would keep its
    // default rather than follow d.
    in.weightDepth = in.d;
    return in;
}

// Layers are numbered from 1, as in {{1, 9}, {2, 3}} for a two-layer profile. A layer missing from
// the map gets a default-constructed SoilModulus.
ModulusOf givenModuli(std::map<int, double> es) {
    return [es](int layer) {
        const auto found = es.find(layer);
        return found == es.end() ? SoilModulus{} : SoilModulus{found->second, false};
    };
}

// Gives every layer the default SoilModulus, for tests that do not look at soft underlying layers.
const ModulusOf kNoModuli = givenModuli({});

// ---- fa ---------------------------------------------------------------------

TEST(BearingCapacity, WorkedFiguresOfFa) {
    struct Case {
        const char* name;
        BearingInput in;
        double fa;
        int decimals;
    };
    // 1. clay e 0.70, IL 0.80 (ηb 0.3, ηd 1.6), fak 220, d 1.0, γm 18, γ 18.5, b < 3.
    BearingInput clay = footing(2, 2, 1.0, -1, 500);
    clay.layers = {soil(1.0, 18), soil(10, 18.5)};
    clay.layers[1].soilClass = "clay";
    clay.layers[1].e = kept32(0.70);
    clay.layers[1].il = kept32(0.80);
    clay.layers[1].fak = 220;
    // 2. fill 0.6 m γ 17 over silty clay γ 18, water at 0.6 m, d 1.0, b 2.5, fak 140.
    BearingInput wet = footing(2.5, 2.5, 1.0, 0.6, 500);
    wet.layers = {soil(0.6, 17), soil(10, 18)};
    wet.layers[1].soilClass = "clay";
    wet.layers[1].e = kept32(0.8436);
    wet.layers[1].il = kept32(0.5);
    wet.layers[1].fak = 140;
    // 3. φk 20, ck 15, b 4, d 2, γ = γm = 18.5.
    BearingInput strength = footing(4, 4, 2, -1, 1000);
    strength.layers = {soil(20, 18.5)};
    strength.layers[0].phik = 20;
    strength.layers[0].ck = 15;
    // φk 18, ck 30, 16 × 32 m (b taken as 6), d 4.4, γm 13.3, γ′ 9.
    BearingInput wide = footing(32, 16, 4.4, 1.892, 100000);
    wide.layers = {soil(30, 19)};
    wide.layers[0].phik = 18;
    wide.layers[0].ck = 30;
    const Case cases[] = {
        {"clay 5.2.4", clay, 234.4, 1},
        {"with water 5.2.4", wet, 150.72, 2},
        {"5.2.5", strength, 235.86, 2},
        {"5.2.5 wide", wide, 341.69, 2},
    };
    // Each case is compared at the number of decimals the book prints for it.
    for (const Case& c : cases) {
        const BearingResult r = computeBearing(c.in, kNoModuli);
        ASSERT_FALSE(r.refused) << c.name;
        EXPECT_DOUBLE_EQ(printed(r.fa, c.decimals), c.fa) << c.name;
    }
    const BearingResult r = computeBearing(wet, kNoModuli);
    EXPECT_DOUBLE_EQ(printed(*r.gammaM, 1), 13.4);
    const BearingResult w = computeBearing(wide, kNoModuli);
    EXPECT_DOUBLE_EQ(w.bUsed, 6);
    EXPECT_DOUBLE_EQ(printed(*w.gammaM, 1), 13.3);
    EXPECT_DOUBLE_EQ(printed(w.gamma, 6), 9);
}

// φk 17 falls between table rows and is interpolated; φk 40 is the last row and is read exactly.
TEST(BearingCapacity, Table525BetweenRows) {
    const StrengthFactors m = strengthFactors(17);
    EXPECT_DOUBLE_EQ(printed(m.mb, 3), 0.395);
    EXPECT_DOUBLE_EQ(printed(m.md, 3), 2.575);
    EXPECT_DOUBLE_EQ(printed(m.mc, 3), 5.155);
    const StrengthFactors last = strengthFactors(40);
    EXPECT_DOUBLE_EQ(last.mb, 5.80);
    EXPECT_DOUBLE_EQ(last.md, 10.84);
    EXPECT_DOUBLE_EQ(last.mc, 11.73);
}

// Gravel keeps the actual 2 m width, while fine sand is taken as 3 m. sandRule records which of
// the two applied.
TEST(BearingCapacity, SandTakesThreeMetresIn525) {
    BearingInput in = footing(2, 2, 1, -1, 300);
    in.layers = {soil(10, 18)};
    in.layers[0].phik = 30;
    in.layers[0].soilClass = "gravel";
    EXPECT_DOUBLE_EQ(computeBearing(in, kNoModuli).bUsed, 2);
    EXPECT_FALSE(*computeBearing(in, kNoModuli).sandRule);
    in.layers[0].soilClass = "fine-sand";
    EXPECT_DOUBLE_EQ(computeBearing(in, kNoModuli).bUsed, 3);
    EXPECT_TRUE(*computeBearing(in, kNoModuli).sandRule);
}

// With d 0.5 m the depth term is 0. The width term is ηb·γ·(b − 3) = 2.0·18·(4 − 3) = 36, so fa =
// 150 + 36 = 186.
TEST(BearingCapacity, NoDepthCorrectionAtHalfAMetre) {
    BearingInput in = footing(4, 4, 0.5, -1, 300);
    in.layers = {soil(10, 18)};
    in.layers[0].fak = 150;
    in.layers[0].soilClass = "fine-sand";
    const BearingResult r = computeBearing(in, kNoModuli);
    EXPECT_DOUBLE_EQ(*r.depthTerm, 0);
    EXPECT_DOUBLE_EQ(*r.widthTerm, 2.0 * 18 * 1);
    EXPECT_DOUBLE_EQ(r.fa, 150 + 36);
}

// ---- Table 5.2.4 ----------------------------------------------------------------

TEST(BearingCapacity, Table524ByClass) {
    // An empty etaB and etaD means the table gives no factors for that class and those indices.
    struct Case {
        const char* soilClass;
        std::optional<double> e, il, alphaW, rhoC;
        std::optional<double> etaB, etaD;
    };
    // Cases missing the index their class needs, such as clay without IL or silt without ρc,
    // expect no factors at all.
    const std::optional<double> none;
    const Case cases[] = {
        {"muck", none, none, none, none, 0.0, 1.0},
        {"fill", none, none, none, none, 0.0, 1.0},
        {"clay", 0.85, 0.5, none, none, 0.0, 1.0},
        {"clay", 0.84, 0.84, none, none, 0.3, 1.6},
        {"clay", 0.84, none, none, none, none, none},
        {"red-clay", none, none, 0.81, none, 0.0, 1.2},
        {"red-clay", none, none, 0.8, none, 0.15, 1.4},
        {"compacted-silt", none, none, none, none, 0.0, 1.5},
        {"compacted-gravel", none, none, none, none, 0.0, 2.0},
        {"silt", none, none, none, 10.0, 0.3, 1.5},
        {"silt", none, none, none, 9.9, 0.5, 2.0},
        {"silt", none, none, none, none, none, none},
        {"fine-sand", none, none, none, none, 2.0, 3.0},
        {"coarse-sand", none, none, none, none, 3.0, 4.4},
        {"gravel", none, none, none, none, 3.0, 4.4},
        {"rock", none, none, none, none, 0.0, 0.0},
        {"other", none, none, none, none, none, none},
        {"sand", none, none, none, none, none, none},
    };
    for (const Case& c : cases) {
        BearingLayer layer;
        layer.soilClass = c.soilClass;
        layer.e = c.e;
        layer.il = c.il;
        layer.alphaW = c.alphaW;
        layer.rhoC = c.rhoC;
        const CorrectionFactors f = correctionFactors(layer);
        EXPECT_EQ(f.etaB, c.etaB) << c.soilClass;
        EXPECT_EQ(f.etaD, c.etaD) << c.soilClass;
    }
    // The class "other" takes the ηb and ηd the user gives. A class that is not in the code, such
    // as loess, gets none. No class at all falls back to the given values.
    BearingLayer given;
    given.soilClass = "other";
    given.etaB = 0.5;
    given.etaD = 0.0; // fak from the deep plate test
    EXPECT_EQ(correctionFactors(given).etaB, 0.5);
    EXPECT_EQ(correctionFactors(given).etaD, 0.0);
    given.soilClass = "loess"; // not a code: nothing, whatever is given
    EXPECT_FALSE(correctionFactors(given).etaD);
    given.soilClass.reset(); // no class: the given values
    EXPECT_EQ(correctionFactors(given).etaD, 0.0);
}

// ---- the base pressures --------------------------------------------------------

TEST(BearingCapacity, LargeEccentricity) {
    // Gk = 20·4·2·2 = 320, so Fk + Gk = 1000. ex = 890.8/1000 = 0.8908, a = 4/2 − 0.8908 = 1.1092,
    // and pkmax = 2·1000/(3·2·1.1092) = 300.52, with pkmin 0.
    BearingInput in = footing(4, 2, 2, -1, 680);
    in.mky = kept32(890.8);
    in.layers = {soil(10, 18)};
    in.layers[0].fak = 200;
    in.layers[0].soilClass = "muck";
    const BearingResult r = computeBearing(in, kNoModuli);
    ASSERT_FALSE(r.refused);
    EXPECT_EQ(r.eccentricity, Eccentricity::Large);
    EXPECT_DOUBLE_EQ(r.gk, 320);
    EXPECT_DOUBLE_EQ(printed(r.ex, 4), 0.8908);
    EXPECT_DOUBLE_EQ(printed(*r.a, 4), 1.1092);
    EXPECT_DOUBLE_EQ(printed(r.pkmax, 2), 300.52);
    EXPECT_DOUBLE_EQ(r.pkmin, 0);
    ASSERT_TRUE(r.checkEdge);
    EXPECT_DOUBLE_EQ(r.checkEdge->limit, 1.2 * r.fa);
}

TEST(BearingCapacity, SmallAndBiaxialEccentricity) {
    // pk = (800 + 20·4·2·1)/8 = 120. Mkx about x gives ±40/(4·2²/6) = ±15. The negative moment
    // still raises pkmax.
    BearingInput in = footing(4, 2, 1, -1, 800);
    in.layers = {soil(10, 18)};
    in.layers[0].fak = 200;
    in.layers[0].soilClass = "muck";
    in.mkx = -40; // about x: along b, W = l·b²/6
    BearingResult r = computeBearing(in, kNoModuli);
    EXPECT_EQ(r.eccentricity, Eccentricity::Small);
    const double pk = (800 + 8 * 20.0) / 8;
    EXPECT_DOUBLE_EQ(r.pk, pk);
    EXPECT_DOUBLE_EQ(r.pkmax, pk + 40 / (4 * 2 * 2 / 6.0));
    EXPECT_DOUBLE_EQ(r.pkmin, pk - 40 / (4 * 2 * 2 / 6.0));
    EXPECT_FALSE(r.a);
    // Adding Mky makes the case biaxial: 60/(2·4²/6) is added on top of the x term.
    in.mky = 60;
    r = computeBearing(in, kNoModuli);
    EXPECT_EQ(r.eccentricity, Eccentricity::Biaxial);
    EXPECT_DOUBLE_EQ(r.pkmax, pk + (40 / (4 * 2 * 2 / 6.0) + 60 / (2 * 4 * 4 / 6.0)));
    in.mkx = 0;
    in.mky = 0;
    // With both moments zero there is no eccentricity and no edge check.
    r = computeBearing(in, kNoModuli);
    EXPECT_EQ(r.eccentricity, Eccentricity::None);
    EXPECT_FALSE(r.checkEdge);
}

TEST(BearingCapacity, GkBelowTheWaterTable) {
    // hw is d − water = 2 − 1.5 = 0.5, not weightDepth − water. Gk = 4·(20·2.3 − 10·0.5) = 164.
    BearingInput in = footing(2, 2, 2, 1.5, 400);
    in.weightDepth = 2.3;
    in.layers = {soil(10, 18)};
    in.layers[0].fak = 200;
    in.layers[0].soilClass = "muck";
    const BearingResult r = computeBearing(in, kNoModuli);
    EXPECT_DOUBLE_EQ(r.hw, 0.5);
    EXPECT_DOUBLE_EQ(r.gk, 4 * (20 * 2.3 - 10 * 0.5));
}

// ---- the soft underlying layer -------------------------------------------------

TEST(SoftLayer, SpreadAngleOfTable527) {
    // The ratio is the upper Es over the lower Es. A ratio of 2 clamps to the column for 3 and a
    // ratio of 12 to the column for 10. z/b 0.24, below 0.25, gives θ 0, and ratio 7.5 at z/b 0.5
    // interpolates to 27.5.
    struct Case {
        double ratio, zOverB, theta;
        RatioClamp clamp;
    };
    const Case cases[] = {
        {3, 0.5, 23, RatioClamp::None},   {5, 0.25, 10, RatioClamp::None},
        {10, 0.6, 30, RatioClamp::None},  {4, 0.3, 11.2, RatioClamp::None},
        {2, 1.0, 23, RatioClamp::Below3}, {12, 0.25, 20, RatioClamp::Above10},
        {4, 0.24, 0, RatioClamp::None},   {7.5, 0.5, 27.5, RatioClamp::None},
    };
    for (const Case& c : cases) {
        const SpreadAngle angle = spreadAngle(c.ratio, c.zOverB);
        EXPECT_NEAR(angle.theta, c.theta, 1e-12) << c.ratio << " " << c.zOverB;
        EXPECT_EQ(angle.clamp, c.clamp) << c.ratio << " " << c.zOverB;
    }
}

// A strip 3.2 m wide, d 1.5 m, γ 19, water at 2 m, a soft layer at 4.5 m
// (fak 60, ηd 1.0), Es 9 over 3: θ = 23°.
TEST(SoftLayer, StripOverMuck) {
    // A length of 1e6 m makes the footing a strip, and F 3e8 over that length is 300 kN per metre.
    // Then pc = 19·1.5 = 28.5, pcz = 19·2 + 9·2.5 = 60.5, and γm = 60.5/4.5 = 13.444.
    BearingInput in = footing(1e6, 3.2, 1.5, 2, 3e8);
    in.layers = {soil(4.5, 19), soil(3, 19)};
    in.layers[0].fak = 150;
    in.layers[0].soilClass = "muck";
    in.layers[1].fak = 60;
    in.layers[1].etaD = 1.0;
    const BearingResult r = computeBearing(in, givenModuli({{1, 9}, {2, 3}}));
    ASSERT_FALSE(r.refused);
    ASSERT_EQ(r.softLayers.size(), 1u);
    const SoftLayerCheck& c = r.softLayers[0];
    EXPECT_EQ(c.layer, 2);
    EXPECT_DOUBLE_EQ(c.theta, 23);
    EXPECT_DOUBLE_EQ(printed(c.pc, 1), 28.5);
    EXPECT_DOUBLE_EQ(printed(c.pcz, 1), 60.5);
    EXPECT_DOUBLE_EQ(printed(c.gammaM, 3), 13.444);
    EXPECT_DOUBLE_EQ(printed(c.faz, 2), 113.78);
    EXPECT_DOUBLE_EQ(printed(c.pz, 2), 53.04);
    EXPECT_TRUE(c.ok);
    EXPECT_FALSE(r.softLayersGiven);
}

// 16 × 32 m, pk 300, pc 58.52, z 8 m (z/b 0.5), Es 9 over 3.
TEST(SoftLayer, WideFootingAtHalfItsWidth) {
    // The result fields are filled by hand, so softLayerCheck is tested alone with pk 300. The
    // soft layer is layer 3, whose top lies 12.4 m down, so z = 12.4 − 4.4 = 8 and z/b = 0.5.
    BearingInput in = footing(32, 16, 4.4, 1.892, 0);
    in.layers = {soil(4.4, 19), soil(8, 18.96), soil(5, 18)};
    in.layers[2].fak = 100;
    in.layers[2].soilClass = "muck";
    BearingResult r;
    r.l = in.l;
    r.b = in.b;
    r.width = in.b;
    r.d = in.d;
    r.pk = 300;
    r.bearingLayer = 2;
    const SoftLayerCheck c =
        softLayerCheck(in, bearingProfile(in), r, 3, givenModuli({{2, 9}, {3, 3}}));
    EXPECT_DOUBLE_EQ(printed(c.pc, 2), 58.52);
    EXPECT_DOUBLE_EQ(c.zOverB, 0.5);
    EXPECT_DOUBLE_EQ(printed(c.pz, 2), 139.84);
    EXPECT_DOUBLE_EQ(printed(c.pcz, 1), 130.2);
}

// The footing of the example file: 2.8 × 3.5 m, d 1.4 m, a muck layer 0.84 m
// below the base (z/b 0.3), Es 12 over 3: θ between the columns.
BearingInput exampleFooting() {
    // The base at 1.4 m lies on the boundary between the first two layers. The two zero layers
    // stand for empty rows of the input window.
    BearingInput in = footing(3.5, 2.8, 1.4, 2.0, 1350);
    in.layers = {soil(1.4, 18), soil(0.84, 19), soil(3, 17.2), soil(0, 0), soil(0, 0)};
    in.layers[1].soilClass = "silt";
    in.layers[1].rhoC = 12;
    in.layers[1].fak = 170;
    in.layers[2].soilClass = "muck";
    in.layers[2].fak = 75;
    return in;
}

TEST(SoftLayer, InterpolatedAngle) {
    const BearingResult r = computeBearing(exampleFooting(), givenModuli({{2, 12}, {3, 3}}));
    ASSERT_FALSE(r.refused);
    EXPECT_DOUBLE_EQ(printed(r.pk, 3), 165.755);
    ASSERT_EQ(r.softLayers.size(), 1u);
    const SoftLayerCheck& c = r.softLayers[0];
    EXPECT_DOUBLE_EQ(printed(c.zOverB, 1), 0.3);
    EXPECT_DOUBLE_EQ(printed(c.theta, 1), 11.2);
    EXPECT_DOUBLE_EQ(printed(c.pc, 1), 25.2);
    EXPECT_DOUBLE_EQ(printed(c.pz, 3), 114.726);
    EXPECT_DOUBLE_EQ(printed(c.pcz, 2), 38.76);
    EXPECT_DOUBLE_EQ(printed(c.gammaM, 4), 17.3036);
    EXPECT_DOUBLE_EQ(printed(c.faz, 3), 105.108);
    EXPECT_DOUBLE_EQ(printed(c.sum, 3), 153.486);
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(r.checkAverage.ok);
    EXPECT_EQ(r.verdict, false);
}

TEST(SoftLayer, WhichLayersAndTheVerdict) {
    BearingInput in = exampleFooting();
    // A stiffer layer below is not soft; one whose Es cannot be had is listed.
    EXPECT_TRUE(computeBearing(in, givenModuli({{2, 12}, {3, 20}})).softLayers.empty());
    // Without Es for layer 3, its check is listed as refused for the modulus, and the verdict
    // stays unknown.
    BearingResult r = computeBearing(in, givenModuli({{2, 12}}));
    ASSERT_EQ(r.softLayers.size(), 1u);
    EXPECT_EQ(r.softLayers[0].refused, SoftLayerRefusalKind::Modulus);
    EXPECT_EQ(r.verdict, std::nullopt);
    // Below the layer marked incompressible none is looked for.
    EXPECT_TRUE(computeBearing(in, givenModuli({{2, 12}}), 3).softLayers.empty());
    EXPECT_EQ(computeBearing(in, givenModuli({{2, 12}, {3, 20}})).verdict, true);
    // Named: exactly those, with the check's own refusals.
    in.softLayers = std::vector<std::int64_t>{};
    EXPECT_TRUE(computeBearing(in, givenModuli({{2, 12}, {3, 3}})).softLayers.empty());
    in.softLayers = std::vector<std::int64_t>{3};
    in.layers[2].fak.reset();
    r = computeBearing(in, givenModuli({{2, 12}, {3, 3}}));
    EXPECT_TRUE(r.softLayersGiven);
    EXPECT_EQ(r.softLayers.at(0).refused, SoftLayerRefusalKind::Fak);
    in.layers[2].fak = 75;
    in.layers[2].soilClass = "other";
    EXPECT_EQ(computeBearing(in, kNoModuli).softLayers.at(0).refused, SoftLayerRefusalKind::Class);
    in.layers[2].etaD = 1.0;
    EXPECT_EQ(computeBearing(in, kNoModuli).softLayers.at(0).refused,
              SoftLayerRefusalKind::Modulus);
}

// ---- refusals ------------------------------------------------------------------

// Each case breaks the condition named and a later one too: the first wins.
TEST(BearingRefusals, InTheirOrder) {

    // The layer field carries the layer number a soft-layer refusal names. Each change breaks its
    // named condition together with a later one, so the first kind in order must be reported.
    struct Case {
        const char* name;
        void (*change)(BearingInput&);
        BearingRefusalKind kind;
        std::optional<std::int64_t> layer;
    };
    const Case cases[] = {
        {"value",
         [](BearingInput& in) {
             // The comma operator makes two changes in one statement: an infinite unit weight, and
             // a zero width that Size would otherwise report.
             in.layers[3].unitWeight = std::numeric_limits<double>::infinity(), in.b = 0;
         },
         BearingRefusalKind::Value, std::nullopt},
        {"thickness", [](BearingInput& in) { in.layers[4].thickness = -1; },
         BearingRefusalKind::Value, std::nullopt},
        {"size", [](BearingInput& in) { in.b = 0, in.d = -1; }, BearingRefusalKind::Size,
         std::nullopt},
        {"depth", [](BearingInput& in) { in.weightDepth = -1, in.d = 100; },
         BearingRefusalKind::Depth, std::nullopt},
        {"profile", [](BearingInput& in) { in.d = 5.24, in.method = "x"; },
         BearingRefusalKind::Profile, std::nullopt},
        {"soft layer above",
         [](BearingInput& in) {
             // Layer 2 lies above the bearing layer and is refused, even though the unknown method
             // "x" would also be refused.
             in.softLayers = {{3, 2}}, in.method = "x";
         },
         BearingRefusalKind::SoftLayers, 2},
        {"soft layer twice",
         [](BearingInput& in) {
             in.softLayers = {{3, 3}};
         },
         BearingRefusalKind::SoftLayers, 3},
        {"soft layer absent", [](BearingInput& in) { in.softLayers = {{4}}; },
         BearingRefusalKind::SoftLayers, 4},
        {"method", [](BearingInput& in) { in.method = "5.2.6", in.layers[1].fak.reset(); },
         BearingRefusalKind::Method, std::nullopt},
        {"fak", [](BearingInput& in) { in.layers[1].fak = 0, in.layers[1].soilClass = "x"; },
         BearingRefusalKind::Fak, std::nullopt},
        {"neither fak nor phik", [](BearingInput& in) { in.layers[1].fak.reset(); },
         BearingRefusalKind::Fak, std::nullopt},
        {"class 5.2.4", [](BearingInput& in) { in.layers[1].rhoC.reset(), in.fk = -1e6; },
         BearingRefusalKind::Class, std::nullopt},
        {"class 5.2.5",
         [](BearingInput& in) {
             in.method = "5.2.5", in.layers[1].soilClass = "sand", in.layers[1].phik = 50;
         },
         BearingRefusalKind::Class, std::nullopt},
        {"strength", [](BearingInput& in) { in.method = "5.2.5", in.layers[1].phik = 40.5; },
         BearingRefusalKind::Strength, std::nullopt},
        {"cohesion",
         [](BearingInput& in) {
             in.method = "5.2.5", in.layers[1].phik = 20, in.layers[1].ck = -1;
         },
         BearingRefusalKind::Strength, std::nullopt},
        {"load", [](BearingInput& in) { in.fk = -1e6, in.mkx = 1e9, in.mky = 1e9; },
         BearingRefusalKind::Load, std::nullopt},
        {"overturn", [](BearingInput& in) { in.mkx = 3000; }, BearingRefusalKind::Overturn,
         std::nullopt},
        {"biaxial", [](BearingInput& in) { in.mkx = 600, in.mky = 600; },
         BearingRefusalKind::Biaxial, std::nullopt},
        {"eccentric 5.2.5",
         [](BearingInput& in) { in.method = "5.2.5", in.layers[1].phik = 20, in.mky = 300; },
         BearingRefusalKind::EccentricStrength, std::nullopt},
    };
    for (const Case& c : cases) {
        BearingInput in = exampleFooting();
        c.change(in);
        const BearingResult r = computeBearing(in, kNoModuli);
        ASSERT_TRUE(r.refused) << c.name;
        EXPECT_EQ(r.refused->kind, c.kind) << c.name;
        EXPECT_EQ(r.refused->layer, c.layer) << c.name;
    }
    // The offending value is reported too: the infinite unit weight of index 3 is named as layer
    // 4, counting from 1.
    BearingInput in = exampleFooting();
    in.layers[3].unitWeight = std::numeric_limits<double>::infinity();
    EXPECT_EQ(computeBearing(in, kNoModuli).refused->value, BearingValue::UnitWeight);
    EXPECT_EQ(computeBearing(in, kNoModuli).refused->valueLayer, 4);
}

// With fak set on the first layer only, the base on the 1.4 m boundary still uses layer 2.
// fkFromLoad is carried through to the result.
TEST(BearingCapacity, BaseOnABoundaryStandsOnTheLowerLayer) {
    BearingInput in = exampleFooting();
    in.layers[0].fak = 1;
    EXPECT_EQ(computeBearing(in, kNoModuli).bearingLayer, 2);
    in.fkFromLoad = true;
    EXPECT_TRUE(computeBearing(in, kNoModuli).fkFromLoad);
}

// Extreme values anywhere: a refusal or a finite pk, never a crash.
TEST(BearingRefusals, ExtremeValuesAreRefusedOrFinite) {
    // Eight values in each of nine fields gives 72 runs. Layer 2's φk and Es also take each value,
    // so every run must either be refused or give a finite pk.
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0, -1, 1e-30, 0.5, 3, 1e30, inf, -inf};
    for (const double v : values) {
        for (int field = 0; field < 9; ++field) {
            BearingInput in = exampleFooting();
            double* targets[] = {&in.l,
                                 &in.b,
                                 &in.d,
                                 &in.fk,
                                 &in.mkx,
                                 &in.weightDepth,
                                 &in.waterTableDepth,
                                 &in.layers[1].thickness,
                                 &in.layers[2].unitWeight};
            *targets[field] = v;
            in.layers[1].phik = v;
            const BearingResult r = computeBearing(in, givenModuli({{2, v}, {3, 3}}));
            if (!r.refused) {
                EXPECT_TRUE(std::isfinite(r.pk)) << field << " " << v;
            }
        }
    }
}

} // namespace
} // namespace settlement::testing
