// SPDX-License-Identifier: GPL-3.0-or-later
// The code method of GB 50007-2011: ᾱ against the printed table, Es read off
// a curve, the scan for zn, ψs, the user's own figures and the refusals.
#include "calc/code_method/calculation_depth.h"
#include "calc/code_method/code_method_layers.h"
#include "calc/code_method/compression_modulus.h"
#include "calc/code_method/compute_code_method.h"
#include "calc/code_method/mean_stress_coefficient.h"
#include "calc/code_method/psi_s.h"
#include "calc/ep_curve.h"
#include "tests/support/recorded_run.h"

#include <gtest/gtest.h>

#include <cmath>

namespace settlement::testing {
namespace {

CalcRecords workedExampleRecords() {
    RecordedRun recorded;
    return recorded.compute().records;
}

CodeMethodTexts withFak(const char* fak) {
    CodeMethodTexts texts;
    texts.fak = fak;
    return texts;
}

// ---- ᾱ, Table K.0.1-2 -------------------------------------------------------

TEST(MeanStressCoefficient, MatchesThePrintedTable) {
    struct Case {
        double m, n, printed;
    };
    const Case cases[] = {
        {1.0, 0.0, 0.2500}, {1.0, 0.2, 0.2496}, {1.0, 0.4, 0.2474},  {1.0, 1.0, 0.2252},
        {1.0, 1.6, 0.1939}, {1.0, 2.0, 0.1746}, {1.0, 3.0, 0.1369},  {1.0, 4.0, 0.1114},
        {1.0, 5.0, 0.0935}, {2.0, 1.0, 0.2340}, {10.0, 1.0, 0.2353},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("m = " + std::to_string(c.m) + ", n = " + std::to_string(c.n));
        EXPECT_NEAR(meanStressCoefficient(c.m, c.n), c.printed, 0.00005);
    }
}

TEST(MeanStressCoefficient, TendsToAQuarterAtTheBase) {
    EXPECT_NEAR(meanStressCoefficient(1.0, 1e-6), 0.25, 1e-6);
    EXPECT_NEAR(meanStressCoefficient(3.0, 1e-6), 0.25, 1e-6);
}

// ---- the layers below the base --------------------------------------------

TEST(CodeMethodProfile, KeepsTheTypedLayerOfEachPartAndSumsTheSelfWeightStressFromTheSurface) {
    RecordedRun recorded;
    recorded.box(kWaterTableBox) = "5"; // inside layer 2: two rows from it
    const CodeMethodProfile profile = codeMethodProfile(recorded.compute().records);
    std::vector<int> layers;
    for (const CodeMethodLayer& layer : profile.layers)
        layers.push_back(layer.layer);
    EXPECT_EQ(layers, (std::vector<int>{1, 2, 2, 3, 4, 5}));
    EXPECT_NEAR(profile.baseStress, 18 * 1.2, 1e-5);
    EXPECT_NEAR(profile.selfWeightStress(2.0), 18 * 3.2, 1e-5); // layer 1 dry
    EXPECT_NEAR(profile.selfWeightStress(4.0), 18 * 3.2 + 19 * 1.8 + 9 * 0.2, 1e-5);
    EXPECT_NEAR(profile.layers[2].top, 3.8, 1e-6);
    EXPECT_NEAR(profile.bottom(), 20.7, 1e-5);
}

// ---- Es of a layer --------------------------------------------------------

// One layer 1 m thick under a 2 m square base, curve falling 0.1 per 50 kPa
// at first: on that segment e1 − e2 = 0.002 Δp, so Es = (1 + e1) / 0.002 kPa.
struct OneLayer {
    CodeMethodProfile profile;
    CodeMethodFooting footing{1.0, 1.0, 20.0};
    explicit OneLayer(std::array<Stored, 6> e) {
        CodeMethodLayer layer;
        layer.layer = 1;
        layer.bottom = 1.0;
        layer.unitWeight = 10;
        layer.curve = e;
        profile.layers.push_back(layer);
        profile.baseStress = 20;
    }
    LayerModulus modulus(std::optional<double> given = {}) const {
        return layerModulus(profile, profile.layers[0], 0, 1, footing, given);
    }
};

TEST(LayerModulus, ReadOffTheCurveForTheStressRangeTheLayerSees) {
    const OneLayer soil({1.0f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f});
    const LayerModulus m = soil.modulus();
    EXPECT_DOUBLE_EQ(m.p1, 25.0); // σc 20 at the top, 30 at the bottom
    EXPECT_NEAR(m.area, 4 * 20.0 * meanStressCoefficient(1, 1), 1e-12);
    EXPECT_DOUBLE_EQ(m.p2, 25.0 + m.area);
    ASSERT_TRUE(m.e1 && m.e2 && m.es);
    EXPECT_NEAR(*m.e1, 0.95, 1e-7);
    EXPECT_NEAR(*m.e2, 0.95 - 0.002 * m.area, 1e-7);
    EXPECT_NEAR(*m.es, 1.95 / 0.002 / 1000, 1e-6); // 0.975 MPa
    EXPECT_FALSE(m.esGiven);
}

TEST(LayerModulus, AGivenModulusIsUsedAsGivenAndNoVoidRatioIsRead) {
    const LayerModulus m = OneLayer({1.0f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f}).modulus(6.5);
    EXPECT_EQ(m.es, 6.5);
    EXPECT_TRUE(m.esGiven);
    EXPECT_FALSE(m.e1);
    EXPECT_FALSE(m.e2);
    EXPECT_DOUBLE_EQ(m.p1, 25.0);
}

TEST(LayerModulus, CannotBeReadOffAFlatOrRisingCurveOrOneBelowMinusOne) {
    const std::array<std::array<Stored, 6>, 3> curves{{
        {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f},       // e1 = e2
        {0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f},       // e2 > e1
        {-1.2f, -1.3f, -1.4f, -1.5f, -1.6f, -1.7f}, // 1 + e1 < 0
    }};
    for (const auto& curve : curves)
        EXPECT_FALSE(OneLayer(curve).modulus().es);
}

// Which layer is softer is judged by the whole typed layer: its two parts
// either side of the water table are one layer, and p1 is the mean of σc
// over its whole thickness, which bends at the water table.
TEST(LayerModulus, WholeLayerOverBothSidesOfTheWaterTable) {
    CodeMethodProfile profile;
    const EpCurve curve{1.0f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f};
    profile.layers.push_back({1, 0.0, 1.0, 20, curve}); // dry: σc 0 to 20 kPa
    profile.layers.push_back({1, 1.0, 3.0, 10, curve}); // submerged: σc 20 to 40 kPa
    profile.layers.push_back({2, 3.0, 5.0, 10, curve});
    const std::vector<TypedLayerSpan> spans = typedLayerSpans(profile);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].layer, 1);
    EXPECT_DOUBLE_EQ(spans[0].bottom, 3.0);
    const CodeMethodFooting footing{1.0, 1.0, 20.0};
    const LayerModulus whole = wholeLayerModulus(profile, spans[0], footing, std::nullopt);
    EXPECT_DOUBLE_EQ(whole.p1, (10.0 * 1 + 30.0 * 2) / 3); // not (0 + 40) / 2
    EXPECT_NEAR(whole.area, footing.area(0, 3), 1e-12);
    EXPECT_NEAR(whole.p2, whole.p1 + whole.area / 3, 1e-12);
    ASSERT_TRUE(whole.e1 && whole.es);
    EXPECT_NEAR(*whole.e1, 1.0 - 0.002 * whole.p1, 1e-7);
    EXPECT_EQ(wholeLayerModulus(profile, spans[1], footing, 7.0).es, 7.0);
}

