// The texts the 45 input boxes hold when the input window opens: a complete
// worked example (a 2 m x 2 m base loaded with 640 kN, five soil layers), so
// that Compute can be pressed at once. The command-line front end computes
// the same example when it is given no input file.
#pragma once

#include "calc/frontend.h"

#include <array>
#include <string>

namespace settlement {

using BoxTexts = std::array<std::string, kInputBoxes>;

// Index = box number - 1: startupTexts()[0] is the text of Text1. The texts
// are kept exactly as the window shows them ("0.850", "1.0").
BoxTexts startupTexts();

} // namespace settlement
