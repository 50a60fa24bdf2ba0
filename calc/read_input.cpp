#include "calc/read_input.h"

#include "calc/read_number.h"

#include <cmath>

namespace settlement {
namespace {

Stored& voidRatio(EpCurve& c, int index) {
    Stored* ratios[] = {&c.e0, &c.e50, &c.e100, &c.e200, &c.e300, &c.e400};
    return *ratios[index];
}

} // namespace

Stored& fieldOfBox(SettlementInput& input, int box) {
    switch (box) {
    case 1:
        return input.load;
    case 2:
        return input.baseDepth;
    case 3:
        return input.baseLength;
    case 4:
        return input.baseWidth;
    case 29:
        return input.waterTableDepth;
    default:
        break;
    }
    for (int k = 1; k <= kInputLayers; ++k) {
        const LayerBoxes& boxes = kLayerBoxes[k - 1];
        SoilLayerInput& layer = input.layers[k];
        if (box == boxes.thickness)
            return layer.thickness;
        if (box == boxes.unitWeight)
            return layer.unitWeight;
        if (box >= boxes.firstVoidRatio && box < boxes.firstVoidRatio + kVoidRatiosPerCurve)
            return voidRatio(layer.curve, box - boxes.firstVoidRatio);
    }
    indexOutOfRange(box, 1, kInputBoxes);
}

InputReading readInput(const SettlementFrontEnd& frontEnd, SettlementInput& input) {
    for (int box = 1; box <= kInputBoxes; ++box) {
        const Stored value = store(readNumber(frontEnd.boxText(box)));
        if (!std::isfinite(value))
            return {ReadResult::NotFinite, box};
        fieldOfBox(input, box) = value;
    }
    return {};
}

} // namespace settlement
