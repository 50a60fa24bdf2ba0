// SPDX-License-Identifier: GPL-3.0-or-later
// 结论 of a report with a footing plan: the plan's one conclusion (the
// governing method's largest settlement, which footing, against [s], Table
// 5.3.4's verdict, the other method beside it, the soil class and why); no
// verdict when a plan's value was read otherwise, which 五 says; |Δs| and
// which footing settles more.
#include "presentation/files/input_file.h"
#include "presentation/report/plan_conclusion.h"
#include "presentation/report/plan_report.h"
#include "presentation/tables/plan_table.h"
#include "presentation/tables/settlement_difference.h"
#include "presentation/texts/plan_window_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace settlement {
namespace {

struct FramePlan {
    InputFileResult file;
    Calculation run;
    PlanCalculation plan;
};

// examples/plan-frame.json, A2's load typed as given.
FramePlan framePlan(const std::string& loadOfA2, const std::string& allowable = "200") {
    std::ifstream in(std::string(SETTLEMENT_EXAMPLES_DIR) + "/plan-frame.json");
    std::stringstream text;
    text << in.rdbuf();
    FramePlan f{readInputFile(text.str()), {}, {}};
    f.file.plan->footings[1].load = loadOfA2;
    ProjectInfo project;
    project.allowableSettlement = allowable;
    f.run = calculate({*f.file.boxes, f.file.codeMethod, project});
    f.plan = calculatePlan(*f.file.boxes, f.file.codeMethod, *f.file.plan);
    return f;
}

std::string section(const std::string& text, const std::string& from, const std::string& to) {
    const auto begin = text.find(from);
    return text.substr(begin, text.find(to, begin) - begin);
}

TEST(PlanConclusion, TheGoverningFootingAgainstTheAllowedSettlement) {
    const FramePlan f = framePlan("1400");
    ASSERT_FALSE(f.plan.refused());
    const std::string text = calculationReport({f.run, "", "", "", &f.plan}).plainText();
    const std::string eight = section(text, "八、结论", "九、");
    EXPECT_NE(
        eight.find("按规范法（GB 50007-2011第5.3.5条，s = ψs·s'）计算的最大沉降量为基础A2的 s "
                   "= 351.70 mm > 容许沉降量 [s] = 200 mm，不满足要求。"),
        std::string::npos)
        << eight;
    EXPECT_NE(eight.find("框架结构（相邻柱基的沉降差），中、低压缩性土"), std::string::npos);
    EXPECT_NE(eight.find("最大沉降差为A2 比 A1 多沉 44.99 mm，倾斜 0.00750；不满足表5.3.4的要求。"),
              std::string::npos)
        << eight;
    EXPECT_NE(eight.find("分层总和法（未乘ψs）的最大沉降量为基础A2的 s = 296.04 mm，只供比较。"),
              std::string::npos)
        << eight;
    // The class given differs from the bearing layer's: said.
    EXPECT_NE(eight.find("地基土压缩性按给定：中、低压缩性土；而持力层第1层a1-2 = 0.90 MPa⁻¹ ≥ "
                         "0.5，高压缩性土（GB 50007-2011第4.2.6条），与给定不同，请核对。"),
              std::string::npos)
        << eight;
    // One conclusion: nothing of the form's footing judged alone.
    EXPECT_EQ(eight.find("s = ψs·s' = "), std::string::npos) << eight;
}

TEST(PlanConclusion, AValueReadOtherwiseWithholdsTheVerdict) {
    const FramePlan f = framePlan("1,400");
    const std::string text = calculationReport({f.run, "", "", "", &f.plan}).plainText();
    EXPECT_NE(section(text, "五、提示", "六、").find("基础A2的F输入“1,400”，按1计算。"),
              std::string::npos)
        << text;
    const std::string eight = section(text, "八、结论", "九、");
    EXPECT_EQ(eight.find("满足要求"), std::string::npos) << eight;
    EXPECT_EQ(eight.find("满足表5.3.4"), std::string::npos) << eight;
    EXPECT_NE(eight.find("结论待核对这些输入后作出（见五）"), std::string::npos) << eight;
    EXPECT_NE(eight.find("本计算采用的输入中有1项按读出的数值计算，见五。"), std::string::npos);
    // B2 now settles most.
    EXPECT_NE(eight.find("最大沉降量为基础B2的"), std::string::npos) << eight;
}

TEST(PlanConclusion, SignsAreShownAsMagnitudesWithTheFootingThatSettlesMore) {
    PlanTexts names;
    names.footings.resize(2);
    names.footings[0].name = "A1";
    names.footings[1].name = "A2";
    const struct {
        double difference;
        const char* text;
    } cases[] = {{-44.989, "A2 比 A1 多沉 45.0 mm"},
                 {12.04, "A1 比 A2 多沉 12.0 mm"},
                 {0, "A1 与 A2 沉降相同"}};
    for (const auto& c : cases) {
        PairCheck pair;
        pair.i = 1;
        pair.j = 2;
        pair.distance = 6000;
        pair.difference = c.difference;
        pair.tilt = c.difference / 6000;
        EXPECT_EQ(settlesMoreText(names, pair), c.text);
        EXPECT_GE(*differenceMagnitude(pair), 0);
        EXPECT_GE(*tiltMagnitude(pair), 0);
    }
    const FramePlan f = framePlan("1400");
    const auto rows = pairTableRows(f.plan);
    EXPECT_EQ(rows[0][0], "A1–A2");
    EXPECT_EQ(rows[0][6], "44.99（A2多沉）");
    EXPECT_EQ(rows[0][7], "0.00750");
    EXPECT_EQ(planPairLabel(f.plan, 0), "A2 比 A1 多沉 45.0 mm，倾斜 0.0075");
}

} // namespace
} // namespace settlement
