// SPDX-License-Identifier: GPL-3.0-or-later
// Settlement over time: the average degree against its known values, the
// worked example and a published textbook problem to the printed digits, the
// refusals in their order and the notes.
#include "calc/code_method/compute_code_method.h"
#include "calc/consolidation/compute_consolidation.h"
#include "calc/consolidation/degree_of_consolidation.h"
#include "tests/support/recorded_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace settlement::testing {
namespace {

// Whether value, rounded to the decimals of printed, is printed.
::testing::AssertionResult printedAs(double value, const std::string& printed) {
    // The number of decimals is counted after the point of printed, and both numbers are rounded
    // to that many. With "162.4", scale is 10, and 162.43 and 162.4 both give 1624. With "0" there
    // is no point, so the comparison is to whole units.
    const std::size_t point = printed.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    if (std::llround(value * scale) == std::llround(std::stod(printed) * scale))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " is not " << printed;
}

// The worked example with fak 180: layer 1 cv 2.5 drained at its top,
// layer 2 k 0.02 drained at both faces; times 0.25, 1, 5 a; degrees 0.5, 0.9.
ConsolidationTexts workedTexts() {
    // Each layer text holds cv, k, drainage, then u0 at the top and at the bottom. Layers 3 to 5
    // are left out here, so they settle at once.
    ConsolidationTexts texts;
    texts.layers = {{"2.5", "", "top", "", ""}, {"", "0.02", "both", "", ""}};
    texts.times = {"0.25", "1", "5"};
    texts.degrees = {"0.5", "0.9"};
    return texts;
}

// Holds the run, the code-method result and the consolidation result together. The consolidation
// needs the other two.
struct Timed {
    RunResult run;
    CodeMethodResult codeMethod;
    ConsolidationResult result;
};

// The order matters: the code method reads the run's records, and the consolidation reads those
// records, whether the run completed, and the code-method result. The default fak of 180 is the
// worked example's.
Timed timed(RecordedRun& recorded, const ConsolidationTexts& texts, const char* fak = "180",
            const char* psiS = "") {
    Timed t;
    t.run = recorded.compute();
    CodeMethodTexts code;
    code.fak = fak;
    code.psiS = psiS;
    t.codeMethod = computeCodeMethod(t.run.records, code);
    t.result = computeConsolidation(texts, t.run.records, t.run.status == RunStatus::Completed,
                                    t.codeMethod);
    return t;
}

// ---- U(Tv) ---------------------------------------------------------------

TEST(AverageDegree, UniformLayerReachesHalfAndNinetyPercentAtTheKnownTimeFactors) {
    // A default PorePressureShape is the uniform one. 0.196731 and 0.848085 are the time factors
    // at which a uniform layer reaches 50 % and 90 %.
    const PorePressureShape uniform;
    EXPECT_NEAR(averageDegree(0.196731, uniform), 0.5, 1e-6);
    EXPECT_NEAR(averageDegree(0.848085, uniform), 0.9, 1e-6);
}

TEST(AverageDegree, IsZeroAtTheStartRisesStrictlyAndTendsToOne) {
    // For each shape the test checks three things. U is exactly 0 at Tv 0, it rises strictly over
    // Tv from 1e-6 to 5 in steps of ×1.5, and it is within 1e-12 of 1 at Tv 20.
    const PorePressureShape shapes[] = {{0.5, 0.5}, {1, 0}, {0, 1}, {0.75, 0.25}};
    for (const PorePressureShape& w : shapes) {
        SCOPED_TRACE(w.drained);
        EXPECT_EQ(averageDegree(0, w), 0);
        double last = 0;
        for (double tv = 1e-6; tv < 5; tv *= 1.5) {
            const double u = averageDegree(tv, w);
            EXPECT_GT(u, last) << tv;
            last = u;
        }
        EXPECT_NEAR(averageDegree(20, w), 1, 1e-12);
    }
}

TEST(AverageDegree, ShortTimeFormMeetsTheSeriesAtItsSwitch) {
    const PorePressureShape shapes[] = {{0.5, 0.5}, {1, 0}, {0, 1}, {0.3, 0.7}};
    for (const PorePressureShape& w : shapes) {
        // The short-time form applies below Tv 0.001. The double just below the switch must agree
        // with the value at it to 1e-12, so there is no step in U.
        const double below = averageDegree(std::nextafter(0.001, 0.0), w);
        EXPECT_NEAR(below, averageDegree(0.001, w), 1e-12) << w.drained;
    }
}

TEST(AverageDegree, TriangleWithItsPeakAtTheUndrainedFaceStartsAsTwiceTv) {
    // With no weight at the drained face, U starts as 2Tv. At Tv 0.0004 that gives 0.0008.
    EXPECT_DOUBLE_EQ(averageDegree(0.0004, {0, 1}), 2 * 0.0004);
}

// ---- the worked example ----------------------------------------------------

struct MethodFigures {
    // The expected figures of one method, kept as strings so that each is compared at its own
    // printed decimals. The groups are: totals; layer 1 at 1 a; layer 2; the total at 0.25, 1 and
    // 5 a; and the times to 50 %, 90 % and 99 %.
    const char* name;
    const char *sFinal, *sConsolidating, *sImmediate;
    const char *sigmaBottom1, *alpha1, *sFinal1, *u1, *s1;
    const char *mv2, *cv2, *tv2, *u2;
    const char *at025, *at1, *at5;
    const char *tHalf, *tNinety, *t99;
};

// The rows follow the order of methods[] in the test below: layer-wise first, then the code
// method. In each row the final settlement is the consolidating part plus the immediate part, for
// example 162.293652 + 11.630174 ≈ 173.923825.
const MethodFigures kWorkedFigures[] = {
    {"layer-wise", "173.923825", "162.293652", "11.630174", "54.611553", "2.9737296", "149.414672",
     "0.850132", "127.0221", "0.127253", "15.716721", "1.746302", "0.989098", "98.4653", "151.3909",
     "173.8769", "0.174422", "1.166422", "2.657027"},
    {"code method", "214.054658", "209.216412", "4.838246", "54.583869", "2.9752379", "193.639624",
     "0.850141", "164.6209", "0.122418", "16.337514", "1.815279", "0.990804", "116.7535",
     "184.8927", "213.9939", "0.198205", "1.199102", "2.690467"},
};

TEST(Consolidation, WorkedExampleGivesThePrintedFigures) {
    RecordedRun recorded;
    const Timed t = timed(recorded, workedTexts());
    ASSERT_FALSE(t.result.refused);
    // The two method results are dereferenced without a check. An unrefused overall result is
    // expected to carry both.
    const MethodConsolidation* methods[] = {&*t.result.layerWise, &*t.result.codeMethod};
    for (int n = 0; n < 2; ++n) {
        const MethodFigures& f = kWorkedFigures[n];
        const MethodConsolidation& m = *methods[n];
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(m.refused);
        EXPECT_TRUE(printedAs(m.sFinal, f.sFinal));
        EXPECT_TRUE(printedAs(m.sConsolidating, f.sConsolidating));
        EXPECT_TRUE(printedAs(m.sImmediate, f.sImmediate));
        const ConsolidationLayer& one = m.layers.at(0);
        const LayerConsolidation& c1 = *one.consolidation;
        // Layer 1 is drained at its top, so its drainage path is its full 2.0 m. At 1 a, Tv = 2.5
        // × 1 / 2.0² = 0.625.
        EXPECT_TRUE(printedAs(one.top, "0") && printedAs(one.bottom, "2.0"));
        EXPECT_TRUE(printedAs(c1.sigmaTop, "162.4"));
        EXPECT_TRUE(printedAs(c1.sigmaBottom, f.sigmaBottom1));
        EXPECT_TRUE(printedAs(*c1.alpha, f.alpha1));
        EXPECT_TRUE(printedAs(one.sFinal, f.sFinal1));
        EXPECT_TRUE(printedAs(*one.atTimes.at(1).timeFactor, "0.625"));
        EXPECT_TRUE(printedAs(one.atTimes.at(1).degree, f.u1));
        EXPECT_TRUE(printedAs(one.atTimes.at(1).settlement, f.s1));
        const ConsolidationLayer& two = m.layers.at(1);
        const LayerConsolidation& c2 = *two.consolidation;
        EXPECT_TRUE(printedAs(two.top, "2.0") && printedAs(two.bottom, "8.0"));
        // Layer 2 runs from 2.0 to 8.0 m and is drained at both faces, so its path is half of 6.0
        // m.
        EXPECT_TRUE(printedAs(c2.drainagePath, "3.0"));
        EXPECT_TRUE(printedAs(c2.mv, f.mv2));
        EXPECT_TRUE(printedAs(c2.cv, f.cv2));
        // Layer 2 gives only k, so its cv must be derived from the permeability.
        EXPECT_EQ(c2.cvFrom, CvFrom::Permeability);
        EXPECT_TRUE(printedAs(*two.atTimes.at(1).timeFactor, f.tv2));
        EXPECT_TRUE(printedAs(two.atTimes.at(1).degree, f.u2));
        EXPECT_TRUE(printedAs(m.atTimes.at(0).settlement, f.at025));
        EXPECT_TRUE(printedAs(m.atTimes.at(1).settlement, f.at1));
        EXPECT_TRUE(printedAs(m.atTimes.at(2).settlement, f.at5));
        EXPECT_TRUE(printedAs(m.degreeTimes.at(0).t, f.tHalf));
        EXPECT_TRUE(printedAs(m.degreeTimes.at(1).t, f.tNinety));
        EXPECT_TRUE(printedAs(m.t99, f.t99));
        // The curve holds 51 points, and its last point falls at t99.
        EXPECT_EQ(m.curve.size(), 51U);
        EXPECT_EQ(m.curve.back().t, m.t99);
    }
}

TEST(Consolidation, WorkedExampleNotesTheImmediateLayersOfEachMethod) {
    RecordedRun recorded;
    const Timed t = timed(recorded, workedTexts());
    using N = ConsolidationNote;
    const auto immediate = ConsolidationNoteKind::Immediate;
    // Only layers 1 and 2 have consolidation texts, so the rest are noted as immediate. The code
    // method notes layers 3 and 4 only, since layer 5 lies below zn and is outside it.
    EXPECT_EQ(t.result.layerWise->notes,
              (std::vector<N>{{immediate, 3}, {immediate, 4}, {immediate, 5}}));
    EXPECT_EQ(t.result.codeMethod->notes, (std::vector<N>{{immediate, 3}, {immediate, 4}}));
}

TEST(Consolidation, DegreeTimesPutTheSettlementAtTheirShare) {
    RecordedRun recorded;
    const Timed t = timed(recorded, workedTexts());
    for (const MethodConsolidation* m : {&*t.result.layerWise, &*t.result.codeMethod}) {
        for (const DegreeTime& d : m->degreeTimes) {
            // s(t) at the time found, through the layers' own degrees.
            double s = 0;
            // U is recomputed independently for each layer. Tv = cv·t/H². A layer drained at both
            // faces takes the uniform shape; otherwise the drained-face weight is α/(1+α) and the
            // other is 1/(1+α). Layers without consolidation count fully, as immediate.
            for (const ConsolidationLayer& layer : m->layers) {
                const double u =
                    layer.consolidation
                        ? averageDegree(
                              layer.consolidation->cv * d.t /
                                  std::pow(layer.consolidation->drainagePath, 2),
                              layer.consolidation->drainage == Drainage::Both
                                  ? PorePressureShape{}
                                  : PorePressureShape{*layer.consolidation->alpha /
                                                          (1 + *layer.consolidation->alpha),
                                                      1 / (1 + *layer.consolidation->alpha)})
                        : 1;
                s += u * layer.sFinal;
            }
            // The layers' share of the final settlement at the time found must equal the requested
            // degree to 1e-9.
            EXPECT_NEAR(s / m->sFinal, d.degree, 1e-9);
        }
    }
}

// ---- a published textbook problem ------------------------------------------

// 10 m of clay, e = 1.0, a = 0.3 MPa⁻¹, k = 18 mm/a, p0 = 120 kPa over a
// large area.
RecordedRun textbookClay() {
    // 4.8E8 on a 2000 × 2000 base gives 120 kPa. A unit weight of 0 adds no stress of the layer's
    // own. The six void ratios are at 0, 50, 100, 200, 300 and 400 kPa, and between 100 and 200
    // kPa they fall by 0.03, so a = 0.3 MPa⁻¹.
    RecordedRun recorded;
    recorded.clearAll();
    recorded.box(kLoadBox) = "4.8E8";
    recorded.box(kBaseDepthBox) = "0.0000001"; // at the surface, within a 32-bit step of p0
    recorded.box(kBaseLengthBox) = "2000";
    recorded.box(kBaseWidthBox) = "2000";
    recorded.box(kWaterTableBox) = "-1";
    recorded.box(thicknessBox(1)) = "10";
    recorded.box(unitWeightBox(1)) = "0";
    const char* ratios[] = {"1.0", "0.985", "0.97", "0.94", "0.91", "0.88"};
    const double pressures[] = {0, 50, 100, 200, 300, 400};
    for (int i = 0; i < 6; ++i)
        recorded.box(voidRatioBox(1, pressures[i])) = ratios[i];
    return recorded;
}

TEST(Consolidation, TextbookClayGivesThePublishedFiguresAsTheProgramComputesThem) {
    struct Case {
        const char* drainage;
        const char *layerWiseU, *tSevenNinths;
    };
    const Case cases[] = {{"top", "0.390833", "4.3708"}, {"both", "0.752009", "1.0926"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drainage);
        RecordedRun recorded = textbookClay();
        ConsolidationTexts texts;
        texts.layers = {{"", "0.018", c.drainage, "", ""}};
        texts.times = {"1"};
        texts.degrees = {"0.77777778"};
        // fak is blank and ψs is given as 1, so the code method takes its s from that ψs.
        const Timed t = timed(recorded, texts, "", "1");
        ASSERT_FALSE(t.result.refused);
        const MethodConsolidation& lw = *t.result.layerWise;
        ASSERT_FALSE(lw.refused);
        EXPECT_TRUE(printedAs(lw.sFinal, "180.045"));
        const LayerConsolidation& c1 = *lw.layers.at(0).consolidation;
        EXPECT_TRUE(printedAs(c1.sigmaBottom, "120.06"));
        EXPECT_TRUE(printedAs(c1.cv, "12.000015"));
        EXPECT_TRUE(printedAs(lw.atTimes.at(0).degree, c.layerWiseU));
        EXPECT_TRUE(printedAs(lw.degreeTimes.at(0).t, c.tSevenNinths));
        // α is read only for a layer drained at the top. A layer drained at both faces takes the
        // uniform shape instead.
        if (c1.drainage == Drainage::Top) {
            EXPECT_TRUE(printedAs(*c1.alpha, "0.99949"));
        }
        const MethodConsolidation& code = *t.result.codeMethod;
        ASSERT_FALSE(code.refused);
        EXPECT_TRUE(printedAs(code.sFinal, "179.99985"));
        EXPECT_TRUE(printedAs(code.layers.at(0).consolidation->cv, "12.000007"));
        if (c1.drainage == Drainage::Top) {
            EXPECT_TRUE(printedAs(code.atTimes.at(0).degree, "0.390872"));
        }
    }
}

// ---- refusals -----------------------------------------------------------------

TEST(Consolidation, RefusesTheWholeCalculationInTheCheckedOrder) {
    using K = ConsolidationRefusalKind;
    struct Case {
        const char* what;
        ConsolidationTexts texts;
        ConsolidationRefusal refusal;
    };
    // Fifty-one times and twenty-one degrees are each one over the number accepted.
    const std::vector<std::string> fiftyOne(51, "1");
    const std::vector<std::string> twentyOne(21, "0.5");
    // A time is checked before a degree, cv before drainage, and the earliest layer before a later
    // one. Degrees must lie below 1, so 90 and 1 are refused. A lone u0, or two zeros, is refused.
    // Layers are counted from 1, and 0 marks a list. A layer whose drainage is "none" and which
    // has no cv or k is not timed and its lone u0 is not refused; with no layer left timed, the
    // refusal is NoLayer.
    const Case cases[] = {
        {"a negative time before a bad degree",
         {{{"2.5", "", "top", "", ""}}, {"-1"}, {"90"}},
         {K::Time, 0}},
        {"51 times", {{{"2.5", "", "top", "", ""}}, fiftyOne, {}}, {K::Time, 0}},
        {"a percentage", {{{"2.5", "", "top", "", ""}}, {"1"}, {"90"}}, {K::Degree, 0}},
        {"21 degrees", {{{"2.5", "", "top", "", ""}}, {}, twentyOne}, {K::Degree, 0}},
        {"degree 1", {{{"2.5", "", "top", "", ""}}, {}, {"1"}}, {K::Degree, 0}},
        {"cv and k", {{{}, {"1", "1", "top", "", ""}}, {}, {}}, {K::CvAndK, 2}},
        {"cv 0 before bad drainage", {{{"0", "", "sideways", "", ""}}, {}, {}}, {K::Cv, 1}},
        {"k negative", {{{"", "-1", "top", "", ""}}, {}, {}}, {K::K, 1}},
        {"no drainage", {{{"1", "", " none ", "", ""}}, {}, {}}, {K::NoDrainage, 1}},
        {"no drainage given", {{{"1", "", "", "", ""}}, {}, {}}, {K::Drainage, 1}},
        {"one u0", {{{"1", "", "both", "5", ""}}, {}, {}}, {K::U0, 1}},
        {"u0 both 0", {{{"1", "", "both", "0", "0"}}, {}, {}}, {K::U0, 1}},
        {"the first layer in order",
         {{{}, {}, {"1", "", "x", "", ""}, {"0", "", "top", "", ""}}, {}, {}},
         {K::Drainage, 3}},
        {"no layer", {{{"", "", "none", "9", ""}}, {"1"}, {"0.5"}}, {K::NoLayer, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedRun recorded;
        const Timed t = timed(recorded, c.texts);
        // A whole refusal leaves neither method result.
        ASSERT_TRUE(t.result.refused);
        EXPECT_EQ(*t.result.refused, c.refusal);
        EXPECT_FALSE(t.result.layerWise);
        EXPECT_FALSE(t.result.codeMethod);
    }
}

TEST(Consolidation, RefusesOneMethodAndStillTimesTheOther) {
    using K = ConsolidationRefusalKind;
    RecordedRun recorded;
    // Without fak or ψs the code method has no s.
    const Timed noS = timed(recorded, workedTexts(), "");
    EXPECT_EQ(noS.result.codeMethod->refused, (ConsolidationRefusal{K::Method, 0}));
    EXPECT_TRUE(noS.result.codeMethod->notes.empty());
    EXPECT_FALSE(noS.result.layerWise->refused);

    // Layer 5 lies below zn: outside the code method, inside the layer-wise one.
    ConsolidationTexts deep;
    // Only layer 5 is timed, and it lies below zn in the worked example.
    deep.layers = {{}, {}, {}, {}, {"1", "", "both", "", ""}};
    const Timed below = timed(recorded, deep);
    EXPECT_EQ(below.result.codeMethod->refused, (ConsolidationRefusal{K::Outside, 0}));
    EXPECT_EQ(below.result.codeMethod->notes,
              (std::vector<ConsolidationNote>{{ConsolidationNoteKind::Outside, 5}}));
    EXPECT_FALSE(below.result.layerWise->refused);

    // A fill consolidating under its own weight: u0 0 at the top, drained there.
    ConsolidationTexts fill = workedTexts();
    // u0 is 0 at the drained top and 10 at the bottom, which gives α = 0. Through the shape
    // formula that makes the weights 0 and 1, and the layer's stresses are unchanged.
    fill.layers[0] = {"2.5", "", "top", "0", "10"};
    const Timed own = timed(recorded, fill);
    const LayerConsolidation& c = *own.result.layerWise->layers.at(0).consolidation;
    EXPECT_TRUE(c.u0Given);
    EXPECT_EQ(*c.alpha, 0);
    EXPECT_TRUE(printedAs(c.sigmaTop, "162.4"));
}

TEST(Consolidation, RefusesTheLayerWiseMethodForItsLayersAndItsTotal) {
    using K = ConsolidationRefusalKind;
    // layerTwoTimed chooses whether layer 2 keeps its consolidation texts. The refusal is the one
    // expected of the layer-wise method.
    const struct {
        const char* what;
        std::vector<std::pair<int, const char*>> boxes;
        bool layerTwoTimed;
        ConsolidationRefusal refusal;
    } cases[] = {
        {"p0 below 0: no initial excess pore pressure",
         {{kLoadBox, "0"}, {unitWeightBox(1), "25"}},
         true,
         {K::Stress, 1}},
        {"a void ratio rising with pressure",
         {{voidRatioBox(1, 0), "0.8"},
          {voidRatioBox(1, 50), "0.9"},
          {voidRatioBox(1, 100), "1.0"},
          {voidRatioBox(1, 200), "1.1"},
          {voidRatioBox(1, 300), "1.2"},
          {voidRatioBox(1, 400), "1.3"}},
         true,
         {K::Settlement, 1}},
        {"an immediate layer swelling more than the rest settles",
         {{voidRatioBox(2, 0), "0.3"},
          {voidRatioBox(2, 50), "0.6"},
          {voidRatioBox(2, 100), "0.9"},
          {voidRatioBox(2, 200), "1.5"},
          {voidRatioBox(2, 300), "2.5"},
          {voidRatioBox(2, 400), "3.5"}},
         false,
         {K::Settlement, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedRun recorded;
        for (const auto& [box, text] : c.boxes)
            recorded.box(box) = text;
        ConsolidationTexts texts = workedTexts();
        // Clearing layer 2's texts makes it immediate, so its swelling enters the total without a
        // refusal of its own.
        if (!c.layerTwoTimed)
            texts.layers[1] = {};
        const Timed t = timed(recorded, texts);
        ASSERT_FALSE(t.result.refused);
        EXPECT_EQ(t.result.layerWise->refused, c.refusal);
        // A refused layer-wise result carries either no layers or no times.
        EXPECT_TRUE(t.result.layerWise->layers.empty() || t.result.layerWise->atTimes.empty());
    }
}

TEST(Consolidation, LayerWiseRunRefusedForItsSublayersTimesTheCodeMethodAlone) {
    RecordedRun recorded;
    // A load of 20 on a 0.5 m square base makes the run refuse. Consolidation is then passed a run
    // that did not complete, so the layer-wise method is refused, while the code method still
    // times with ψs 1.
    recorded.box(kLoadBox) = "20";
    recorded.box(kBaseLengthBox) = "0.5";
    recorded.box(kBaseWidthBox) = "0.5";
    const Timed t = timed(recorded, workedTexts(), "", "1");
    ASSERT_EQ(t.run.status, RunStatus::Refused);
    EXPECT_EQ(t.result.layerWise->refused,
              (ConsolidationRefusal{ConsolidationRefusalKind::Method, 0}));
    EXPECT_FALSE(t.result.codeMethod->refused);
}

} // namespace
} // namespace settlement::testing
