// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/compressibility.h"

#include "calc/number.h"
#include "calc/read_number.h"

#include <cmath>

namespace settlement {

namespace {

// A void ratio as a box keeps it; none for a blank text.
std::optional<double> voidRatioTyped(const std::string& text) {
    // Only an empty reading gives none; any other fit yields the value as read and stored.
    const NumberReading reading = readNumberInFull(text);
    if (reading.fit == NumberFit::Empty)
        return std::nullopt;
    return wide(store(reading.value));
}

} // namespace

std::optional<Compressibility> compressibilityOf(const LayerTexts& layer) {
    const std::optional<double> e100 = voidRatioTyped(layer.voidRatios[kVoidRatioAt100]);
    const std::optional<double> e200 = voidRatioTyped(layer.voidRatios[kVoidRatioAt200]);
    if (!e100 || !e200)
        return std::nullopt;
    // Example: e100 0.80 and e200 0.76 give a1-2 = 0.4 MPa⁻¹ and Es1-2 = 1.8/0.4 = 4.5 MPa.
    const double a12 = (*e100 - *e200) / kCompressibilityStepMPa;
    // A curve that does not fall from 100 to 200 kPa, or a NaN read, has no figures.
    if (!std::isfinite(a12) || a12 <= 0)
        return std::nullopt;
    const double es12 = (1 + *e100) / a12;
    if (!std::isfinite(es12))
        return std::nullopt;
    return Compressibility{a12, es12};
}

} // namespace settlement
