// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/plan/plan_input.h"

namespace settlement {

std::string defaultFootingName(int number) {
    // Footing 3 gets "J3".
    return "J" + std::to_string(number);
}

std::string footingName(const PlanTexts& plan, int number) {
    // Numbers count from 1. at() throws std::out_of_range outside the plan.
    const auto& name = plan.footings.at(static_cast<std::size_t>(number - 1)).name;
    return name ? *name : defaultFootingName(number);
}

} // namespace settlement