TEST(VoidRatioInDouble, SameSegmentsAsTheLayerWiseMethodWithoutRounding) {
    const EpCurve curve{1.19f, 1.065f, 0.995f, 0.905f, 0.850f, 0.81f};
    EXPECT_DOUBLE_EQ(*voidRatioInDouble(curve, 0), wide(1.19f));
    EXPECT_DOUBLE_EQ(*voidRatioInDouble(curve, 50), wide(1.065f)); // lower segment
    EXPECT_DOUBLE_EQ(*voidRatioInDouble(curve, 400), wide(0.81f));
    // Halfway between 300 and 400 kPa: no rounding to 32 bits.
    EXPECT_DOUBLE_EQ(*voidRatioInDouble(curve, 350), (wide(0.850f) + wide(0.81f)) / 2);
    EXPECT_FALSE(voidRatioInDouble(curve, -0.001));
    EXPECT_FALSE(voidRatioInDouble(curve, 400.001));
    EXPECT_FALSE(voidRatioInDouble(curve, std::nan("")));
}

// ---- the depth of the calculation -----------------------------------------

// Layers of given Es under a 2 m square base (Δz = 0.3 m), p0 = 100 kPa.
struct GivenLayers {
    CodeMethodProfile profile;
    std::vector<std::optional<double>> es = std::vector<std::optional<double>>(kInputLayers);
    explicit GivenLayers(std::initializer_list<std::pair<double, double>> thicknessAndEs,
                         int incompressibleFrom = 0) {
        profile.incompressibleFrom = incompressibleFrom;
        double top = 0;
        int number = 1;
        for (const auto& [thickness, modulus] : thicknessAndEs) {
            CodeMethodLayer layer;
            layer.layer = number;
            layer.top = top;
            layer.bottom = top + thickness;
            layer.unitWeight = 10;
            if (incompressibleFrom == 0 || number < incompressibleFrom)
                profile.layers.push_back(layer);
            es[static_cast<std::size_t>(number - 1)] = modulus;
            top += thickness;
            ++number;
        }
    }
    CodeMethodSetting setting() const { return {profile, {1.0, 1.0, 100.0}, es, depthStep(2.0)}; }
};

