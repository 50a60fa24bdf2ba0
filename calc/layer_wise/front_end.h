// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculation needs from whatever shows it: the windows, the
// command-line front end or a test double. The driver calls these in the
// order the user sees things happen, so a front end only has to carry them out.
#pragma once

#include "calc/input_boxes.h"
#include "calc/message_sink.h"
#include "calc/number.h"

#include <string>
#include <string_view>

namespace settlement {

// The row of point 0, the foundation base.
struct BaseRow {
    Stored selfWeightStress = 0; // sigma_c(0) = p - p0
    Stored netPressure = 0;      // p0
};

// The row of point j >= 1: the values at point j joined with those of
// sublayer j, the sublayer just above it.
struct PointRow {
    int index = 0;
    Stored boundaryDepth = 0;
    Stored sublayerThickness = 0;
    Stored selfWeightStress = 0;
    Stored additionalStress = 0;
    Stored stressCoefficient = 0;
    Stored meanSelfWeightStress = 0;
    Stored meanAdditionalStress = 0;
    Stored meanStressSum = 0;
    Stored e1 = 0;
    Stored e2 = 0;
    Stored sublayerSettlement = 0;
    // e1 or e2 was read at a pressure outside the curve and counts as 0.
    bool e1OutOfRange = false;
    bool e2OutOfRange = false;
};

class SettlementFrontEnd : public MessageSink {
public:
    // UTF-8 text of input box TextN, N = 1 to 45 (calc/input_boxes.h).
    virtual std::string boxText(int box) const = 0;
    // Hides the input window and shows the results window, without waiting.
    virtual void showResultsWindow() = 0;
    virtual void addBaseRow(const BaseRow& row) = 0;
    // The 32-bit running sum; the front end shows it rounded to two decimals.
    virtual void showTotal(Stored totalSettlement) = 0;
    virtual void addPointRow(const PointRow& row) = 0;
};

} // namespace settlement
