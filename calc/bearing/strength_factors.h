// SPDX-License-Identifier: GPL-3.0-or-later
// Table 5.2.5 of GB 50007-2011: the bearing-capacity factors Mb, Md, Mc by the
// friction angle φk, on straight lines between the rows.
#pragma once

namespace settlement {

struct StrengthFactors {
    double mb = 0;
    double md = 0;
    double mc = 0;
};

// φk from 0° to 40°.
StrengthFactors strengthFactors(double phik);

} // namespace settlement
