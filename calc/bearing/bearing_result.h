// SPDX-License-Identifier: GPL-3.0-or-later
// What the bearing-capacity check (GB 50007-2011 §5.2) gives for one footing:
// the base pressures, fa, the checks of §5.2.1, the soft underlying layers of
// §5.2.7 and the verdict, as numbers and kinds; or the refusal that stopped it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace settlement {

// Why the check cannot be made, in the order the conditions are tried.
enum class BearingRefusalKind {
    Value,             // a value is not finite, or a thickness negative: `value` names it
    Size,              // l ≤ 0 or b ≤ 0
    Depth,             // d < 0 or the depth of Gk < 0
    Profile,           // the base at or below the bottom of the soil: no bearing layer
    SoftLayers,        // a named soft layer is no layer below the bearing layer, or named twice
    Method,            // a method that is neither 5.2.4 nor 5.2.5
    Fak,               // 5.2.4 without fak of the bearing layer (or no fak and no φk)
    Class,             // ηb, ηd cannot be determined, or an unknown soil class
    Strength,          // 5.2.5 with φk missing or outside 0–40°, or ck < 0
    Load,              // Fk + Gk ≤ 0
    Overturn,          // one moment with e ≥ half the side: no pressure left under the base
    Biaxial,           // moments about both axes with pkmin < 0
    EccentricStrength, // 5.2.5 with e > 0.033 of the side
};

// The value a Value refusal names.
enum class BearingValue {
    Length,
    Width,
    Depth,
    WaterTable,
    Fk,
    Mkx,
    Mky,
    WeightDepth,
    Thickness, // of valueLayer
    UnitWeight,
};

struct BearingRefusal {
    BearingRefusalKind kind = BearingRefusalKind::Value;
    std::optional<std::int64_t> layer; // the layer concerned, or the soft-layer entry named
    BearingValue value = BearingValue::Length;
    int valueLayer = 0; // for Thickness and UnitWeight
};

enum class Eccentricity { None, Small, Large, Biaxial };

enum class BearingMethod { Table524, Strength525 }; // fa by §5.2.4 (fak) or §5.2.5 (φk, ck)

// A pressure against its limit.
struct PressureCheck {
    double value = 0;
    double limit = 0;
    bool ok = false;
};

enum class RatioClamp { None, Below3, Above10 };
enum class SoftLayerRefusalKind { Fak, Class, Modulus };

// One soft underlying layer (§5.2.7); refused: only layer and refused hold.
struct SoftLayerCheck {
    int layer = 0;
    std::optional<SoftLayerRefusalKind> refused;
    double z = 0;      // m, from the base to the layer's top
    double zOverB = 0; // z over the shorter side
    double es1 = 0;    // MPa, the bearing layer's
    double es2 = 0;    // MPa, this layer's
    bool esFromCurve = false;
    double esRatio = 0;
    RatioClamp ratioClamped = RatioClamp::None;
    double theta = 0; // degrees
    double pc = 0;    // kPa, σc at the base
    double pz = 0;    // kPa
    double pcz = 0;   // kPa, σc at the layer's top
    double gammaM = 0;
    double etaD = 0;
    double fak = 0;
    double faz = 0;
    double sum = 0; // pz + pcz
    bool ok = false;
};

struct BearingResult {
    std::optional<BearingRefusal> refused; // when set, nothing else holds

    double fk = 0;
    bool fkFromLoad = false;
    double mkx = 0, mky = 0;
    double l = 0, b = 0, width = 0, area = 0, d = 0, weightDepth = 0;
    double hw = 0, gk = 0, n = 0, pk = 0;
    Eccentricity eccentricity = Eccentricity::None;
    double ex = 0, ey = 0;
    std::optional<double> a; // large eccentricity only
    double pkmax = 0, pkmin = 0;

    int bearingLayer = 0; // 1 from the ground surface
    BearingMethod method = BearingMethod::Table524;
    std::optional<std::string> soilClass; // as given
    double gamma = 0;
    std::optional<double> gammaM; // none when d = 0
    double bUsed = 0;
    // §5.2.4
    std::optional<double> fak, etaB, etaD, widthTerm, depthTerm;
    // §5.2.5
    std::optional<double> phik, ck, mb, md, mc;
    std::optional<bool> sandRule;
    std::optional<double> mbTerm, mdTerm, mcTerm;
    double fa = 0;

    PressureCheck checkAverage;
    std::optional<PressureCheck> checkEdge; // with a moment
    bool softLayersGiven = false;           // named by the user, else found by Es
    std::vector<SoftLayerCheck> softLayers;
    std::optional<bool> verdict; // none: a soft layer could not be checked
};

} // namespace settlement
