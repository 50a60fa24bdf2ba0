// SPDX-License-Identifier: GPL-3.0-or-later
// The later rows of Table 5.3.4 (local tilt of masonry, the mean settlement
// of a high-rise building, tall structures), the soil class taken from the
// bearing layer's a1-2 (§4.2.6), which method governs, and plans of up to 200
// footings.
#include "calc/plan/bearing_layer.h"
#include "calc/plan/compute_plan.h"
#include "calc/plan/deformation_limits.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"

#include <gtest/gtest.h>

namespace settlement::testing {
namespace {

using S = StructureKind;
using C = Compressibility;

// Each later row is checked for both soil classes. Height only moves the tall-structure limits.
// Each pair of cases sits at a band edge and just past it, so a height equal to an edge keeps the
// lower band's limit. For example, 20 m gives 0.008 and 20.001 m gives 0.006.
TEST(LaterRows, LimitsOnEachSideOfEachHeight) {
    EXPECT_EQ(deformationLimit(S::MasonryLocalTilt, C::MediumLow, 0), 0.002);
    EXPECT_EQ(deformationLimit(S::MasonryLocalTilt, C::High, 0), 0.003);
    EXPECT_EQ(deformationLimit(S::HighRiseAverage, C::MediumLow, 0), 200);
    EXPECT_EQ(deformationLimit(S::HighRiseAverage, C::High, 0), 200);
    const double tilts[][2] = {{20, 0.008},  {20.001, 0.006}, {50, 0.006},  {50.5, 0.005},
                               {100, 0.005}, {100.1, 0.004},  {150, 0.004}, {151, 0.003},
                               {200, 0.003}, {200.2, 0.002},  {250, 0.002}};
    for (const auto& t : tilts) {
        EXPECT_EQ(deformationLimit(S::TallStructure, C::MediumLow, t[0]), t[1]) << t[0];
        EXPECT_EQ(deformationLimit(S::TallStructure, C::High, t[0]), t[1]) << t[0];
    }
    // The same edge rule holds for the settlement limit: 100 m gives 400 and 100.01 m gives 300,
    // while 200 m gives 300 and 201 m gives 200.
    const double settlements[][2] = {{1, 400},   {100, 400}, {100.01, 300},
                                     {200, 300}, {201, 200}, {250, 200}};
    for (const auto& s : settlements)
        EXPECT_EQ(tallStructureSettlementLimit(s[0]), s[1]) << s[0];
    // Each row maps to what it checks: local tilt is checked per pair, the high-rise row checks
    // the mean settlement, and tall structures check both tilt and each footing's settlement.
    EXPECT_EQ(deformationKind(S::MasonryLocalTilt), DeformationKind::Tilt);
    EXPECT_EQ(deformationKind(S::HighRiseAverage), DeformationKind::Average);
    EXPECT_EQ(deformationKind(S::TallStructure), DeformationKind::TiltAndSettlement);
}

// Builds the check options the way a plan would. The footing settlement limit is set only for tall
// structures, so the default height of 0 matters only there.
PlanCheck optionsOf(S structure, C soil, double height = 0) {
    PlanCheck options;
    options.structure = structure;
    options.compressibility = soil;
    options.kind = deformationKind(structure);
    options.limit = deformationLimit(structure, soil, height);
    if (structure == S::TallStructure)
        options.footingLimit = tallStructureSettlementLimit(height);
    return options;
}

// 局部倾斜: the tilt itself against 0.002, whatever L; a note outside 6–10 m.
TEST(LaterRows, LocalTiltOfMasonry) {
    const PlanCheck options = optionsOf(S::MasonryLocalTilt, C::MediumLow);
    // 5.999, 6, 10 and 10.001 m from footing 1; the tilts 12/6000 = 0.002 exactly
    // allowed, and one beyond.
    const std::vector<CheckedFooting> footings{
        {0, 0, 50.0}, {5.999, 0, 50.0}, {6, 0, 38.0}, {10, 0, 29.0}, {10.001, 0, 70.0}};
    // The four pairs run over 5.999, 6, 10 and 10.001 m. Pair 3 has 50 − 29 = 21 mm over 10000 mm,
    // which is 0.0021 and fails. Pair 4 has 70 − 50 = 20 mm over 10001 mm, just under 0.002, and
    // passes.
    const MethodCheck check = checkSettlements(options, footings, {{1, 2}, {1, 3}, {1, 4}, {5, 1}});
    // "outside" marks a distance outside the 6–10 m span. Both ends, 6 and 10, count as inside.
    const struct {
        bool outside;
        bool ok;
    } expected[] = {{true, true}, {false, true}, {false, false}, {true, true}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(check.pairs[k].allowed, 0.002) << k;
        EXPECT_EQ(check.pairs[k].outsideLocalTiltSpan, expected[k].outside) << k;
        EXPECT_EQ(check.pairs[k].ok, expected[k].ok) << k;
    }
    EXPECT_GT(*check.pairs[3].tilt, 0); // signed: footing 5 settles more, listed first
    // Local tilt checks only pairs, so there are no footing rows and no mean. The verdict is false
    // because pair 3 fails.
    EXPECT_TRUE(check.footings.empty());
    EXPECT_FALSE(check.average);
    EXPECT_EQ(check.verdict, false);
}

TEST(LaterRows, MeanSettlementOfAHighRise) {
    const PlanCheck options = optionsOf(S::HighRiseAverage, C::High);
    const std::vector<CheckedFooting> within{{0, 0, 250.0}, {6, 0, 150.0}, {12, 0, 200.0}};
    const MethodCheck check = checkSettlements(options, within, {{1, 2}});
    ASSERT_TRUE(check.average);
    // (250 + 150 + 200) / 3 = 200, which equals the allowed 200, so the limit is inclusive.
    EXPECT_EQ(check.average->mean, 200.0);
    EXPECT_EQ(check.average->allowed, 200.0);
    EXPECT_EQ(check.average->ok, true);
    EXPECT_EQ(check.verdict, true);
    // When the mean governs, a pair keeps its difference (250 − 150 = 100) but gets neither a
    // limit nor a verdict.
    EXPECT_FALSE(check.pairs[0].allowed || check.pairs[0].ok);
    EXPECT_EQ(check.pairs[0].difference, 100.0);
    EXPECT_TRUE(check.footings.empty());
    // Here the mean is (250 + 150.5) / 2 = 200.25, which exceeds 200.
    const std::vector<CheckedFooting> over{{0, 0, 250.0}, {6, 0, 150.5}};
    EXPECT_EQ(checkSettlements(options, over, {}).verdict, false);
    // One unknown settlement leaves the mean, its verdict and the largest settlement unknown. The
    // overall verdict is nullopt rather than false.
    const std::vector<CheckedFooting> missing{{0, 0, 1.0}, {6, 0, std::nullopt}};
    const MethodCheck unknown = checkSettlements(options, missing, {});
    EXPECT_FALSE(unknown.average->mean || unknown.average->ok);
    EXPECT_EQ(unknown.verdict, std::nullopt);
    EXPECT_FALSE(unknown.largest);
}

TEST(LaterRows, TallStructureTiltAndSettlement) {
    // A height of 120 m falls in the 100–150 band for tilt (0.004) and in the 100–200 band for
    // settlement (300 mm).
    const PlanCheck options = optionsOf(S::TallStructure, C::MediumLow, 120);
    EXPECT_EQ(options.limit, 0.004);
    EXPECT_EQ(options.footingLimit, 300.0);
    // The first pair has 300 − 284 = 16 mm over 4 m. Footing 1 sits exactly at 300 mm and passes.
    // Footing 3 at 301 mm fails, which makes the verdict false.
    const std::vector<CheckedFooting> footings{{0, 0, 300.0}, {4, 0, 284.0}, {20, 0, 301.0}};
    const MethodCheck check = checkSettlements(options, footings, {{1, 2}});
    EXPECT_EQ(check.pairs[0].allowed, 0.004);
    EXPECT_EQ(check.pairs[0].ok, true); // 16/4000 = 0.004 exactly
    EXPECT_FALSE(check.pairs[0].outsideLocalTiltSpan);
    ASSERT_EQ(check.footings.size(), 3u);
    EXPECT_EQ(check.footings[0].allowed, 300.0);
    EXPECT_EQ(check.footings[0].ok, true);
    EXPECT_EQ(check.footings[2].ok, false);
    EXPECT_EQ(check.verdict, false);
    ASSERT_TRUE(check.largest);
    // Footings are numbered from 1, so the third footing reports as 3.
    EXPECT_EQ(check.largest->footing, 3);
    EXPECT_EQ(check.largest->settlement, 301.0);
}

TEST(LaterRows, LargestSettlementTiesGoToTheFirstFooting) {
    // Footings 2 and 3 tie at 31.5 mm. The first of them is reported. Default options are enough,
    // since only the largest settlement is asserted.
    const std::vector<CheckedFooting> footings{{0, 0, 10.0}, {6, 0, 31.5}, {12, 0, 31.5}};
    const MethodCheck check = checkSettlements(PlanCheck{}, footings, {});
    ASSERT_TRUE(check.largest);
    EXPECT_EQ(check.largest->footing, 2);
    // With every settlement known, the code method governs. One unknown settlement hands the
    // choice to the layer-wise method.
    EXPECT_EQ(governingMethod(footings), GoverningMethod::CodeMethod);
    EXPECT_EQ(governingMethod({{0, 0, 1.0}, {6, 0, std::nullopt}}), GoverningMethod::LayerWise);
}

// ---- plans ------------------------------------------------------------------

PlanFootingTexts footing(std::string x, std::string load = "800") {
    // A 2 m × 2 m footing on the line y = 0, with its position and load given as box texts.
    PlanFootingTexts f;
    f.x = std::move(x);
    f.y = "0";
    f.l = "2";
    f.b = "2";
    f.load = std::move(load);
    return f;
}

// Starts from the startup box texts and replaces only the base depth.
BoxTexts withBaseDepth(const char* depth) {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kBaseDepthBox)] = depth;
    return boxes;
}

