// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's table of footings with each footing's pk, fa and the verdict of
// its bearing check; a plan without the check keeps its table as it was.
#include "presentation/tables/plan_bearing_columns.h"

#include "presentation/files/input_file.h"
#include "presentation/tables/plan_table.h"

#include <gtest/gtest.h>

namespace settlement {
namespace {

// Clay e 0.8, IL 0.7 (ηb 0.3, ηd 1.6), fak 150, d = 1.2 with the water at the
// base: γm = 18, b < 3, fa = 150 + 1.6·18·0.7 = 170.16 for both footings.
// A1 2.2 × 2.2, F 600: pk = (600 + 4.84·20·1.2)/4.84 = 147.97 ≤ fa.
// A2 2.4 × 2.4, Fk 1600: pk = (1600 + 5.76·24)/5.76 = 301.78 > fa.
constexpr std::string_view kPlan = R"({
  "baseDepth": 1.2, "waterTableDepth": 1.2,
  "layers": [
    {"thickness": 3.2, "unitWeight": 18, "voidRatios": [1.19, 1.065, 0.995, 0.905, 0.85, 0.81],
     "soilClass": "clay", "e": 0.8, "IL": 0.7, "fak": 150},
    {"thickness": 6, "unitWeight": 19, "voidRatios": [0.982, 0.964, 0.952, 0.936, 0.924, 0.919]}
  ],
  "plan": {"footings": [{"name": "A1", "x": 0, "y": 0, "l": 2.2, "b": 2.2, "F": 600},
                        {"name": "A2", "x": 6, "y": 0, "l": 2.4, "b": 2.4, "F": 1400,
                         "Fk": "1600"}]},
  "bearing": {"softLayers": []}
})";

PlanCalculation planOf(std::string_view text) {
    const InputFileResult file = readInputFile(text);
    EXPECT_TRUE(file.texts && file.plan);
    return calculatePlan(*file.texts, file.codeMethod, *file.plan, file.bearing);
}

struct FootingCase {
    std::size_t footing;
    std::vector<std::string> bearingCells; // pk, fa, verdict
};

TEST(PlanBearingColumns, EachFootingsPkFaAndVerdict) {
    const PlanCalculation plan = planOf(kPlan);
    std::vector<std::string> header = footingTableHeader();
    header.insert(header.end(), {"pk(kPa)", "fa(kPa)", "承载力验算"});
    EXPECT_EQ(withBearingColumns(footingTableHeader(), plan), header);
    const auto rows = withBearingCells(footingTableRows(plan), plan);
    const auto plain = footingTableRows(plan);
    const FootingCase cases[] = {
        {0, {"147.97", "170.16", "满足"}},
        {1, {"301.78", "170.16", "不满足"}},
    };
    for (const FootingCase& c : cases) {
        std::vector<std::string> expected = plain.at(c.footing);
        expected.insert(expected.end(), c.bearingCells.begin(), c.bearingCells.end());
        EXPECT_EQ(rows.at(c.footing), expected) << c.footing;
    }
}

// The layers' bearing keys alone do not ask for the check.
TEST(PlanBearingColumns, APlanWithoutTheCheckKeepsItsTable) {
    std::string text(kPlan);
    const std::size_t bearing = text.find(",\n  \"bearing\"");
    text.erase(bearing, text.rfind('}') - bearing);
    const PlanCalculation plan = planOf(text);
    EXPECT_EQ(withBearingColumns(footingTableHeader(), plan), footingTableHeader());
    EXPECT_EQ(withBearingCells(footingTableRows(plan), plan), footingTableRows(plan));
}

} // namespace
} // namespace settlement