TEST(CalculationDepth, StepByTheShorterSide) {
    const std::pair<double, double> cases[] = {{1.0, 0.3}, {2.0, 0.3}, {2.01, 0.6}, {4.0, 0.6},
                                               {6.0, 0.8}, {8.0, 0.8}, {8.5, 1.0},  {40, 1.0}};
    for (const auto& [b, step] : cases)
        EXPECT_EQ(depthStep(b), step) << "b = " << b;
}

TEST(CalculationDepth, SimplifiedDepthOnlyForWidthsItHoldsFor) {
    EXPECT_NEAR(*simplifiedDepth(2.0), 2 * (2.5 - 0.4 * std::log(2.0)), 1e-12);
    EXPECT_NEAR(*simplifiedDepth(1.0), 2.5, 1e-12);
    EXPECT_TRUE(simplifiedDepth(30.0));
    EXPECT_FALSE(simplifiedDepth(0.99));
    EXPECT_FALSE(simplifiedDepth(30.01));
}

TEST(CalculationDepth, FirstCandidateThatPassesInUniformSoil) {
    const GivenLayers soil({{20.0, 5.0}});
    const CodeMethodSetting setting = soil.setting();
    const DepthChoice choice = scanCalculationDepth(setting);
    EXPECT_EQ(choice.rule, ZnRule::Auto);
    EXPECT_TRUE(choice.notes.empty());
    // The candidate before fails the 0.025 condition, this one meets it.
    EXPECT_NEAR(choice.zn, 3.6, 1e-9); // ratio 0.0292 at 3.3 m, 0.0244 at 3.6 m
    EXPECT_TRUE(figuresAt(setting, choice.zn).check.met);
    EXPECT_FALSE(figuresAt(setting, choice.zn - 0.3).check.met);
    const DepthFigures f = figuresAt(setting, choice.zn);
    EXPECT_NEAR(f.check.top, 3.3, 1e-9);
    EXPECT_NEAR(f.check.deltaS,
                400 * (3.6 * meanStressCoefficient(1, 3.6) - 3.3 * meanStressCoefficient(1, 3.3)) /
                    5.0,
                1e-9);
}

