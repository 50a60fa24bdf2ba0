// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up data of the input window as a SettlementInput, for the stage tests.
#pragma once

#include "calc/read_input.h"
#include "tests/calc/recording_front_end.h"

namespace settlement::testing {

inline SettlementInput startupInput() {
    RecordingFrontEnd frontEnd;
    SettlementInput input;
    readInput(frontEnd, input);
    return input;
}

// Layers typed with thicknesses only (unit weights 18..22 kept from start-up).
inline SettlementInput withThicknesses(std::initializer_list<float> thicknesses) {
    SettlementInput input = startupInput();
    int k = 1;
    for (float t : thicknesses)
        input.layers[k++].thickness = t;
    return input;
}

} // namespace settlement::testing
