// SPDX-License-Identifier: GPL-3.0-or-later
// A footing plan (基础平面布置) as typed: rectangular footings on the one soil
// profile of the 45 boxes, at its one base depth, and what their settlements
// are checked against (GB 50007-2011 Table 5.3.4).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace settlement {

// One footing: every value as typed, read like an input box.
struct PlanFootingTexts {
    std::optional<std::string> name; // none: J1, J2, … by position
    std::string x;                   // centre, m
    std::string y;                   // centre, m
    std::string l;                   // side along x, m
    std::string b;                   // side along y, m
    std::string load;                // F, kN
    std::string depth;               // d, m; blank: the common base depth
    bool operator==(const PlanFootingTexts&) const = default;
};

// Two footings, numbered from 1 in the order of the plan, as given.
using PlanPairNumbers = std::array<std::int64_t, 2>;

struct PlanTexts {
    std::vector<PlanFootingTexts> footings;
    std::vector<PlanPairNumbers> pairs;         // the pairs to check, as given
    std::string bay;                            // 柱距, m; blank: not given
    std::optional<std::string> structure;       // a code of kStructureCodes
    std::optional<std::string> compressibility; // "medium-low" or "high"
    std::string height;                         // Hg, m; blank: not given
    bool operator==(const PlanTexts&) const = default;
};

// The name of footing number n (from 1) when it has none of its own.
std::string defaultFootingName(int number);

// A footing's name: its own, or the default.
std::string footingName(const PlanTexts& plan, int number);

} // namespace settlement
