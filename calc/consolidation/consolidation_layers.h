// SPDX-License-Identifier: GPL-3.0-or-later
// The soil that settles over time: each typed layer's own faces below the
// base (from the layer-wise method's slots, after the cut at the water table
// and the trimming at the base), and its share of each method's final
// settlement with the method's additional stress at its faces.
#pragma once

#include "calc/code_method/code_method_result.h"
#include "calc/records.h"

#include <optional>
#include <vector>

namespace settlement {

// A typed layer's part below the base, whole: the faces in m below the base.
struct LayerFaces {
    int layer = 0; // the typed layer, 1 up
    double top = 0;
    double thickness = 0; // H: its slots' thicknesses > 0
    double bottom = 0;    // top + H
};

// The layers with a slot of thickness > 0 below the base, from the base down.
std::vector<LayerFaces> layerFaces(const BelowBaseProfile& belowBase);

// A layer's share of one method's final settlement.
struct LayerShare {
    LayerFaces faces;
    double sFinal = 0;        // s∞, mm
    double sBeforePsi = 0;    // s∞ before ψs (the layer-wise s∞ itself), mm
    double area = 0;          // A, the stress diagram's area over the share, kPa·m
    std::optional<double> e1; // thickness-weighted e1 of its sublayers (layer-wise only)
    double sigmaTop = 0;      // the method's σz at the faces, kPa
    double sigmaBottom = 0;
};

// The layers with at least one sublayer, depth order, from a completed
// layer-wise run: s∞ = 10·ΣΔs_j, A = Σσ̄z,j·h_j, σz the stored values at
// the boundary points of its faces.
std::vector<LayerShare> layerWiseShares(const CalcRecords& records,
                                        const std::vector<LayerFaces>& faces);

// The layers with at least one row of the code method's table, depth order:
// s∞ = ψs·ΣΔs', A = Σ area, σz = p0·4·αc(l/2, b/2, z) with true π.
std::vector<LayerShare> codeMethodShares(const CodeMethodResult& result,
                                         const std::vector<LayerFaces>& faces);

} // namespace settlement
