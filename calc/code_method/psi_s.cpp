// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/psi_s.h"

#include "calc/code_method_constants.h"

#include <array>
#include <cstddef>

namespace settlement {
namespace {

// One column of the table: Ēs, and ψs in the upper row and in the lower row of pressure.
struct PsiSColumn {
    double esBar;      // MPa
    double atFak;      // p0 ≥ fak
    double atLowerFak; // p0/fak ≤ kLowerPressureRatio
};
// The columns must stay in ascending Ēs for the column search below.
constexpr std::array<PsiSColumn, 5> kPsiSTable{{
    {2.5, 1.4, 1.1},
    {4.0, 1.3, 1.0},
    {7.0, 1.0, 0.7},
    {15.0, 0.4, 0.4},
    {20.0, 0.2, 0.2},
}};

// A straight line through (x0, y0) and (x1, y1) evaluated at x; every call passes x0 ≠ x1.
double between(double x, double x0, double x1, double y0, double y1) {
    return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}

} // namespace

PsiSFromTable psiSFromTable(double esBar, double p0, double fak) {
    PsiSFromTable t;
    const PsiSColumn& first = kPsiSTable.front();
    const PsiSColumn& last = kPsiSTable.back();
    // Ēs exactly 2.5 MPa takes the first column without being flagged as below the table.
    if (esBar <= first.esBar) {
        t.belowTable = esBar < first.esBar;
        t.atFak = first.atFak;
        t.atThreeQuartersFak = first.atLowerFak;
    } else if (esBar >= last.esBar) {
        t.aboveTable = esBar > last.esBar;
        t.atFak = last.atFak;
        t.atThreeQuartersFak = last.atLowerFak;
    } else {
        // Here Ēs lies strictly between the end columns, so the search stops at the first column
        // whose Ēs is not below it.
        std::size_t i = 1;
        while (esBar > kPsiSTable[i].esBar)
            ++i;
        const PsiSColumn& lo = kPsiSTable[i - 1];
        const PsiSColumn& hi = kPsiSTable[i];
        // Example: Ēs 5.5 MPa lies halfway between 4.0 and 7.0, so atFak = 1.15 and the lower row
        // gives 0.85.
        t.atFak = between(esBar, lo.esBar, hi.esBar, lo.atFak, hi.atFak);
        t.atThreeQuartersFak = between(esBar, lo.esBar, hi.esBar, lo.atLowerFak, hi.atLowerFak);
    }
    // Example: p0/fak = 0.875 lies halfway between 0.75 and 1, so with the figures above ψs =
    // (0.85 + 1.15)/2 = 1.0.
    const double ratio = p0 / fak;
    if (ratio >= 1)
        t.psiS = t.atFak;
    else if (ratio <= kLowerPressureRatio)
        t.psiS = t.atThreeQuartersFak;
    else
        t.psiS = between(ratio, kLowerPressureRatio, 1, t.atThreeQuartersFak, t.atFak);
    return t;
}

} // namespace settlement