// The scan on profiles of given Es (2 m square base, Δz = 0.3 m). A softer
// layer below the depth the 0.025 condition first holds at carries the
// calculation through it, to its bottom + k·Δz, and the note stays whether
// zn ends in or below it; a layer marked incompressible ends the profile.
TEST(CalculationDepth, SofterLayersAreCarriedThroughAndIncompressibleLayersStopIt) {
    using Note = CodeMethodNote;
    constexpr auto carried = CodeMethodNoteKind::CarriedThroughSofterLayer;
    struct Case {
        const char* name;
        GivenLayers soil;
        double zn;
        ZnRule rule;
        std::vector<Note> notes;
    };
    const Case cases[] = {
        {"uniform", GivenLayers({{20.0, 5.0}}), 3.6, ZnRule::Auto, {}},
        {"thin softer layer",
         GivenLayers({{5.0, 20.0}, {0.5, 2.0}, {15.0, 20.0}}),
         5.8,
         ZnRule::Auto,
         {{carried, 2, 2.0}}},
        {"thick softer layer",
         GivenLayers({{5.0, 20.0}, {6.0, 3.0}, {10.0, 20.0}}),
         11.3,
         ZnRule::Auto,
         {{carried, 2, 3.0}}},
        {"two softer layers",
         GivenLayers({{5.0, 20.0}, {1.0, 5.0}, {3.0, 20.0}, {1.0, 2.0}, {10.0, 20.0}}),
         10.3,
         ZnRule::Auto,
         {{carried, 2, 5.0}, {carried, 4, 2.0}}},
        {"softer layer below the incompressible one",
         GivenLayers({{15.0, 20.0}, {5.0, 2.0}}, 2),
         3.6,
         ZnRule::Auto,
         {}},
        {"softer layer the profile ends in",
         GivenLayers({{5.0, 20.0}, {2.0, 2.0}}),
         7.0,
         ZnRule::ProfileBottom,
         {{carried, 2, 2.0}, {CodeMethodNoteKind::NoCandidatePasses, 0, 0}}},
        {"incompressible above the 0.025 depth",
         GivenLayers({{2.0, 5.0}, {20.0, 5.0}}, 2),
         2.0,
         ZnRule::IncompressibleLayer,
         {{CodeMethodNoteKind::IncompressibleLayer, 2, 0}}},
        {"incompressible below the 0.025 depth",
         GivenLayers({{5.0, 5.0}, {20.0, 5.0}}, 2),
         3.6,
         ZnRule::Auto,
         {}},
        {"carried through, then stopped by the incompressible layer",
         GivenLayers({{5.0, 20.0}, {3.0, 2.0}, {0.2, 20.0}, {9.0, 20.0}}, 4),
         8.2,
         ZnRule::IncompressibleLayer,
         {{carried, 2, 2.0}, {CodeMethodNoteKind::IncompressibleLayer, 4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CodeMethodSetting setting = c.soil.setting();
        const DepthChoice choice = scanCalculationDepth(setting);
        EXPECT_NEAR(choice.zn, c.zn, 1e-9);
        EXPECT_EQ(choice.rule, c.rule);
        EXPECT_EQ(choice.notes, c.notes);
        if (c.rule == ZnRule::Auto) {
            EXPECT_TRUE(figuresAt(setting, choice.zn).check.met);
        }
    }
}

TEST(CalculationDepth, AGivenDepthBelowAnIncompressibleLayerIsTakenAtItsTop) {
    const GivenLayers soil({{2.0, 5.0}, {3.0, 8.0}}, 2);
    const DepthChoice choice = givenCalculationDepth(soil.setting(), 4.0);
    EXPECT_DOUBLE_EQ(choice.zn, 2.0);
    EXPECT_EQ(choice.rule, ZnRule::IncompressibleLayer);
    EXPECT_EQ(choice.notes,
              (std::vector<CodeMethodNote>{{CodeMethodNoteKind::IncompressibleLayer, 2, 0}}));
    EXPECT_EQ(givenCalculationDepth(soil.setting(), 1.5).rule, ZnRule::Given);
}

TEST(CalculationDepth, NeverPassesInAThinProfile) {
    const GivenLayers soil({{1.0, 5.0}});
    const DepthChoice choice = scanCalculationDepth(soil.setting());
    EXPECT_EQ(choice.rule, ZnRule::ProfileBottom);
    EXPECT_DOUBLE_EQ(choice.zn, 1.0);
    ASSERT_EQ(choice.notes.size(), 1u);
    EXPECT_EQ(choice.notes[0].kind, CodeMethodNoteKind::NoCandidatePasses);
}

TEST(CalculationDepth, TheBottomOfTheProfileIsACandidateToo) {
    // 3.3 m fails; 3.6 m lies below the profile, whose bottom at 3.45 m passes.
    const GivenLayers soil({{3.35, 5.0}, {0.1, 1000.0}});
    const CodeMethodSetting setting = soil.setting();
    EXPECT_FALSE(figuresAt(setting, 3.3).check.met);
    const DepthChoice choice = scanCalculationDepth(setting);
    EXPECT_EQ(choice.rule, ZnRule::Auto);
    EXPECT_DOUBLE_EQ(choice.zn, 3.45);
}

TEST(CalculationDepth, AGivenDepthNearABoundaryIsTakenAtItAndOneBelowTheProfileAtItsBottom) {
    const GivenLayers soil({{2.0, 5.0}, {3.0, 8.0}});
    const CodeMethodSetting setting = soil.setting();
    EXPECT_DOUBLE_EQ(givenCalculationDepth(setting, 2.0009).zn, 2.0);
    EXPECT_DOUBLE_EQ(givenCalculationDepth(setting, 1.9991).zn, 2.0);
    EXPECT_DOUBLE_EQ(givenCalculationDepth(setting, 1.998).zn, 1.998);
    EXPECT_EQ(givenCalculationDepth(setting, 3.0).rule, ZnRule::Given);
    EXPECT_EQ(givenCalculationDepth(setting, 5.0009).rule, ZnRule::Given);
    const DepthChoice below = givenCalculationDepth(setting, 6.0);
    EXPECT_EQ(below.rule, ZnRule::ProfileBottom);
    EXPECT_DOUBLE_EQ(below.zn, 5.0);
    ASSERT_EQ(below.notes.size(), 1u);
    EXPECT_EQ(below.notes[0].kind, CodeMethodNoteKind::GivenZnBelowProfile);
    // The check slice's top near a boundary is taken at it.
    EXPECT_DOUBLE_EQ(figuresAt(setting, 2.3005).check.top, 2.0);
}

// ---- ψs, Table 5.3.5 ------------------------------------------------------

TEST(PsiS, BothInterpolationsAndTheClamps) {
    struct Case {
        double esBar, ratio, psiS;
    };
    const Case cases[] = {
        {2.0, 1.0, 1.4},   {2.0, 0.5, 1.1},    {2.5, 1.2, 1.4},    {2.5, 0.75, 1.1},
        {3.25, 1.0, 1.35}, {3.25, 0.75, 1.05}, {5.5, 1.0, 1.15},   {5.5, 0.6, 0.85},
        {11.0, 1.0, 0.7},  {11.0, 0.75, 0.55}, {17.5, 1.0, 0.3},   {17.5, 0.7, 0.3},
        {20.0, 1.0, 0.2},  {25.0, 0.5, 0.2},   {4.0, 0.875, 1.15}, {4.0, 0.8, 1.06},
        {2.0, 0.9, 1.28},  {1.0, 0.99, 1.388}, {7.0, 0.76, 0.712},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Es = " + std::to_string(c.esBar) + ", p0/fak = " + std::to_string(c.ratio));
        EXPECT_NEAR(psiSFromTable(c.esBar, c.ratio * 200, 200).psiS, c.psiS, 1e-12);
    }
    EXPECT_TRUE(psiSFromTable(2.4, 100, 100).belowTable);
    EXPECT_FALSE(psiSFromTable(2.5, 100, 100).belowTable);
    EXPECT_TRUE(psiSFromTable(20.5, 100, 100).aboveTable);
}

// ---- the worked example ---------------------------------------------------

TEST(CodeMethod, WorkedExampleWithBearingCapacity) {
    const CodeMethodResult r = computeCodeMethod(workedExampleRecords(), withFak("180"));
    ASSERT_FALSE(r.refused);
    EXPECT_EQ(r.netPressure, wide(162.4f)); // the layer-wise method's stored p0
    EXPECT_DOUBLE_EQ(r.deltaZ, 0.3);
    // Layer 3 (8.0 to 8.7 m) is softer than layer 2 above it: the
    // calculation is carried through it to 8.7 m + Δz.
    EXPECT_NEAR(r.zn, 9.0, 1e-6);
    EXPECT_EQ(r.znRule, ZnRule::Auto);
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0].kind, CodeMethodNoteKind::CarriedThroughSofterLayer);
    EXPECT_EQ(r.notes[0].layer, 3);
    EXPECT_NEAR(r.notes[0].es, 0.95, 0.005); // whole-layer Es
    ASSERT_EQ(r.rows.size(), 4u);
    const int layers[] = {1, 2, 3, 4};
    const double bottoms[] = {2.0, 8.0, 8.7, 9.0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r.rows[i].layer, layers[i]);
        EXPECT_NEAR(r.rows[i].bottom, bottoms[i], 1e-6);
    }
    // Layer 1 by hand: σc 21.6 and 37.6 kPa; e1 at 29.6 kPa, e2 at p2.
    const CodeMethodRow& first = r.rows[0];
    EXPECT_NEAR(first.alphaBarTop, 0.25, 1e-12);
    EXPECT_NEAR(first.alphaBarBottom, 0.1746, 0.00005);
    EXPECT_NEAR(first.p1, 29.6, 1e-5);
    EXPECT_NEAR(*first.e1, 1.116, 1e-6);
    EXPECT_NEAR(first.es, 1.503, 0.0005);
    EXPECT_NEAR(first.deltaS, first.area / first.es, 1e-9);
    EXPECT_NEAR(r.rows[3].sumS, r.sPrime, 1e-9);
    EXPECT_NEAR(r.check.top, 8.7, 1e-6);
    EXPECT_TRUE(r.check.met);
    EXPECT_NEAR(r.check.ratio, r.check.deltaS / r.sPrime, 1e-12);

    EXPECT_EQ(store(r.sPrime), 166.88254f);
    EXPECT_EQ(store(r.esBar), 1.9790066f);
    ASSERT_TRUE(r.psiSTable && r.pressureRatio && r.psiS && r.s);
    EXPECT_TRUE(r.psiSTable->belowTable); // the end column
    EXPECT_NEAR(*r.pressureRatio, 0.902, 0.0005);
    EXPECT_NEAR(*r.psiS, 1.283, 0.0005);
    EXPECT_FALSE(r.psiSGiven);
    EXPECT_EQ(store(*r.s), 214.05466f);
    EXPECT_NEAR(*r.znSimplified, 2 * (2.5 - 0.4 * std::log(2.0)), 1e-12);
}

