// SPDX-License-Identifier: GPL-3.0-or-later
// What settlement over time gives for one run: for each method (the
// layer-wise summation and the code method) its layers' shares of the final
// settlement, their drainage, cv and degree at the times asked for, the
// method's settlement at those times, the times of the degrees asked for and
// the s–t curve; or a refusal as a kind. Numbers in double; m, kPa, MPa, mm,
// a, m²/a.
#pragma once

#include "calc/number.h"

#include <optional>
#include <vector>

namespace settlement {

enum class ConsolidationRefusalKind {
    // Of the whole calculation, in the order they are checked:
    Plan,       // a footing plan is not timed
    Time,       // more than kMostTimes times, or one not finite or < 0
    Degree,     // more than kMostDegrees degrees, or one not 0 < U < 1
    CvAndK,     // a layer with both cv and k
    Cv,         // cv not finite or ≤ 0
    K,          // k not finite or ≤ 0
    NoDrainage, // neither face drains: the layer never consolidates
    Drainage,   // drainage not both, top or bottom
    U0,         // u0 at only one face, < 0, not finite, or 0 at both
    NoLayer,    // no layer has cv or k
    // Of one method:
    Method,     // the method has no final settlement
    Outside,    // no consolidating layer has a share in it
    Stress,     // u0 at a layer's faces not both ≥ 0, or both 0
    Settlement, // a layer's s∞ (or, layer 0, the method's sFinal) not > 0
    Modulus,    // cv from k with mv not finite or ≤ 0
};

struct ConsolidationRefusal {
    ConsolidationRefusalKind kind = ConsolidationRefusalKind::NoLayer;
    int layer = 0; // the typed layer, 1 up; 0: none
    bool operator==(const ConsolidationRefusal&) const = default;
};

enum class Drainage { Both, Top, Bottom };
enum class CvFrom { Given, Permeability };

// One layer at one time.
struct LayerAtTime {
    double t = 0;
    std::optional<double> timeFactor; // Tv; none for an immediate layer
    double degree = 0;                // U; 1 for an immediate layer
    double settlement = 0;            // U·s∞, mm
};

// What consolidates: none for an immediate layer.
struct LayerConsolidation {
    Drainage drainage = Drainage::Both;
    double drainagePath = 0; // Hdr, m
    double sigmaTop = 0;     // the method's σz at the faces, kPa
    double sigmaBottom = 0;
    double u0Top = 0; // the initial excess pore pressure used, kPa
    double u0Bottom = 0;
    bool u0Given = false;
    std::optional<double> alpha; // u_d/u_u, single drainage with u_u > 0
    double cv = 0;               // m²/a
    CvFrom cvFrom = CvFrom::Given;
    std::optional<double> k;  // m/a, when cv comes from it
    double mv = 0;            // MPa⁻¹, s∞′/A
    double es = 0;            // 1/mv, MPa
    std::optional<double> e1; // layer-wise method only
    std::optional<double> a;  // mv(1 + e1), MPa⁻¹, layer-wise method only
};

struct ConsolidationLayer {
    int layer = 0;  // the typed layer, 1 up
    double top = 0; // m below the base
    double bottom = 0;
    double thickness = 0;                            // H
    double sFinal = 0;                               // s∞, mm
    std::optional<LayerConsolidation> consolidation; // none: immediate
    std::vector<LayerAtTime> atTimes;
};

struct MethodAtTime {
    double t = 0;
    double degree = 0;     // s(t)/sFinal
    double settlement = 0; // mm
};

struct DegreeTime {
    double degree = 0; // the 32-bit value read
    double t = 0;      // a
};

enum class ConsolidationNoteKind {
    Outside,   // a consolidating layer with no share in the method: its inputs unused
    Immediate, // a layer without inputs: its settlement counts as complete at once
};

struct ConsolidationNote {
    ConsolidationNoteKind kind = ConsolidationNoteKind::Outside;
    int layer = 0;
    bool operator==(const ConsolidationNote&) const = default;
};

// One method over time; when refused, only the refusal and the notes hold.
struct MethodConsolidation {
    std::optional<ConsolidationRefusal> refused;
    double sFinal = 0; // mm
    double sConsolidating = 0;
    double sImmediate = 0;
    std::vector<ConsolidationLayer> layers; // depth order
    std::vector<MethodAtTime> atTimes;
    std::vector<DegreeTime> degreeTimes;
    double t99 = 0;
    std::vector<MethodAtTime> curve;
    std::vector<ConsolidationNote> notes;
};

struct ConsolidationResult {
    std::optional<ConsolidationRefusal> refused; // then neither method
    std::vector<Stored> times;
    std::vector<Stored> degrees;
    std::optional<MethodConsolidation> layerWise;
    std::optional<MethodConsolidation> codeMethod;
};

} // namespace settlement
