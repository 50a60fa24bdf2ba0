// SPDX-License-Identifier: GPL-3.0-or-later
// The average degree of consolidation U(Tv) of one layer, exact: Terzaghi's
// Fourier solution for an initial excess pore pressure linear from u_d at
// the drained face to u_u at the other (impermeable) face.
#pragma once

namespace settlement {

// The shape of the initial excess pore pressure as weights of the two faces:
// w_d = u_d/(u_d + u_u), w_u = u_u/(u_d + u_u); double drainage is 1/2, 1/2
// for any linear shape.
struct PorePressureShape {
    double drained = 0.5;
    double undrained = 0.5;
};

// U at the time factor Tv: 0 for Tv ≤ 0; the short-time form below
// kShortTimeFactor, U = 4·w_d·sqrt(Tv/π) + 2·(w_u − w_d)·Tv; else
// 1 − Σ c_m·exp(−M_m²·Tv), M_m = (2m + 1)π/2,
// c_m = 4·(w_d/M_m² + (w_u − w_d)·(−1)^m/M_m³).
double averageDegree(double timeFactor, const PorePressureShape& shape);

} // namespace settlement