// The worked example's layer 1 has a1-2 = (0.995 − 0.905)/0.1 = 0.9 MPa⁻¹ (high
// compressibility), its layer 2 (0.952 − 0.936)/0.1 = 0.16 (medium).
TEST(DerivedClass, FromTheBearingLayer) {
    // Each void ratio is rounded to a 32-bit float before widening, because a12 is compared
    // exactly below.
    const double a12First = (double(0.995f) - double(0.905f)) / 0.1;
    const double a12Second = (double(0.952f) - double(0.936f)) / 0.1;
    using Source = CompressibilitySource;
    // A class is derived when it is missing, "auto" or blank. A given class is kept even when it
    // differs, yet the bearing layer and a12 are still reported. With neither a structure nor a
    // class, the class is still High but has no source. A base at 3.2 m, layer 1's bottom, bears
    // on layer 2.
    const struct {
        const char* what;
        const char* depth;
        std::optional<std::string> structure;
        std::optional<std::string> compressibility;
        std::optional<C> soil;
        std::optional<Source> source;
        int layer;
        double a12;
    } cases[] = {
        {"missing under a structure", "1.2", "frame", std::nullopt, C::High, Source::Derived, 1,
         a12First},
        {"auto", "1.2", "frame", "auto", C::High, Source::Derived, 1, a12First},
        {"blank", "1.2", "frame", " ", C::High, Source::Derived, 1, a12First},
        {"given, differing", "1.2", "frame", "medium-low", C::MediumLow, Source::Given, 1,
         a12First},
        {"neither", "1.2", std::nullopt, std::nullopt, C::High, std::nullopt, 1, a12First},
        {"auto without a structure", "1.2", std::nullopt, "auto", C::High, Source::Derived, 1,
         a12First},
        {"base on layer 1's bottom", "3.2", "frame", std::nullopt, C::MediumLow, Source::Derived, 2,
         a12Second},
        {"base at the surface", "0", "frame", std::nullopt, C::High, Source::Derived, 1, a12First},
    };
    for (const auto& c : cases) {
        PlanTexts plan;
        plan.footings = {footing("0"), footing("6")};
        plan.structure = c.structure;
        plan.compressibility = c.compressibility;
        const PlanResult result = computePlan(withBaseDepth(c.depth), {}, plan);
        ASSERT_FALSE(result.refused) << c.what;
        EXPECT_EQ(result.check.compressibility, c.soil) << c.what;
        EXPECT_EQ(result.check.compressibilitySource, c.source) << c.what;
        EXPECT_EQ(result.check.bearingLayer, c.layer) << c.what;
        EXPECT_EQ(result.check.a12, c.a12) << c.what;
    }
    // An a1-2 of 0.5 or more is high compressibility. So 0.9 is high and 0.16 is medium-low.
    EXPECT_EQ(compressibilityOf(0.5), C::High);
    EXPECT_EQ(compressibilityOf(0.49999), C::MediumLow);
}

