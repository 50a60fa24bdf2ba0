// SPDX-License-Identifier: GPL-3.0-or-later
// The page's footing plan: one input of the page (its id kPlanId) holds the
// plan as a project file's "plan" object, as JSON text (blank: no plan), so
// that 保存, 打开, 复制链接 and the stored copy carry it like any box.
#pragma once

#include "calc/plan/plan_input.h"
#include "presentation/calculation/plan_calculation.h"
#include "presentation/diagram/plan_drawing_model.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace settlement::web {

inline constexpr const char* kPlanId = "plan";

// The plan the page's plan input holds: none when it is blank; none with
// *error set (a file's message, in Chinese) when it is not a plan a project
// file could hold.
std::optional<PlanTexts> pagePlan(const std::string& value, std::string* error = nullptr);

// The page's plan input for a plan: the file's "plan" object, every value a
// text as typed; blank for none or a plan without footings.
std::string pagePlanValue(const std::optional<PlanTexts>& plan);

// A plan drawing as the page draws it (page/plan.js): the footings in plan
// coordinates, the pairs between them by index with their labels and
// whether each is within its limit (null: not judged).
nlohmann::ordered_json planDrawingJson(const PlanDrawingModel& model);

// The 基础平面 section of the page (planView): its words, the plan's table
// and options, and, computed, the refusal or the tables of footings, pairs
// and settlements, the verdict and the drawing; error: why the page's plan
// input could not be read.
std::string planViewJson(const std::optional<PlanTexts>& plan, const PlanCalculation* computed,
                         const std::string& error);

} // namespace settlement::web