// As a published exam solution reasons: ② (Es 7.0 MPa) over a softer ③
// (Es 2.3 MPa, 8.0 to 8.7 m below the base) is calculated on into ④.
TEST(CodeMethod, AnExamLikeProfileIsCarriedIntoTheLayerBelowTheSofterOne) {
    CodeMethodTexts texts = withFak("180");
    texts.es[1] = "7.0";
    texts.es[2] = "2.3";
    const CodeMethodResult r = computeCodeMethod(workedExampleRecords(), texts);
    ASSERT_FALSE(r.refused);
    EXPECT_GE(r.zn, 8.7 + 0.3 - 1e-6);
    EXPECT_EQ(r.rows.back().layer, 4);
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0].kind, CodeMethodNoteKind::CarriedThroughSofterLayer);
    EXPECT_EQ(r.notes[0].layer, 3);
    EXPECT_EQ(r.notes[0].es, wide(2.3f));
}

TEST(CodeMethod, WithoutBearingCapacityOrFactorOnlySPrime) {
    const CodeMethodResult r = computeCodeMethod(workedExampleRecords(), {});
    ASSERT_FALSE(r.refused);
    EXPECT_EQ(store(r.sPrime), 166.88254f);
    EXPECT_FALSE(r.psiS);
    EXPECT_FALSE(r.s);
    EXPECT_FALSE(r.pressureRatio);
}

