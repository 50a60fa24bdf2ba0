// SPDX-License-Identifier: GPL-3.0-or-later
// Section 九 of the calculation report: a plan's footings, pairs and checks
// before the signature block, a sentence in 二 on the adjacent loads, and
// nothing of it without a plan.
#include "presentation/report/plan_report.h"
#include "presentation/texts/startup_texts.h"

#include <gtest/gtest.h>

namespace settlement {
namespace {

PlanTexts twoFootings() {
    PlanTexts plan;
    PlanFootingTexts a;
    a.x = "0";
    a.y = "0";
    a.l = "2";
    a.b = "2";
    a.load = "640";
    PlanFootingTexts b = a;
    b.x = "6";
    b.load = "900";
    plan.footings = {a, b};
    plan.bay = "6";
    plan.structure = "frame";
    plan.compressibility = "medium-low";
    return plan;
}

TEST(PlanReport, SectionNineAfterTheConclusionBeforeTheSignatures) {
    CodeMethodTexts code;
    code.fak = "180";
    const Calculation run = calculate({startupTexts(), code});
    const PlanCalculation plan = calculatePlan(startupTexts(), code, twoFootings());
    ASSERT_FALSE(plan.refused());
    const CalculationReport without = calculationReport({run, "", "", ""});
    const CalculationReport with = calculationReport({run, "", "", "", &plan});
    EXPECT_EQ(without.plainText().find("九、"), std::string::npos);
    const std::string text = with.plainText();
    const auto nine = text.find("九、基础平面与相邻荷载");
    ASSERT_NE(nine, std::string::npos);
    EXPECT_LT(text.find("八、结论"), nine);
    // 二 names the plan's section and the sections of the form's footing alone.
    EXPECT_NE(text.find("见九）"), std::string::npos);
    // 三–七 detail the footing that settles most (J2, with the larger load).
    EXPECT_NE(text.find("三至七为沉降量最大的基础J2计入相邻荷载的计算"), std::string::npos);
    EXPECT_NE(text.find(planScopeSentence("九", "J2")), std::string::npos);
    EXPECT_EQ(text.find(kScopeSentence), std::string::npos);
    EXPECT_LT(text.find("相邻荷载："), text.find("三、计算结果"));
    EXPECT_LT(nine, text.find("签名"));
    EXPECT_NE(text.find("J1–J2"), std::string::npos);
    EXPECT_LT(nine, text.find("[基础平面图]"));
    EXPECT_EQ(with.planDrawing.footings.size(), 2u);
    EXPECT_EQ(with.planDrawing.pairs.size(), 1u);
    EXPECT_NE(text.find("规范法：不满足表5.3.4的要求"), std::string::npos);
    // The signature block still closes the report.
    EXPECT_EQ(with.blocks.back().table.header, without.blocks.back().table.header);
}

} // namespace
} // namespace settlement
