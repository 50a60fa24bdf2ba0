// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees of one run of the layer-wise method, in the order it
// happens: the messages over the input window, the switch to the results
// window, its rows and its total, and the messages that interrupt them. The
// calculation says what happened; each front end words it and shows it.
#pragma once

#include "calc/out_of_range.h"

namespace settlement {

// Why the method cannot compute the input; nothing is shown of it but the
// refusal.
enum class RefusalKind {
    NotFinite,         // a box beyond the 32-bit range (number: the box)
    BaseLength,        // l not above 0 (number: its box)
    BaseWidth,         // b not above the narrowest width (number: its box)
    Pressure,          // the base pressure is not a finite number
    TooManySublayers,  // more than the table's 99 sublayers
    WidthTooLarge,     // 40 b in whole centimetres beyond 32-bit integers (number: b's box)
    ThicknessTooLarge, // 100 t in whole centimetres beyond 32-bit integers
    ZeroDepth,         // a boundary below the base at depth 0 (number: the point)
    NegativeBaseDepth, // d below 0: a base above the ground (number: its box)
};

struct Refusal {
    RefusalKind kind = RefusalKind::NotFinite;
    int number = 0; // the box or the point named, where the kind names one
};

enum class RunEventKind {
    BaseAtOrBelowBottom, // the base at or below the bottom of the profile: a warning
    Refused,             // refusal: the run ends here
    ResultsWindow,       // the input window gives way to the results window
    BaseRow,             // the row of point 0
    OutOfRange,          // a void ratio asked for off the e-p curve (where)
    VoidRatioMinusOne,   // sublayer number's e1 is -1: it settles 0
    Total,               // the total settlement
    PointRow,            // the row of point number
};

struct RunEvent {
    RunEventKind kind = RunEventKind::ResultsWindow;
    int number = 0;         // the point of a PointRow, the sublayer of VoidRatioMinusOne
    OutOfRangeRead where{}; // of an OutOfRange
    Refusal refusal{};      // of a Refused
};

// Whether the user is shown a message for this event (a modal box in the
// windows, a line on standard error in settlement-cli).
constexpr bool isMessage(RunEventKind kind) {
    return kind == RunEventKind::BaseAtOrBelowBottom || kind == RunEventKind::Refused ||
           kind == RunEventKind::OutOfRange || kind == RunEventKind::VoidRatioMinusOne;
}

} // namespace settlement
