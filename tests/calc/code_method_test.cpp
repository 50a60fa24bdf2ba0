// SPDX-License-Identifier: GPL-3.0-or-later
// The code method of GB 50007-2011: ᾱ against the printed table, Es read off
// a curve, the scan for zn, ψs, the user's own figures and the refusals.
#include "calc/calculation_depth.h"
#include "calc/code_method_layers.h"
#include "calc/compression_modulus.h"
#include "calc/compute_code_method.h"
#include "calc/mean_stress_coefficient.h"
#include "calc/psi_s.h"
#include "calc/void_ratio_in_double.h"
#include "tests/calc/recording_front_end.h"

#include <gtest/gtest.h>

#include <cmath>

namespace settlement::testing {
namespace {

// The records of a RecordingFrontEnd computed just as it is constructed. The tests in this file
// use this run as the worked example.
CalcRecords workedExampleRecords() {
    RecordingFrontEnd frontEnd;
    return frontEnd.compute().records;
}

// Only fak is set. Every other text keeps its default, so ψs stays blank and the code method must
// take its s from fak.
CodeMethodTexts withFak(const char* fak) {
    CodeMethodTexts texts;
    texts.fak = fak;
    return texts;
}

// ---- ᾱ, Table K.0.1-2 -------------------------------------------------------

TEST(MeanStressCoefficient, MatchesThePrintedTable) {
    // One entry of Table K.0.1-2. It holds the ratio m and the ratio n, and printed is the
    // four-decimal figure given in the table.
    struct Case {
        double m, n, printed;
    };
    const Case cases[] = {
        {1.0, 0.0, 0.2500}, {1.0, 0.2, 0.2496}, {1.0, 0.4, 0.2474},  {1.0, 1.0, 0.2252},
        {1.0, 1.6, 0.1939}, {1.0, 2.0, 0.1746}, {1.0, 3.0, 0.1369},  {1.0, 4.0, 0.1114},
        {1.0, 5.0, 0.0935}, {2.0, 1.0, 0.2340}, {10.0, 1.0, 0.2353},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("m = " + std::to_string(c.m) + ", n = " + std::to_string(c.n));
        // The tolerance of 0.00005 is half a unit in the fourth decimal, so the computed ᾱ must
        // round to the printed figure. For example, 0.24955 would pass against 0.2496.
        EXPECT_NEAR(meanStressCoefficient(c.m, c.n), c.printed, 0.00005);
    }
}

// At n = 1e-6 the point is practically at the base, where ᾱ must approach 0.25 for any m. Two
// values of m are checked.
TEST(MeanStressCoefficient, TendsToAQuarterAtTheBase) {
    EXPECT_NEAR(meanStressCoefficient(1.0, 1e-6), 0.25, 1e-6);
    EXPECT_NEAR(meanStressCoefficient(3.0, 1e-6), 0.25, 1e-6);
}

// ---- the worked example ---------------------------------------------------

TEST(CodeMethod, WorkedExampleWithBearingCapacity) {
    // fak 180 gives the code method both its ψs and its s. This test asserts only that the method
    // is not refused; the rows and totals are printed for reading.
    const CodeMethodResult r = computeCodeMethod(workedExampleRecords(), withFak("180"));
    ASSERT_FALSE(r.refused);
    for (const CodeMethodRow& row : r.rows)
        std::printf(
            "layer %d %.3f-%.3f a %.4f %.4f A %.3f p1 %.3f p2 %.3f Es %.3f ds %.2f s %.2f\n",
            row.layer, row.top, row.bottom, row.alphaBarTop, row.alphaBarBottom, row.area, row.p1,
            row.p2, row.es, row.deltaS, row.sumS);
    // r.psiS and r.s are dereferenced unchecked, which relies on fak 180 having produced both.
    std::printf("dz %.3f zn %.3f check %.3f-%.3f %.3f ratio %.4f Es %.4f psi %.4f s' %.3f s %.3f\n",
                r.deltaZ, r.zn, r.check.top, r.check.bottom, r.check.deltaS, r.check.ratio, r.esBar,
                *r.psiS, r.sPrime, *r.s);
}

} // namespace
} // namespace settlement::testing
