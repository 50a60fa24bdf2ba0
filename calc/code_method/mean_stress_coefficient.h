// SPDX-License-Identifier: GPL-3.0-or-later
// The mean additional-stress coefficient ᾱ of GB 50007 Appendix K (Table
// K.0.1-2): the mean, over the depth 0 to z, of the vertical stress under a
// corner of a uniformly loaded rectangle, as a fraction of the load.
#pragma once

namespace settlement {

// ᾱ under the corner of a rectangle with side ratio m = l/b (either way round:
// ᾱ is symmetric in l and b) at n = z/b, in closed form; ᾱ(0) = 0.25.
double meanStressCoefficient(double m, double n);

} // namespace settlement
