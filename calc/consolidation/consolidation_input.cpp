// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/consolidation/consolidation_input.h"

#include "calc/read_number.h"

#include <string_view>

namespace settlement {
namespace {

// The three UTF-8 bytes of U+3000, matched as one unit so that half of it is never stripped.
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80"; // U+3000

// The length of the blank at the start of text, 0 when there is none.
std::size_t blankAtStart(std::string_view text) {
    if (text.empty())
        return 0;
    const char c = text.front();
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
        return 1;
    return text.starts_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

std::size_t blankAtEnd(std::string_view text) {
    if (text.empty())
        return 0;
    const char c = text.back();
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
        return 1;
    return text.ends_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

// Text that is only blanks is "not given". Any other text is read and stored, and whether it is a
// usable number is left to checkConsolidationInput.
std::optional<Stored> valueOf(const std::string& text) {
    if (withoutEndBlanks(text).empty())
        return std::nullopt;
    return store(readNumber(text));
}

// Blank entries are dropped, so positions shift: {"1", "", "3"} gives two values.
std::vector<Stored> valuesOf(const std::vector<std::string>& texts) {
    std::vector<Stored> values;
    for (const std::string& text : texts) {
        if (const std::optional<Stored> value = valueOf(text))
            values.push_back(*value);
    }
    return values;
}

} // namespace

// Strips repeatedly from each end, so mixed blanks such as space, tab, U+3000 around "5" all go
// and "5" is left.
std::string withoutEndBlanks(const std::string& text) {
    std::string_view rest = text;
    while (const std::size_t n = blankAtStart(rest))
        rest.remove_prefix(n);
    while (const std::size_t n = blankAtEnd(rest))
        rest.remove_suffix(n);
    return std::string(rest);
}

// There is always one entry per layer of layerCount. Texts past that count are ignored, and layers
// without texts keep no values and empty drainage, so they are not consolidating.
ConsolidationInput readConsolidationInput(const ConsolidationTexts& texts, int layerCount) {
    ConsolidationInput in;
    in.layers.resize(static_cast<std::size_t>(layerCount));
    for (std::size_t i = 0; i < texts.layers.size() && i < in.layers.size(); ++i) {
        const ConsolidationLayerTexts& typed = texts.layers[i];
        ConsolidationLayerInput& layer = in.layers[i];
        layer.cv = valueOf(typed.cv);
        layer.k = valueOf(typed.k);
        layer.drainage = withoutEndBlanks(typed.drainage);
        layer.u0Top = valueOf(typed.u0Top);
        layer.u0Bottom = valueOf(typed.u0Bottom);
    }
    in.times = valuesOf(texts.times);
    in.degrees = valuesOf(texts.degrees);
    return in;
}

} // namespace settlement
