// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the report one signs: the value a box was taken as, runs of
// sublayers, and the conclusion against the allowable settlement.
#include "presentation/report/report_sections.h"

#include "tests/support/box_numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace settlement {
namespace {

using namespace testing;

// valueUsed returns an empty string when the text reads as itself. Otherwise it returns the number
// actually used. Surrounding spaces, an exponent and a leading point still read as themselves. A
// leading number is kept up to the first character it cannot read: "64o" gives 64, "3.2m" gives
// 3.2 and "1,19" gives 1. "&H10" reads as 16, and full-width digits and minus read like ASCII.
TEST(ReportSections, ABoxThatDoesNotReadAsItselfShowsTheValueTaken) {
    const struct {
        int box;
        std::string typed;
        std::string used;
    } cases[] = {
        {kLoadBox, "640", ""},
        {kLoadBox, " 2 ", ""},
        {kLoadBox, "-1.5e2", ""},
        {kLoadBox, ".5", ""},
        {kLoadBox, "", "按 0 计"},
        {kLoadBox, "abc", "按 0 计"},
        {kLoadBox, "64o", "按 64 计"},
        {kLoadBox, "&H10", "按 16 计"},
        {kLoadBox, "1e", "按 1 计"},
        {kLoadBox, "１２", "按 12 计"}, // full-width digits read like ASCII
        {thicknessBox(1), "3.2m", "按 3.2 计"},
        {voidRatioBox(1, 0), "1,19", "按 1 计"},
        {kWaterTableBox, "", "0（地下水位于地面）"},
        {kWaterTableBox, "  ", "0（地下水位于地面）"},
        {kWaterTableBox, "－1", "按 -1 计"},
        {kWaterTableBox, "x", "按 0 计"},
    };
    for (const auto& c : cases) {
        // Labels any failure with the typed text, so the failing case can be told apart in the
        // loop.
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(valueUsed(c.box, c.typed), c.used);
    }
}

// Runs of consecutive sublayer numbers are joined with an en dash and the pieces are separated by
// 、. For {3, 5, 6, 8}, 3 and 8 stand alone and 5–6 forms a range, so a run of just two is already
// a range.
TEST(ReportSections, ConsecutiveSublayersAreWrittenAsRanges) {
    EXPECT_EQ(sublayerRanges({1}), "第1分层");
    EXPECT_EQ(sublayerRanges({28, 29, 30, 45}), "第28–30、45分层");
    EXPECT_EQ(sublayerRanges({3, 5, 6, 8}), "第3、5–6、8分层");
    // The 72 numbers 28 to 99 collapse into a single range.
    std::vector<int> many;
    for (int j = 28; j <= 99; ++j)
        many.push_back(j);
    EXPECT_EQ(sublayerRanges(many), "第28–99分层");
}

// A conclusion's input with the fields a case sets.
template <typename Set> ConclusionInput input(Set set) {
    // Starts from default fields, so each case states only what differs. Left unset, allowableMm
    // means no limit, as the "no limit" case shows.
    ConclusionInput in;
    set(in);
    return in;
}

// The first line compares the governing figure with [s], converting the layer-wise total from cm
// to mm (17.39 cm = 173.90 mm). The second line names which method governs. When a code method
// figure is present, its line comes first and the layer-wise total follows only for comparison.
TEST(ReportSections, ConclusionGivesOneVerdictOnTheGoverningSettlement) {
    const std::string layerWiseGoverns =
        "以分层总和法计算值为准：本次没有规范法的计算结果；该值未乘ψs，作为规范的地基最终沉降量时"
        "应乘以ψs（规范法需给定地基承载力特征值fak或ψs）。";
    const std::string codeMethodGoverns =
        "以规范法的沉降量s为准：它按规范乘以沉降计算经验系数ψs，是规范规定的地基最终沉降量；"
        "分层总和法计算值未乘ψs，只供比较。";
    const struct {
        const char* what;
        ConclusionInput input;
        std::vector<std::string> lines;
    } cases[] = {
        {"within",
         input([](ConclusionInput& c) {
             c.layerWiseTotal = 17.39f;
             c.allowableMm = 200.0;
         }),
         {"分层总和法计算值（未按规范乘以沉降计算经验系数ψs）ΣΔsi = 17.39 cm = 173.90 mm ≤ "
          "容许沉降量 [s] = 200 mm，满足要求。",
          layerWiseGoverns}},
        {"exactly at the limit",
         input([](ConclusionInput& c) {
             c.layerWiseTotal = 17.39f;
             // Here the limit 173.9 equals 17.39 × 10 exactly, and the comparison is ≤, so the
             // float total still passes.
             c.allowableMm = 173.9;
         }),
         {"分层总和法计算值（未按规范乘以沉降计算经验系数ψs）ΣΔsi = 17.39 cm = 173.90 mm ≤ "
          "容许沉降量 [s] = 173.9 mm，满足要求。",
          layerWiseGoverns}},
        {"beyond",
         input([](ConclusionInput& c) {
             c.layerWiseTotal = 17.39f;
             // With 173.90 > 150 the verdict turns to failure, while the governing line stays the
             // same.
             c.allowableMm = 150.0;
         }),
         {"分层总和法计算值（未按规范乘以沉降计算经验系数ψs）ΣΔsi = 17.39 cm = 173.90 mm > "
          "容许沉降量 [s] = 150 mm，不满足要求。",
          layerWiseGoverns}},
        {"no limit",
         input([](ConclusionInput& c) { c.layerWiseTotal = 17.39f; }),
         {"分层总和法计算值（未按规范乘以沉降计算经验系数ψs）ΣΔsi = 17.39 cm = 173.90 "
          "mm；未给定容许沉降量[s]，未作比较。",
          layerWiseGoverns}},
        {"the code method governs: the layer-wise total within [s], s beyond it",
         input([](ConclusionInput& c) {
             c.layerWiseTotal = 17.39f;
             // The code method's 211.6 mm exceeds 200 and fails, even though the layer-wise 173.90
             // mm would pass; the code method's figure is the one judged.
             c.codeMethodMm = 211.6;
             c.allowableMm = 200.0;
         }),
         {"按规范法（GB 50007-2011第5.3.5条）计算的地基最终沉降量 s = ψs·s' = 211.6 mm > "
          "容许沉降量 [s] = 200 mm，不满足要求。",
          "分层总和法计算值 17.39 cm = 173.90 mm（分层总和法，未乘ψs，供比较）。",
          codeMethodGoverns}},
        {"suspect sublayers with a share that matters, a short profile and misread inputs",
         input([](ConclusionInput& c) {
             c.layerWiseTotal = 63.83f;
             c.suspectSublayers = 1;
             c.suspectShare = 0.66;
             c.allowableMm = 500.0;
             c.profileTooShallow = true;
             // Two misread inputs withhold the verdict: the figures are given, with a request to
             // check the inputs first. The 66% suspect share exceeds 1%, so the total is called
             // unreliable, and the shallow profile adds its own line.
             c.misreadInputs = 2;
         }),
         // Inputs read otherwise than typed: the figures, no verdict.
         {"分层总和法计算值（未按规范乘以沉降计算经验系数ψs）ΣΔsi = 63.83 cm = 638.30 mm，"
          "容许沉降量 [s] = 500 "
          "mm；本计算有输入按读出的数值计算，结论待核对这些输入后作出（见五）。",
          layerWiseGoverns,
          "有1个分层的孔隙比在e-p曲线范围（0～400 kPa）以外读取并按0计，分层总和法总沉降量不可靠；"
          "应补充相应压力下的压缩试验数据后重新计算。",
          "土层资料深度不足，沉降量可能偏小：所给土层的底面高于地基变形计算深度，应补充下卧土层"
          "资料（见五）。",
          "本计算采用的输入中有2项按读出的数值计算，见五。"}},
        {"suspect sublayers of a negligible share",
         input([](ConclusionInput& c) {
             c.layerWiseTotal = 17.39f;
             c.suspectSublayers = 3;
             // A share of 0.004 is below 1%, so the three suspect sublayers are called negligible
             // and no warning of unreliability follows.
             c.suspectShare = 0.004;
         }),
         {"分层总和法计算值（未按规范乘以沉降计算经验系数ψs）ΣΔsi = 17.39 cm = 173.90 "
          "mm；未给定容许沉降量[s]，未作比较。",
          layerWiseGoverns,
          "有3个分层的孔隙比在e-p曲线范围（0～400 kPa）以外读取并按0计，其沉降量不足分层总和法"
          "总沉降量的1%，可忽略。"}},
        {"not finite",
         input([](ConclusionInput& c) {
             // A non-finite total is printed as ∞ and not compared with [s].
             c.layerWiseTotal = std::numeric_limits<float>::infinity();
             c.allowableMm = 200.0;
         }),
         {"分层总和法计算值（未按规范乘以沉降计算经验系数ψs）ΣΔsi = ∞ "
          "cm，不是有限的数值，无法与容许沉降量比较。",
          layerWiseGoverns}},
        {"the layer-wise method refused, the code method not",
         input([](ConclusionInput& c) {
             c.codeMethodMm = 367.7;
             c.allowableMm = 400.0;
             // No layer-wise total is set, so the code method governs and the refusal reason is
             // appended as the last line.
             c.layerWiseRefusal = "分层数超过99层。";
         }),
         {"按规范法（GB 50007-2011第5.3.5条）计算的地基最终沉降量 s = ψs·s' = 367.7 mm ≤ "
          "容许沉降量 [s] = 400 mm，满足要求。",
          codeMethodGoverns, "分层总和法拒绝计算：分层数超过99层。未得出沉降量。"}},
        {"a total with a trailing zero, in two decimals like every other figure",
         input([](ConclusionInput& c) {
             // 21.7 prints as 21.70 cm and 217.00 mm: two decimals, with the trailing zero kept.
             c.layerWiseTotal = 21.7f;
             c.allowableMm = 300.0;
         }),
         {"分层总和法计算值（未按规范乘以沉降计算经验系数ψs）ΣΔsi = 21.70 cm = 217.00 mm ≤ "
          "容许沉降量 [s] = 300 mm，满足要求。",
          layerWiseGoverns}},
        {"nothing computed",
         input([](ConclusionInput& c) {
             // With nothing computed, one line replaces every other, and the given [s] is ignored.
             c.computed = false;
             c.allowableMm = 200.0;
         }),
         {"基底以下没有可计算的土层，本次未计算沉降量，无法作出结论。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(conclusion(c.input), c.lines);
    }
}

// The threshold sits at 1% of the total. 0.01 is reported as 1% and unreliable, while 0.0049 falls
// under it and is negligible. With no share known, the text states the total is unreliable without
// a percentage.
TEST(ReportSections, ShareOfSublayersReadOffTheCurveIsJudged) {
    EXPECT_EQ(suspectShareText(0.66), "，占总沉降量的66%。总沉降量不可靠。");
    EXPECT_EQ(suspectShareText(0.01), "，占总沉降量的1%。总沉降量不可靠。");
    EXPECT_EQ(suspectShareText(0.0049), "，不足总沉降量的1%，其沉降量可忽略。");
    EXPECT_EQ(suspectShareText(std::nullopt), "。总沉降量不可靠。");
}

// Blank, zero, negative or unreadable text gives no limit. mm is read in either case, and cm is
// multiplied by 10, so "20cm" gives 200 and "2.5 cm" gives 25. The full-width "。" serves as a
// decimal point, so "1。5cm" gives 15. "20m" gives 20, not a value converted from metres.
TEST(ReportSections, AllowableSettlementIsAPositiveNumberOrNone) {
    ProjectInfo info;
    for (const auto& [typed, mm] :
         std::vector<std::pair<std::string, std::optional<double>>>{{"", std::nullopt},
                                                                    {"  ", std::nullopt},
                                                                    {"0", std::nullopt},
                                                                    {"-5", std::nullopt},
                                                                    {"abc", std::nullopt},
                                                                    {"200", 200.0},
                                                                    {"120mm", 120.0},
                                                                    {"120 MM", 120.0},
                                                                    {"20cm", 200.0},
                                                                    {"2.5 cm", 25.0},
                                                                    {"1。5cm", 15.0},
                                                                    {"20m", 20.0}}) {
        info.allowableSettlement = typed;
        EXPECT_EQ(allowableSettlementMm(info), mm) << typed;
    }
    // A unit after the number is read; anything else is read otherwise.
    EXPECT_FALSE(readAllowableSettlement("20cm").readOtherwise);
    EXPECT_FALSE(readAllowableSettlement("200").readOtherwise);
    EXPECT_TRUE(readAllowableSettlement("20m").readOtherwise);
    EXPECT_TRUE(readAllowableSettlement("abc").readOtherwise);
}

} // namespace
} // namespace settlement
