// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/bearing/bearing_input.h"

#include "calc/number.h"
#include "calc/read_number.h"

#include <cmath>
#include <limits>

namespace settlement {

namespace {

// Blankness goes by the same reader that reads the values: a text is blank when readNumberInFull
// reports an Empty fit.
bool isBlank(const std::string& text) {
    return readNumberInFull(text).fit == NumberFit::Empty;
}

// A double kept in 32 bits; one beyond the float range becomes infinite, as
// the rounding to nearest would make it.
double kept(double value) {
    // Half an ulp above the largest float: from here on the nearest is infinity.
    constexpr double kOverflow = 0x1.ffffffp127;
    // Infinities and NaN fail isfinite and go through store and wide unchanged. Only finite values
    // at or past the half-ulp bound are turned into a signed infinity here.
    if (std::isfinite(value) && std::fabs(value) >= kOverflow)
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    return wide(store(value));
}

double valueOf(const std::string& text) {
    return kept(readNumber(text));
}

} // namespace

// A layer counts as blank only when all ten of its optional texts are blank.
bool BearingLayerTexts::blank() const {
    return isBlank(soilClass) && isBlank(fak) && isBlank(phik) && isBlank(ck) && isBlank(e) &&
           isBlank(il) && isBlank(alphaW) && isBlank(rhoC) && isBlank(etaB) && isBlank(etaD);
}

bool FootingBearingTexts::blank() const {
    return isBlank(fk) && isBlank(mkx) && isBlank(mky);
}

// Every layer and every plan footing must be blank and the check not asked for. A list that holds
// only blank entries still counts as blank.
bool BearingTexts::blank() const {
    for (const BearingLayerTexts& layer : layers) {
        if (!layer.blank())
            return false;
    }
    for (const FootingBearingTexts& footing : footings) {
        if (!footing.blank())
            return false;
    }
    return !checked;
}

// A k past the end of footings gives empty texts, so readBearingInput later takes the box load and
// zero moments. The footings list is cleared so the copy describes one footing only.
BearingTexts footingBearingTexts(const BearingTexts& texts, std::size_t k) {
    BearingTexts own = texts;
    const FootingBearingTexts footing =
        k < texts.footings.size() ? texts.footings[k] : FootingBearingTexts{};
    own.fk = footing.fk;
    own.mkx = footing.mkx;
    own.mky = footing.mky;
    own.footings.clear();
    return own;
}

// A given text is read exactly as a box is, through readNumber and kept, so both give the same
// value.
std::optional<double> bearingValue(const std::string& text) {
    if (isBlank(text))
        return std::nullopt;
    return kept(readNumber(text));
}

// The text is returned unchanged, not matched against any list; computeBearing and the class
// tables judge it.
std::optional<std::string> bearingCode(const std::string& text) {
    if (isBlank(text))
        return std::nullopt;
    return text;
}

BearingInput readBearingInput(const BoxTexts& boxes, const BearingTexts& texts) {
    return readBearingInput(inputTextsOf(boxes), texts);
}

BearingInput readBearingInput(const InputTexts& input, const BearingTexts& texts) {
    // Box texts have no blank test: unlike the check's own texts, they always give a value.
    const auto boxValue = [&input](int box) { return valueOf(input.text(box)); };
    BearingInput in;
    in.l = boxValue(basicBox(&SettlementInput::baseLength).number);
    in.b = boxValue(basicBox(&SettlementInput::baseWidth).number);
    in.d = boxValue(basicBox(&SettlementInput::baseDepth).number);
    in.waterTableDepth = boxValue(basicBox(&SettlementInput::waterTableDepth).number);
    const std::optional<double> fk = bearingValue(texts.fk);
    // fkFromLoad records that Fk fell back on the settlement load, so a result can say where its
    // Fk came from.
    in.fkFromLoad = !fk;
    in.fk = fk ? *fk : boxValue(basicBox(&SettlementInput::load).number);
    in.mkx = bearingValue(texts.mkx).value_or(0.0);
    in.mky = bearingValue(texts.mky).value_or(0.0);
    // in.d is read above, so a blank weight depth can default to it.
    in.weightDepth = bearingValue(texts.weightDepth).value_or(in.d);
    in.method = bearingCode(texts.method);
    in.softLayers = texts.softLayers;
    // The count comes from the input and may exceed the typed layers; missing ones read as empty
    // texts. When the bearing texts are shorter, the optional figures stay none.
    const auto layerCount = static_cast<std::size_t>(input.layerCount());
    for (std::size_t i = 0; i < layerCount; ++i) {
        const LayerTexts typed = i < input.layers.size() ? input.layers[i] : LayerTexts{};
        BearingLayer layer;
        layer.thickness = valueOf(typed.thickness);
        layer.unitWeight = valueOf(typed.unitWeight);
        if (i < texts.layers.size()) {
            const BearingLayerTexts& t = texts.layers[i];
            layer.soilClass = bearingCode(t.soilClass);
            layer.fak = bearingValue(t.fak);
            layer.phik = bearingValue(t.phik);
            layer.ck = bearingValue(t.ck);
            layer.e = bearingValue(t.e);
            layer.il = bearingValue(t.il);
            layer.alphaW = bearingValue(t.alphaW);
            layer.rhoC = bearingValue(t.rhoC);
            layer.etaB = bearingValue(t.etaB);
            layer.etaD = bearingValue(t.etaD);
        }
        // One entry is kept per counted layer, so index i is layer i + 1, which computeBearing
        // relies on.
        in.layers.push_back(std::move(layer));
    }
    return in;
}

} // namespace settlement
