// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs of settlement over time: for each typed layer cv or k, its
// drainage and, when the user wants another shape than the method's stress
// diagram, the initial excess pore pressure at its faces; the times and the
// average degrees asked for.
#pragma once

#include "calc/records.h"

#include <optional>
#include <string>
#include <vector>

namespace settlement {

// One typed layer's texts, as typed; a blank text is "not given".
struct ConsolidationLayerTexts {
    std::string cv;       // coefficient of consolidation 固结系数, m²/a
    std::string k;        // coefficient of permeability 渗透系数, m/a
    std::string drainage; // "both", "top", "bottom" or "none"
    std::string u0Top;    // kPa
    std::string u0Bottom; // kPa
    bool operator==(const ConsolidationLayerTexts&) const = default;
};

struct ConsolidationTexts {
    // Entry i is typed layer i + 1 (at most one a layer); missing entries
    // are layers without inputs.
    std::vector<ConsolidationLayerTexts> layers;
    std::vector<std::string> times;   // a
    std::vector<std::string> degrees; // fractions: 0.5 for 50 %
    bool operator==(const ConsolidationTexts&) const = default;
};

// Text with the blanks at both ends removed (spaces, U+3000, tabs and line
// breaks).
std::string withoutEndBlanks(const std::string& text);

// One layer's values as read: readNumber kept as 32 bits; none when blank.
struct ConsolidationLayerInput {
    std::optional<Stored> cv;
    std::optional<Stored> k;
    std::string drainage; // without its end blanks; empty when not given
    std::optional<Stored> u0Top;
    std::optional<Stored> u0Bottom;

    bool consolidating() const { return cv || k; }
};

struct ConsolidationInput {
    std::vector<ConsolidationLayerInput> layers; // one a layer (M), layer 1 first
    std::vector<Stored> times;                   // blanks skipped
    std::vector<Stored> degrees;                 // blanks skipped
};

ConsolidationInput readConsolidationInput(const ConsolidationTexts& texts,
                                          int layerCount = kInputLayers);

} // namespace settlement
