// SPDX-License-Identifier: GPL-3.0-or-later
// What the code method (GB 50007-2011 §5.3.5–5.3.8) gives for one run, in
// double precision: the table a textbook prints, the check of the
// calculation depth, the equivalent modulus, ψs and the settlement.
#pragma once

#include "calc/code_method/code_method_input.h"

#include <optional>
#include <vector>

namespace settlement {

// One row of the table: a layer (or its part above zn).
struct CodeMethodRow {
    int layer = 0;             // the typed layer, 1 to M
    double top = 0;            // m below the base
    double bottom = 0;         // m below the base
    double alphaBarTop = 0;    // ᾱ at the top
    double alphaBarBottom = 0; // ᾱ at the bottom
    double area = 0;           // 4·p0·(z_i·ᾱ_i − z_{i−1}·ᾱ_{i−1}), kPa·m
    double p1 = 0;             // kPa
    double p2 = 0;             // kPa
    std::optional<double> e1;  // none when Es is given
    std::optional<double> e2;
    double es = 0; // MPa
    bool esGiven = false;
    double deltaS = 0; // Δs', mm
    double sumS = 0;   // ΣΔs' down to the bottom of this row, mm
};

// The settlement of the slice Δz thick just above zn.
struct CodeMethodCheck {
    double top = 0;    // m
    double bottom = 0; // m (= zn)
    double deltaS = 0; // Δs'n, mm
    double ratio = 0;  // Δs'n / s'
    bool met = false;  // Δs'n ≤ 0.025 s'
};

enum class ZnRule {
    Given,               // the user's zn
    Auto,                // the first candidate that passes (the bottom of the profile included)
    ProfileBottom,       // none passes, or the given zn lies below the profile
    IncompressibleLayer, // the top of the layer marked rock or hard (§5.3.8)
};

enum class CodeMethodNoteKind {
    CarriedThroughSofterLayer, // a softer layer below stopped a candidate: layer and es name it
    NoCandidatePasses,         // the 0.025 condition is not met within the soil given
    GivenZnBelowProfile,       // the given zn lies below the profile: its bottom is used
    IncompressibleLayer,       // zn stops at the top of the layer marked rock or hard
};

struct CodeMethodNote {
    CodeMethodNoteKind kind = CodeMethodNoteKind::NoCandidatePasses;
    int layer = 0;
    double es = 0; // MPa: the whole-layer Es of the softer layer
    bool operator==(const CodeMethodNote&) const = default;
};

enum class CodeMethodRefusalKind {
    BoxNotPositive,            // a given value is not a positive number: box names it
    NetPressureNotPositive,    // p0 ≤ 0
    NoSoilBelowBase,           // nothing below the base to settle
    ModulusUnreadable,         // layer's Es cannot be read off its curve: give it
    TooDeepToScan,             // more than kMostCandidates candidates: give zn
    BaseInIncompressibleLayer, // the base at or below the top of the layer marked rock or hard
};

struct CodeMethodRefusal {
    CodeMethodRefusalKind kind = CodeMethodRefusalKind::NoSoilBelowBase;
    CodeMethodBoxProblem box;
    int layer = 0; // for ModulusUnreadable and BaseInIncompressibleLayer
};

// ψs from Table 5.3.5, with the figures of its interpolation.
struct PsiSFromTable {
    double psiS = 0;
    double atFak = 0;              // the row p0 ≥ fak, at Ēs
    double atThreeQuartersFak = 0; // the row p0 ≤ 0.75 fak, at Ēs
    bool belowTable = false;       // Ēs below 2.5 MPa: the first column
    bool aboveTable = false;       // Ēs above 20 MPa: the last column
};

struct CodeMethodResult {
    std::optional<CodeMethodRefusal> refused; // when set, nothing else holds

    double netPressure = 0; // p0, kPa: the layer-wise method's stored value
    double longSide = 0;    // l, m
    double shortSide = 0;   // b, m
    double deltaZ = 0;      // m
    double zn = 0;          // m below the base
    ZnRule znRule = ZnRule::Auto;
    std::optional<double> znSimplified; // b(2.5 − 0.4 ln b), for 1 ≤ b ≤ 30 m
    std::vector<CodeMethodRow> rows;
    CodeMethodCheck check;
    double esBar = 0;                    // Ēs, MPa
    double sPrime = 0;                   // s', mm
    std::optional<double> fak;           // kPa, when given
    std::optional<double> pressureRatio; // p0/fak
    std::optional<double> psiS;          // none without fak and ψs
    bool psiSGiven = false;
    std::optional<PsiSFromTable> psiSTable; // when ψs comes from the table
    std::optional<double> s;                // ψs·s', mm
    std::vector<CodeMethodNote> notes;
};

} // namespace settlement