TEST(CodeMethod, GivenFactorDepthAndModulus) {
    const CalcRecords records = workedExampleRecords();
    CodeMethodTexts texts = withFak("180");
    texts.psiS = "1.1";
    texts.zn = " 5 ";
    texts.es[1] = "12.5"; // layer 2
    const CodeMethodResult r = computeCodeMethod(records, texts);
    ASSERT_FALSE(r.refused);
    EXPECT_EQ(r.znRule, ZnRule::Given);
    EXPECT_DOUBLE_EQ(r.zn, 5.0);
    ASSERT_EQ(r.rows.size(), 2u);
    const CodeMethodRow& second = r.rows[1];
    EXPECT_DOUBLE_EQ(second.bottom, 5.0);
    EXPECT_TRUE(second.esGiven);
    EXPECT_EQ(second.es, wide(12.5f));
    EXPECT_FALSE(second.e1);
    EXPECT_FALSE(second.e2);
    EXPECT_NEAR(r.check.top, 4.7, 1e-9); // computed and shown for a given zn too
    EXPECT_TRUE(r.psiSGiven);
    EXPECT_EQ(r.psiS, wide(1.1f));
    EXPECT_FALSE(r.psiSTable);
    EXPECT_NEAR(*r.s, wide(1.1f) * r.sPrime, 1e-9);

    texts.zn = "30";
    const CodeMethodResult deep = computeCodeMethod(records, texts);
    EXPECT_EQ(deep.znRule, ZnRule::ProfileBottom);
    EXPECT_NEAR(deep.zn, 20.7, 1e-5);
    ASSERT_EQ(deep.notes.size(), 1u);
    EXPECT_EQ(deep.notes[0].kind, CodeMethodNoteKind::GivenZnBelowProfile);
}

