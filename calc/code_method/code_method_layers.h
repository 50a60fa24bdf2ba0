// SPDX-License-Identifier: GPL-3.0-or-later
// The soil below the base as the code method sees it: the layer-wise method's
// below-base slots (split at the water table, trimmed at the base), each with
// the number of the typed layer it came from, and the self-weight stress σc
// at any depth below the base.
#pragma once

#include "calc/records.h"

#include <vector>

namespace settlement {

struct CodeMethodLayer {
    int layer = 0;         // the typed layer, 1 to 5 from the ground down
    double top = 0;        // m below the base
    double bottom = 0;     // m below the base
    double unitWeight = 0; // kN/m3, effective (γ − 10 below the water table)
    EpCurve curve;
};

struct CodeMethodProfile {
    std::vector<CodeMethodLayer> layers; // from the base down; none of zero thickness
    double baseStress = 0;               // σc at the base, kPa, summed from the ground surface
    // The typed layer marked rock or hard, at whose top the profile ends; 0: none.
    int incompressibleFrom = 0;

    double bottom() const { return layers.empty() ? 0.0 : layers.back().bottom; }
    // σc at depth z below the base (kPa), z within the profile.
    double selfWeightStress(double z) const;
};

// The layers below the base of a run whose records have been through the
// groundwater split and the trimming at the base; with an incompressible
// layer (1 to 5), only those above its top.
CodeMethodProfile codeMethodProfile(const CalcRecords& records, int incompressibleFrom = 0);

// A typed layer below the base, whole: the water table does not make it two.
struct TypedLayerSpan {
    int layer = 0;     // 1 to 5
    double top = 0;    // m below the base
    double bottom = 0; // m below the base
};
std::vector<TypedLayerSpan> typedLayerSpans(const CodeMethodProfile& profile);

// A depth within 1 mm of a layer boundary below the base, taken at that boundary.
double atBoundary(const CodeMethodProfile& profile, double z);

// Whether two depths are less than 1 mm apart.
bool sameDepth(double a, double b);

} // namespace settlement
