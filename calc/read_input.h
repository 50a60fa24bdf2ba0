// The 45 input boxes and the fields of SettlementInput they feed.
#pragma once

#include "calc/frontend.h"
#include "calc/records.h"

namespace settlement {

// Boxes of one soil layer: thickness, unit weight and the first of its six
// void ratios (0 to 400 kPa, numbered on). Layers 4 and 5 were added to the
// window later, so their boxes are numbered after the others.
struct LayerBoxes {
    int thickness;
    int unitWeight;
    int firstVoidRatio;
};
inline constexpr LayerBoxes kLayerBoxes[kInputLayers] = {
    {5, 8, 11}, {6, 9, 17}, {7, 10, 23}, {30, 31, 32}, {38, 39, 40}};
inline constexpr int kVoidRatiosPerCurve = 6;

// The field that box TextN (N = 1 to 45) feeds.
Stored& fieldOfBox(SettlementInput& input, int box);

enum class ReadResult { Read, NotFinite };

struct InputReading {
    ReadResult result = ReadResult::Read;
    int box = 0; // the first box whose number is beyond the 32-bit range
};

// Reads every box with readNumber and keeps it as a 32-bit value. A number
// that does not fit in 32 bits (or is infinite) is reported, not kept.
InputReading readInput(const SettlementFrontEnd& frontEnd, SettlementInput& input);

} // namespace settlement
