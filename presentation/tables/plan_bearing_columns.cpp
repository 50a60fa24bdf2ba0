// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/tables/plan_bearing_columns.h"

#include "presentation/tables/plan_table.h"
#include "presentation/texts/number_patterns.h"

namespace settlement {

std::vector<std::string> withBearingColumns(std::vector<std::string> header,
                                            const PlanCalculation& plan) {
    // Nothing is added when the plan has no bearing results, so the header keeps its width.
    if (!plan.bearing.empty())
        header.insert(header.end(), {"pk(kPa)", "fa(kPa)", "承载力验算"});
    return header;
}

std::vector<std::vector<std::string>> withBearingCells(std::vector<std::vector<std::string>> rows,
                                                       const PlanCalculation& plan) {
    // Rows and results pair up by index; rows past the last result get no extra cells.
    for (std::size_t k = 0; k < rows.size() && k < plan.bearing.size(); ++k) {
        const BearingResult& check = plan.bearing[k];
        // The continue keeps a refused check's pk and fa from being printed.
        if (check.refused) {
            rows[k].insert(rows[k].end(), 3, std::string(kNotJudged));
            continue;
        }
        rows[k].insert(rows[k].end(),
                       {patterns::decimals(check.pk, 2), patterns::decimals(check.fa, 2),
                        std::string(okText(check.verdict))});
    }
    return rows;
}

} // namespace settlement