// A 2 m square base carrying p0 = 100 kPa on one layer of given Es = 4 MPa,
// zn = 4 m: by hand from Table K.0.1-2, ᾱ = 0.1114 at l/b = 1, z/b = 4, so
// s' = 4 × 100 × 4 × 0.1114 / 4 = 44.56 mm; Ēs = 4 MPa, p0 = fak: ψs = 1.3,
// s = 57.93 mm.
TEST(CodeMethod, AFootingWithGivenModulusWorkedByHand) {
    RecordedRun recorded;
    recorded.box(kLoadBox) = "400";
    recorded.box(kBaseDepthBox) = "1";
    recorded.box(kWaterTableBox) = "-1";
    recorded.box(thicknessBox(1)) = "10";
    recorded.box(unitWeightBox(1)) = "20";
    for (int layer = 2; layer <= kInputLayers; ++layer)
        recorded.box(thicknessBox(layer)) = "0";
    const RunResult run = recorded.compute();
    ASSERT_EQ(run.status, RunStatus::Completed);
    ASSERT_EQ(run.records.netPressure, 100.0f);
    CodeMethodTexts texts = withFak("100");
    texts.zn = "4";
    texts.es[0] = "4";
    const CodeMethodResult r = computeCodeMethod(run.records, texts);
    ASSERT_FALSE(r.refused);
    EXPECT_NEAR(r.sPrime, 44.56, 0.005);
    EXPECT_NEAR(r.esBar, 4.0, 1e-12);
    EXPECT_NEAR(*r.psiS, 1.3, 1e-12);
    EXPECT_NEAR(*r.s, 57.93, 0.01);
}

