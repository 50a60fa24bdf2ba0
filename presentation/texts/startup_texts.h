// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the 45 input boxes hold when the input window opens: a complete
// worked example (a 2 m x 2 m base loaded with 640 kN, five soil layers), so
// that Compute can be pressed at once. The command-line front end computes
// the same example when it is given no input file.
#pragma once

#include "calc/input_boxes.h"

namespace settlement {

// Indexed like every BoxTexts (boxIndex). The texts are kept exactly as the
// window shows them ("0.850", "1.0").
BoxTexts startupTexts();

} // namespace settlement
