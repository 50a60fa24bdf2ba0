// SPDX-License-Identifier: GPL-3.0-or-later
// A plan's report details the governing footing with its neighbours in 三–七,
// so that its figures in 九 can be checked on paper: σz with the neighbours'
// share beside it, the code method's areas with theirs; the option
// 各基础逐层计算表 gives the same tables for every footing.
#include "presentation/files/input_file.h"
#include "presentation/report/plan_footing_detail.h"
#include "presentation/report/plan_report.h"
#include "presentation/texts/number_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace settlement {
namespace {

struct FramePlan {
    InputFileResult file;
    Calculation run;
    PlanCalculation plan;
};

FramePlan framePlan() {
    std::ifstream in(std::string(SETTLEMENT_EXAMPLES_DIR) + "/plan-frame.json");
    std::stringstream text;
    text << in.rdbuf();
    FramePlan f{readInputFile(text.str()), {}, {}};
    f.run = calculate({*f.file.boxes, f.file.codeMethod});
    f.plan = calculatePlan(*f.file.boxes, f.file.codeMethod, *f.file.plan);
    return f;
}

std::string section(const std::string& text, const std::string& from, const std::string& to) {
    const auto begin = text.find(from);
    return text.substr(begin, text.find(to, begin) - begin);
}

// The table after block `from` whose header has `header`.
const ReportTable* tableWith(const CalculationReport& report, std::string_view header,
                             std::size_t from = 0) {
    for (std::size_t i = from; i < report.blocks.size(); ++i) {
        const ReportTable& t = report.blocks[i].table;
        if (report.blocks[i].kind == ReportBlock::Kind::Table &&
            std::find(t.header.begin(), t.header.end(), header) != t.header.end())
            return &t;
    }
    return nullptr;
}

std::size_t columnOf(const ReportTable& table, std::string_view header) {
    return static_cast<std::size_t>(std::find(table.header.begin(), table.header.end(), header) -
                                    table.header.begin());
}

double figure(const std::vector<std::string>& row, std::size_t column) {
    return std::stod(row.at(column));
}

TEST(PlanFootingDetail, SectionsThreeToSevenAreTheGoverningFootingsWithItsNeighbours) {
    const FramePlan f = framePlan();
    ASSERT_FALSE(f.plan.refused());
    // 八 names A2 (351.70 mm by the code method): the second footing.
    ASSERT_EQ(governingFooting(f.plan), 2);
    const Calculation& a2 = f.plan.footings[1];
    const PlanFooting& footing = f.plan.result.footings[1];
    const CalculationReport report = calculationReport({f.run, "", "", "", &f.plan});
    const std::string text = report.plainText();
    const std::string three = section(text, "三、计算结果", "四、");
    EXPECT_NE(three.find(detailedFootingLine(f.plan, 2)), std::string::npos) << three;
    EXPECT_NE(three.find("基础A2（x = 6 m，y = 0 m，l = 2.4 m，b = 2.4 m，F = 1400 kN"),
              std::string::npos)
        << three;
    // The layer-wise total of 三 is A2's of 九 (296.04 mm), the code
    // method's s of 七 A2's of 九 (351.70 mm).
    EXPECT_NE(three.find(a2.totalText), std::string::npos);
    EXPECT_NE(section(text, "九、", "签名").find("296.04"), std::string::npos);
    EXPECT_NE(section(text, "九、", "签名").find("351.70"), std::string::npos);
    EXPECT_NE(section(text, "七、", "八、").find(a2.codeMethodView.figures.back()),
              std::string::npos);
    EXPECT_NE(section(text, "二、", "三、").find("三至七为沉降量最大的基础A2计入相邻荷载的计算"),
              std::string::npos);

    // σz includes the neighbours: σz = 4αc·p0 + σz相邻 at every point, and
    // the neighbours' share is A2's as computed.
    const ReportTable* layers = tableWith(report, kNeighbourShareHeader);
    ASSERT_NE(layers, nullptr);
    const std::size_t sigma = columnOf(*layers, kStressWithNeighboursHeader);
    const std::size_t share = columnOf(*layers, kNeighbourShareHeader);
    const std::size_t alpha = columnOf(*layers, "附加应力系数\n4αc");
    ASSERT_EQ(share, sigma + 1);
    ASSERT_EQ(layers->rows.size(), footing.neighbourStress.size());
    const double p0 = wide(a2.records.netPressure);
    for (std::size_t j = 1; j < layers->rows.size(); ++j) {
        const std::vector<std::string>& row = layers->rows[j];
        EXPECT_NEAR(figure(row, share), footing.neighbourStress[j], 0.005) << j;
        // 4αc is printed to three decimals.
        EXPECT_NEAR(figure(row, sigma), figure(row, alpha) * p0 + figure(row, share),
                    0.0005 * p0 + 0.01)
            << j;
        EXPECT_NEAR(figure(row, sigma), wide(a2.records.table.points[j].additionalStress), 0.005)
            << j;
    }
    EXPECT_GT(figure(layers->rows[1], share), 0);

    // The code method's areas: ΔAi = 4p0·Δ(zᾱ) + ΔAi相邻 and Δs' = ΔAi/Esi.
    const ReportTable* code = tableWith(report, kAreaTakenHeader);
    ASSERT_NE(code, nullptr);
    const std::size_t step = columnOf(*code, "zᵢᾱᵢ − zᵢ₋₁ᾱᵢ₋₁\n(m)");
    const std::size_t theirs = columnOf(*code, kNeighbourAreaHeader);
    const std::size_t taken = columnOf(*code, kAreaTakenHeader);
    const std::size_t es = columnOf(*code, "Es\n(MPa)");
    const std::size_t ds = columnOf(*code, "Δs'\n(mm)");
    ASSERT_LT(ds, code->header.size());
    const double codeP0 = footing.codeMethod.netPressure;
    for (std::size_t i = 1; i < code->rows.size(); ++i) {
        const std::vector<std::string>& row = code->rows[i];
        EXPECT_NEAR(figure(row, taken), 4 * codeP0 * figure(row, step) + figure(row, theirs),
                    0.02 + 4 * codeP0 * 0.00005)
            << i;
        EXPECT_NEAR(figure(row, ds), figure(row, taken) / figure(row, es), 0.01 * figure(row, ds))
            << i;
    }
    EXPECT_GT(figure(code->rows[1], theirs), 0);

    // Without a plan nothing of it.
    const std::string alone = calculationReport({f.run, "", "", ""}).plainText();
    EXPECT_EQ(alone.find("σz相邻"), std::string::npos);
    EXPECT_EQ(alone.find("ΔAi相邻"), std::string::npos);
}

TEST(PlanFootingDetail, TheOptionAddsEveryFootingsTablesBeforeThePlansSection) {
    const FramePlan f = framePlan();
    ReportSource source{f.run, "", "", "", &f.plan};
    const std::string without = calculationReport(source).plainText();
    source.everyFooting = true;
    const CalculationReport report = calculationReport(source);
    const std::string text = report.plainText();
    EXPECT_EQ(without.find(kEveryFootingSectionName), std::string::npos);
    const std::string every = section(text, "九、各基础逐层计算表", "十、基础平面与相邻荷载");
    ASSERT_NE(text.find("十、基础平面与相邻荷载"), std::string::npos);
    // 二 names the plan's section by its new numeral.
    EXPECT_NE(section(text, "二、", "三、").find("见十）"), std::string::npos);
    struct Case {
        int footing;
        std::string_view line; // how its tables open
    };
    const std::vector<Case> cases{
        {1, "基础A1（x = 0 m，y = 0 m，l = 2.2 m，b = 2.2 m，F = 1000 kN"},
        {2, "基础A2（x = 6 m，y = 0 m，l = 2.4 m，b = 2.4 m，F = 1400 kN"},
        {3, "基础A3（x = 12 m，y = 0 m"},
        {4, "基础B1（x = 0 m，y = 6 m"},
        {5, "基础B2（x = 6 m，y = 6 m"},
        {6, "基础B3（x = 12 m，y = 6 m"},
    };
    std::size_t after = 0;
    for (const Case& c : cases) {
        const std::size_t at = every.find(c.line);
        ASSERT_NE(at, std::string::npos) << c.line;
        EXPECT_GT(at, after) << c.line; // in plan order
        after = at;
        const Calculation& run = f.plan.footings[static_cast<std::size_t>(c.footing - 1)];
        EXPECT_NE(every.find(run.totalText, at), std::string::npos) << c.line;
        EXPECT_NE(every.find(run.codeMethodView.figures.back(), at), std::string::npos) << c.line;
    }
}

} // namespace
} // namespace settlement
