// SPDX-License-Identifier: GPL-3.0-or-later
// The settlement factor ψs of GB 50007-2011 Table 5.3.5.
#pragma once

#include "calc/code_method/code_method_result.h"

namespace settlement {

// ψs at the equivalent modulus esBar (MPa) for net pressure p0 and bearing
// capacity fak (kPa): straight lines between the columns, and between the two
// rows for 0.75 < p0/fak < 1; Ēs outside 2.5 to 20 MPa takes the end column.
PsiSFromTable psiSFromTable(double esBar, double p0, double fak);

} // namespace settlement
