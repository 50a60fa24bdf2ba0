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
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(valueUsed(c.box, c.typed), c.used);
    }
}

TEST(ReportSections, ConsecutiveSublayersAreWrittenAsRanges) {
    EXPECT_EQ(sublayerRanges({1}), "第1分层");
    EXPECT_EQ(sublayerRanges({28, 29, 30, 45}), "第28–30、45分层");
    EXPECT_EQ(sublayerRanges({3, 5, 6, 8}), "第3、5–6、8分层");
    std::vector<int> many;
    for (int j = 28; j <= 99; ++j)
        many.push_back(j);
    EXPECT_EQ(sublayerRanges(many), "第28–99分层");
}

TEST(ReportSections, ConclusionJudgesEachSettlementAgainstTheAllowable) {
    const struct {
        const char* what;
        ConclusionInput input;
        std::vector<std::string> lines;
    } cases[] = {
        {"within",
         {true, 17.39f, 0, {}, "", 200.0, ""},
         {"按分层总和法计算的最终沉降量 s = 17.39 cm = 173.9 mm ≤ 容许沉降量 [s] = 200 "
          "mm，满足要求。"}},
        {"exactly at the limit",
         {true, 17.39f, 0, {}, "", 173.9, ""},
         {"按分层总和法计算的最终沉降量 s = 17.39 cm = 173.9 mm ≤ 容许沉降量 [s] = 173.9 "
          "mm，满足要求。"}},
        {"beyond",
         {true, 17.39f, 0, {}, "", 150.0, ""},
         {"按分层总和法计算的最终沉降量 s = 17.39 cm = 173.9 mm > 容许沉降量 [s] = 150 "
          "mm，不满足要求。"}},
        {"no limit",
         {true, 17.39f, 0, {}, "", std::nullopt, ""},
         {"按分层总和法计算的最终沉降量 s = 17.39 cm（173.9 mm）；未给定容许沉降量。"}},
        {"a second method, and suspect sublayers",
         {true, 63.83f, 1, 40.5f, "规范法", 500.0, ""},
         {"按分层总和法计算的最终沉降量 s = 63.83 cm = 638.3 mm > 容许沉降量 [s] = 500 "
          "mm，不满足要求。",
          "按规范法计算的最终沉降量 s = 40.5 cm = 405.0 mm ≤ 容许沉降量 [s] = 500 mm，满足要求。",
          "有1个分层的孔隙比在e-p曲线范围（0～400 kPa）以外读取并按0计，总沉降量不可靠；"
          "应补充相应压力下的压缩试验数据后重新计算。"}},
        {"not finite",
         {true, std::numeric_limits<float>::infinity(), 0, {}, "", 200.0, ""},
         {"按分层总和法计算的最终沉降量 s = ∞ cm，不是有限的数值，无法与容许沉降量比较。"}},
        {"the layer-wise method refused, the code method not",
         {true, 0, 0, 36.77f, "规范法", 400.0, "分层数超过99层。"},
         {"分层总和法拒绝计算：分层数超过99层。未得出沉降量。",
          "按规范法计算的最终沉降量 s = 36.77 cm = 367.7 mm ≤ 容许沉降量 [s] = 400 "
          "mm，满足要求。"}},
        {"nothing computed",
         {false, 0, 0, {}, "", 200.0, ""},
         {"基底以下没有可计算的土层，本次未计算沉降量，无法作出结论。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(conclusion(c.input), c.lines);
    }
}

TEST(ReportSections, AllowableSettlementIsAPositiveNumberOrNone) {
    ProjectInfo info;
    for (const auto& [typed, mm] :
         std::vector<std::pair<std::string, std::optional<double>>>{{"", std::nullopt},
                                                                    {"  ", std::nullopt},
                                                                    {"0", std::nullopt},
                                                                    {"-5", std::nullopt},
                                                                    {"abc", std::nullopt},
                                                                    {"200", 200.0},
                                                                    {"120mm", 120.0}}) {
        info.allowableSettlement = typed;
        EXPECT_EQ(allowableSettlementMm(info), mm) << typed;
    }
}

} // namespace
} // namespace settlement
