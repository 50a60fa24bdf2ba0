// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/compute_code_method.h"

#include "calc/code_method/calculation_depth.h"
#include "calc/code_method/code_method_layers.h"
#include "calc/code_method/psi_s.h"

#include <algorithm>
#include <cmath>

namespace settlement {
namespace {

// Only the refusal is set; every other field keeps its default.
CodeMethodResult refused(CodeMethodRefusal refusal) {
    CodeMethodResult result;
    result.refused = refusal;
    return result;
}

// A given ψs wins over the table even when fak is given, and fak and p0/fak are still recorded.
// With neither ψs nor fak, psiS and s stay empty.
void settlementFactor(CodeMethodResult& r, const CodeMethodInput& in) {
    r.fak = in.fak;
    if (in.fak)
        r.pressureRatio = r.netPressure / *in.fak;
    if (in.psiS) {
        r.psiS = in.psiS;
        r.psiSGiven = true;
    } else if (in.fak) {
        r.psiSTable = psiSFromTable(r.esBar, r.netPressure, *in.fak);
        r.psiS = r.psiSTable->psiS;
    }
    if (r.psiS)
        r.s = *r.psiS * r.sPrime;
}

} // namespace

CodeMethodResult computeCodeMethod(const CalcRecords& records, const CodeMethodTexts& texts,
                                   const std::function<double(double z)>& addedArea) {
    const CodeMethodReading reading = readCodeMethodInput(texts);
    if (reading.problem)
        return refused({CodeMethodRefusalKind::BoxNotPositive, *reading.problem, 0});
    const CodeMethodInput& in = reading.input;
    const double p0 = records.netPressure;
    // The negated test also refuses a NaN p0.
    if (!(p0 > 0))
        return refused({CodeMethodRefusalKind::NetPressureNotPositive, {}, 0});
    // The profile is built once without the marked layer so that an empty profile caused by the
    // rock or hard layer can be told apart from one with no soil at all.
    if (codeMethodProfile(records).layers.empty())
        return refused({CodeMethodRefusalKind::NoSoilBelowBase, {}, 0});
    const CodeMethodProfile profile = codeMethodProfile(records, texts.incompressibleFrom);
    if (profile.layers.empty())
        return refused(
            {CodeMethodRefusalKind::BaseInIncompressibleLayer, {}, texts.incompressibleFrom});

    CodeMethodResult r;
    r.netPressure = p0;
    // l and b are the longer and shorter sides, whichever box each was typed in.
    r.longSide = std::max(wide(records.input.baseLength), wide(records.input.baseWidth));
    r.shortSide = std::min(wide(records.input.baseLength), wide(records.input.baseWidth));
    const CodeMethodSetting setting{profile,
                                    {r.longSide / r.shortSide, r.shortSide / 2, p0, addedArea},
                                    in.es,
                                    depthStep(r.shortSide)};
    r.deltaZ = setting.deltaZ;
    // The candidate count limits only the scan; a given zn skips it.
    if (!in.zn && tooManyCandidates(setting))
        return refused({CodeMethodRefusalKind::TooDeepToScan, {}, 0});
    const DepthChoice choice =
        in.zn ? givenCalculationDepth(setting, *in.zn) : scanCalculationDepth(setting);
    // The figures are computed again at the chosen zn, so the rows, the check and s' all belong to
    // the depth reported.
    DepthFigures figures = figuresAt(setting, choice.zn);
    // Reports the shallowest layer above zn whose Es could not be read.
    if (figures.unreadableLayer != 0)
        return refused({CodeMethodRefusalKind::ModulusUnreadable, {}, figures.unreadableLayer});

    r.zn = choice.zn;
    r.znRule = choice.rule;
    r.notes = choice.notes;
    r.znSimplified = simplifiedDepth(r.shortSide);
    r.rows = std::move(figures.rows);
    r.check = figures.check;
    r.sPrime = figures.sPrime;
    // Since each Δs' is A/Es, Ēs = ΣA/s' is the area-weighted harmonic mean (kPa·m over MPa gives
    // mm). Example: 100 kPa·m at 5 MPa and 100 kPa·m at 10 MPa give s' = 30 mm and Ēs = 200/30 ≈
    // 6.67 MPa.
    r.esBar = figures.areaSum / figures.sPrime;
    settlementFactor(r, in);
    return r;
}

// Checks only slot 1 and the two pressures.
bool belowBaseLaidOut(const CalcRecords& records) {
    // The split writes the typed layer of every slot it fills.
    return records.profile.slots[1].sourceLayer != 0 && std::isfinite(records.basePressure) &&
           std::isfinite(records.netPressure);
}

} // namespace settlement
