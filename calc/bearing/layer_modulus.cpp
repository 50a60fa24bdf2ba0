// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/bearing/layer_modulus.h"

#include "calc/bearing/bearing_input.h"
#include "calc/code_method/compression_modulus.h"
#include "calc/code_method/compute_code_method.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace settlement {

namespace {

// Everything needed to answer Es for any layer during one run. The returned closure holds it
// through a shared pointer, so it stays alive after layerModulusOf returns.
struct RunModuli {
    std::vector<std::string> givenEs; // layer 1 first
    bool laidOut = false;
    CodeMethodProfile profile;
    std::vector<TypedLayerSpan> spans;
    CodeMethodFooting footing;

    // A given Es takes precedence whenever bearingValue reads a value from its text. A finite
    // positive value is returned as not from the curve. A value that is zero, negative or not
    // finite gives none and does not fall back to the curve. Only when no value is read does the
    // curve get a turn.
    SoilModulus of(int layer) const {
        if (layer >= 1 && static_cast<std::size_t>(layer) <= givenEs.size()) {
            if (const std::optional<double> given =
                    bearingValue(givenEs[static_cast<std::size_t>(layer - 1)])) {
                if (std::isfinite(*given) && *given > 0)
                    return {given, false};
                return {};
            }
        }
        // If the soil below the base was never laid out, the profile, spans and footing stay at
        // their defaults, so no curve can be read.
        if (!laidOut)
            return {};
        const auto span =
            std::find_if(spans.begin(), spans.end(),
                         [layer](const TypedLayerSpan& s) { return s.layer == layer; });
        if (span == spans.end())
            return {};
        // std::nullopt is passed as the given Es, so the curve alone decides. The result is marked
        // as from the curve even when es comes back empty.
        return {wholeLayerModulus(profile, *span, footing, std::nullopt).es, true};
    }
};

} // namespace

ModulusOf layerModulusOf(const CalcRecords& records, const CodeMethodTexts& texts) {
    // std::function needs a copyable callable. Copying the lambda copies only the pointer, so
    // every copy shares this one RunModuli.
    auto moduli = std::make_shared<RunModuli>();
    moduli->givenEs = texts.es;
    moduli->laidOut = belowBaseLaidOut(records);
    if (moduli->laidOut) {
        moduli->profile = codeMethodProfile(records);
        moduli->spans = typedLayerSpans(moduli->profile);
        const double l = wide(records.input.baseLength);
        const double b = wide(records.input.baseWidth);
        // The footing is described by its side ratio and half its shorter side. For a 4 m × 2 m
        // base: m = 4/2 = 2 and halfShort = 1; p0 is the run's net pressure.
        const double longSide = std::max(l, b);
        const double shortSide = std::min(l, b);
        moduli->footing = {longSide / shortSide, shortSide / 2, wide(records.netPressure), {}};
    }
    return [moduli](int layer) { return moduli->of(layer); };
}

} // namespace settlement
