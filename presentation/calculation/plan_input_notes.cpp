// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/calculation/plan_input_notes.h"

#include "calc/read_number.h"

#include <string_view>

namespace settlement {
namespace {

struct PlanValue {
    const std::string& text;
    std::string_view key;  // in the footing or the plan object of an input file
    std::string_view name; // as the question names it
};

void noteIfMisread(const PlanValue& value, const std::string& where, const std::string& owner,
                   std::vector<InputNote>& notes) {
    const NumberReading reading = readNumberInFull(value.text);
    if (reading.fit != NumberFit::Partly)
        return;
    notes.push_back({0, where + std::string(value.key), value.text, store(reading.value),
                     owner + std::string(value.name), std::string(value.key)});
}

} // namespace

std::vector<InputNote> planFootingInputNotes(const PlanTexts& plan, int number) {
    const PlanFootingTexts& f = plan.footings.at(static_cast<std::size_t>(number - 1));
    const PlanValue values[] = {{f.x, "x", "x"}, {f.y, "y", "y"},    {f.l, "l", "l"},
                                {f.b, "b", "b"}, {f.load, "F", "F"}, {f.depth, "d", "d"}};
    const std::string where = "plan.footings[" + std::to_string(number - 1) + "].";
    const std::string owner = "基础" + footingName(plan, number) + "的";
    std::vector<InputNote> notes;
    for (const PlanValue& value : values)
        noteIfMisread(value, where, owner, notes);
    return notes;
}

std::vector<InputNote> planCheckInputNotes(const PlanTexts& plan) {
    std::vector<InputNote> notes;
    noteIfMisread({plan.bay, "bay", "柱距"}, "plan.", "", notes);
    noteIfMisread({plan.height, "height", "建筑物高度Hg"}, "plan.", "", notes);
    return notes;
}

std::vector<InputNote> planInputNotes(const PlanTexts& plan) {
    std::vector<InputNote> notes;
    for (int n = 1; n <= static_cast<int>(plan.footings.size()); ++n) {
        const std::vector<InputNote> footing = planFootingInputNotes(plan, n);
        notes.insert(notes.end(), footing.begin(), footing.end());
    }
    const std::vector<InputNote> check = planCheckInputNotes(plan);
    notes.insert(notes.end(), check.begin(), check.end());
    return notes;
}

} // namespace settlement