TEST(CodeMethod, Refusals) {
    const CalcRecords records = workedExampleRecords();
    struct Case {
        const char* name;
        CodeMethodTexts texts;
        CodeMethodRefusal expected;
    };
    CodeMethodTexts zeroFak = withFak("0");
    CodeMethodTexts negativePsi;
    negativePsi.psiS = "-1";
    CodeMethodTexts letters;
    letters.zn = "abc"; // reads as 0
    CodeMethodTexts zeroEs;
    zeroEs.es[2] = "0";
    using Box = CodeMethodBoxProblem;
    const Case cases[] = {
        {"fak",
         zeroFak,
         {CodeMethodRefusalKind::BoxNotPositive, Box{CodeMethodBox::Fak, 0, "0", 0}, 0}},
        {"psiS",
         negativePsi,
         {CodeMethodRefusalKind::BoxNotPositive, Box{CodeMethodBox::PsiS, 0, "-1", -1}, 0}},
        {"zn",
         letters,
         {CodeMethodRefusalKind::BoxNotPositive, Box{CodeMethodBox::Zn, 0, "abc", 0}, 0}},
        {"Es",
         zeroEs,
         {CodeMethodRefusalKind::BoxNotPositive, Box{CodeMethodBox::Es, 3, "0", 0}, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CodeMethodResult r = computeCodeMethod(records, c.texts);
        ASSERT_TRUE(r.refused);
        EXPECT_EQ(r.refused->kind, c.expected.kind);
        EXPECT_EQ(r.refused->box.box, c.expected.box.box);
        EXPECT_EQ(r.refused->box.layer, c.expected.box.layer);
        EXPECT_EQ(r.refused->box.text, c.expected.box.text); // quoted in the reason
        EXPECT_EQ(r.refused->box.value, c.expected.box.value);
        EXPECT_TRUE(r.rows.empty());
        EXPECT_FALSE(r.s);
    }
}

TEST(CodeMethod, ABaseInTheIncompressibleLayerIsRefusedAndOneAboveItStopsZnAtItsTop) {
    const CalcRecords records = workedExampleRecords(); // base 1.2 m deep in layer 1
    CodeMethodTexts texts = withFak("180");
    texts.incompressibleFrom = 1;
    const CodeMethodResult inside = computeCodeMethod(records, texts);
    ASSERT_TRUE(inside.refused);
    EXPECT_EQ(inside.refused->kind, CodeMethodRefusalKind::BaseInIncompressibleLayer);
    EXPECT_EQ(inside.refused->layer, 1);
    texts.incompressibleFrom = 2; // its top 2 m below the base
    const CodeMethodResult above = computeCodeMethod(records, texts);
    ASSERT_FALSE(above.refused);
    EXPECT_DOUBLE_EQ(above.zn, 2.0);
    EXPECT_EQ(above.znRule, ZnRule::IncompressibleLayer);
    ASSERT_EQ(above.rows.size(), 1u);
    EXPECT_EQ(above.notes,
              (std::vector<CodeMethodNote>{{CodeMethodNoteKind::IncompressibleLayer, 2, 0}}));
}

// The code method needs no sublayers: a 1.2 m footing on 48 m of soil, which
// the layer-wise method refuses for its sublayer count, has its figures.
TEST(CodeMethod, ComputedWhenTheLayerWiseRunIsRefusedForItsSublayers) {
    RecordedRun frontEnd;
    frontEnd.box(kBaseLengthBox) = "1.2";
    frontEnd.box(kBaseWidthBox) = "1.2";
    frontEnd.box(thicknessBox(5)) = "35";
    const RunResult run = frontEnd.compute();
    ASSERT_EQ(run.status, RunStatus::Refused);
    ASSERT_TRUE(belowBaseLaidOut(run.records));
    const CodeMethodResult r = computeCodeMethod(run.records, withFak("180"));
    ASSERT_FALSE(r.refused);
    EXPECT_TRUE(r.s);
    // A run refused before its soil was laid out gives the code method nothing.
    frontEnd.box(kBaseWidthBox) = "0";
    EXPECT_FALSE(belowBaseLaidOut(frontEnd.compute().records));
}

TEST(CodeMethod, RefusedWithoutNetPressure) {
    RecordedRun recorded;
    // No load on soil heavier than the footing: p = 24 kPa, σc = 30 kPa.
    recorded.box(kLoadBox) = "0";
    recorded.box(unitWeightBox(1)) = "25";
    const CodeMethodResult r = computeCodeMethod(recorded.compute().records, withFak("180"));
    ASSERT_TRUE(r.refused);
    EXPECT_EQ(r.refused->kind, CodeMethodRefusalKind::NetPressureNotPositive);
    // A base on the ground surface has p0 = p = 160 kPa and is computed.
    RecordedRun surface;
    surface.box(kBaseDepthBox) = "0";
    const CodeMethodResult atSurface = computeCodeMethod(surface.compute().records, withFak("180"));
    ASSERT_FALSE(atSurface.refused);
    EXPECT_EQ(atSurface.netPressure, 160.0);
    EXPECT_GT(*atSurface.s, 0);
}

TEST(CodeMethod, RefusedWhereAnEsNeededCannotBeReadNamingTheShallowestLayer) {
    RecordedRun recorded;
    recorded.box(kLoadBox) = "3000"; // p2 of layer 1 beyond 400 kPa
    const CalcRecords records = recorded.compute().records;
    const CodeMethodResult r = computeCodeMethod(records, withFak("180"));
    ASSERT_TRUE(r.refused);
    EXPECT_EQ(r.refused->kind, CodeMethodRefusalKind::ModulusUnreadable);
    EXPECT_EQ(r.refused->layer, 1);
    // Its Es given, the method goes on.
    CodeMethodTexts texts = withFak("180");
    texts.es[0] = "3";
    EXPECT_FALSE(computeCodeMethod(records, texts).refused);
}

// A base a kilometre wide on 40 km of soil: 40000 candidates at Δz = 1 m
// are scanned; 1000 km of soil would take too long and is refused unless zn
// is given.
TEST(CodeMethod, AProfileTooDeepToScanIsRefusedUnlessZnIsGiven) {
    RecordedRun recorded;
    recorded.box(kBaseLengthBox) = "1000";
    recorded.box(kBaseWidthBox) = "1000";
    recorded.box(kLoadBox) = "100000000";
    recorded.box(thicknessBox(5)) = "40000";
    const CalcRecords records = recorded.compute().records;
    ASSERT_GT(records.netPressure, 0.0f);
    CodeMethodTexts texts;
    texts.es = {"10", "10", "10", "10", "10"}; // far below σc is off the curves
    EXPECT_FALSE(computeCodeMethod(records, texts).refused);

    recorded.box(thicknessBox(5)) = "110000";
    recorded.box(kBaseLengthBox) = "3000";
    recorded.box(kBaseWidthBox) = "3000";
    const CalcRecords deep = recorded.compute().records;
    const CodeMethodResult r = computeCodeMethod(deep, texts);
    ASSERT_TRUE(r.refused);
    EXPECT_EQ(r.refused->kind, CodeMethodRefusalKind::TooDeepToScan);
    texts.zn = "20";
    EXPECT_FALSE(computeCodeMethod(deep, texts).refused);
}

TEST(CodeMethodTexts, BlankBoxesMeanFromTheMethod) {
    CodeMethodTexts texts;
    EXPECT_TRUE(texts.blank());
    texts.es[4] = " \t\xE3\x80\x80";
    EXPECT_TRUE(texts.blank());
    EXPECT_FALSE(readCodeMethodInput(texts).input.es[4]);
    texts.es[4] = "3.2m";
    EXPECT_FALSE(texts.blank());
    EXPECT_EQ(readCodeMethodInput(texts).input.es[4], wide(3.2f));
}

} // namespace
} // namespace settlement::testing