TEST(DerivedClass, NoSoilBelowTheBase) {
    PlanTexts plan;
    plan.footings = {footing("0")};
    // A 30 m base lies below every layer, so no bearing layer exists.
    const BoxTexts deep = withBaseDepth("30");
    PlanResult result = computePlan(deep, {}, plan);
    ASSERT_FALSE(result.refused);
    // Without a structure, the missing soil is not refused; the class, layer and a12 simply stay
    // empty.
    EXPECT_FALSE(result.check.compressibility || result.check.bearingLayer || result.check.a12);
    plan.structure = "frame";
    result = computePlan(deep, {}, plan);
    // Once a structure is named, the class it needs cannot be derived, so the plan is refused as a
    // missing compressibility.
    ASSERT_TRUE(result.refused);
    EXPECT_EQ(result.refused->kind, PlanRefusalKind::Compressibility);
    EXPECT_TRUE(result.refused->missing);
    plan.compressibility = "high"; // a class given needs no soil
    EXPECT_FALSE(computePlan(deep, {}, plan).refused);
}

// The order of the refusals of the check options.
TEST(LaterRows, Refusals) {
    // The refusals come in this order: structure name, then class, then height, then bay. A case
    // that is bad in two places shows which check comes first. For example, "tower" with "soft" is
    // refused for the structure. The height 250 m is allowed, but 250.01 m is not.
    const struct {
        const char* what;
        std::optional<std::string> structure;
        std::optional<std::string> compressibility;
        std::string height;
        std::string bay;
        std::optional<PlanRefusalKind> kind;
        bool missing;
    } cases[] = {
        {"tall without height", "tall-structure", "high", "", "0", PlanRefusalKind::Height, true},
        {"tall above 250 m", "tall-structure", "high", "250.01", "0", PlanRefusalKind::Height,
         false},
        {"tall at 250 m", "tall-structure", "high", "250", "", std::nullopt, false},
        {"height 0 before the tall one's", "tall-structure", "high", "0", "",
         PlanRefusalKind::Height, false},
        {"class before height", "tall-structure", "soft", "", "", PlanRefusalKind::Compressibility,
         false},
        {"structure first", "tower", "soft", "", "", PlanRefusalKind::Structure, false},
        {"bay after height", "masonry-local-tilt", "", "", "0", PlanRefusalKind::Bay, false},
    };
    for (const auto& c : cases) {
        PlanTexts plan;
        plan.footings = {footing("0"), footing("6")};
        plan.structure = c.structure;
        plan.compressibility = c.compressibility;
        plan.height = c.height;
        plan.bay = c.bay;
        const PlanResult result = computePlan(startupTexts(), {}, plan);
        EXPECT_EQ(result.refused.has_value(), c.kind.has_value()) << c.what;
        // A mismatch in presence is already reported by the check above, so the kind and flag are
        // compared only when both refusals exist.
        if (!result.refused || !c.kind)
            continue;
        EXPECT_EQ(result.refused->kind, *c.kind) << c.what;
        EXPECT_EQ(result.refused->missing, c.missing) << c.what;
    }
}

