// SPDX-License-Identifier: GPL-3.0-or-later
// s' down to a depth (GB 50007-2011 §5.3.5): the rows of the layers above it
// (the one holding it cut there), their sum, and the settlement of the check
// slice Δz thick just above it (§5.3.7).
#pragma once

#include "calc/code_method/code_method_result.h"
#include "calc/code_method/compression_modulus.h"

#include <array>
#include <optional>
#include <vector>

namespace settlement {

// What every depth of one run is computed with.
struct CodeMethodSetting {
    const CodeMethodProfile& profile;
    CodeMethodFooting footing;
    std::vector<std::optional<double>> givenEs; // index 0 = layer 1; beyond: none
    double deltaZ = 0;

    std::optional<double> givenEsOf(int layer) const {
        const auto index = static_cast<std::size_t>(layer - 1);
        return index < givenEs.size() ? givenEs[index] : std::nullopt;
    }
};

// The figures of s'(zn): the rows above zn (the layer holding zn cut there)
// and the check slice from max(0, zn − Δz) to zn.
struct DepthFigures {
    std::vector<CodeMethodRow> rows;
    CodeMethodCheck check;
    double sPrime = 0;       // mm
    double areaSum = 0;      // ΣA, kPa·m
    int unreadableLayer = 0; // the shallowest typed layer whose Es cannot be read; 0: none
};

DepthFigures figuresAt(const CodeMethodSetting& setting, double zn);

} // namespace settlement