// 200 footings in a row, touching; 201 are refused before any is computed.
TEST(LaterRows, TwoHundredFootings) {
    PlanTexts plan;
    // Footings sit at x = 0, 2, 4, … m. Each is 2 m wide, so neighbours touch. Loads alternate
    // between 800 and 600.
    for (int k = 0; k < 201; ++k)
        plan.footings.push_back(footing(std::to_string(2 * k), k % 2 == 0 ? "800" : "600"));
    PlanResult result = computePlan(startupTexts(), {}, plan);
    ASSERT_TRUE(result.refused);
    EXPECT_EQ(result.refused->kind, PlanRefusalKind::Count);
    // The count refusal reports how many footings were given.
    EXPECT_EQ(result.refused->count, 201);
    // Dropping to 200 footings and giving a bay lets the plan compute.
    plan.footings.pop_back();
    plan.bay = "2";
    result = computePlan(startupTexts(), {}, plan);
    ASSERT_FALSE(result.refused);
    EXPECT_EQ(result.footings.size(), 200u);
    // There is one pair fewer than the footings.
    EXPECT_EQ(result.pairs.size(), 199u);
    EXPECT_EQ(result.check.governing, GoverningMethod::LayerWise); // no fak nor ψs
    ASSERT_TRUE(result.check.layerWise.largest);
    // Only the governing layer-wise check reports a largest settlement; the code method's stays
    // empty.
    EXPECT_FALSE(result.check.codeMethod.largest);
}

} // namespace
} // namespace settlement::testing
