// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/code_method_input.h"

#include "calc/number.h"
#include "calc/read_number.h"

#include <cmath>

namespace settlement {
namespace {

// Blanks as readNumber skips them: a box holding only these is empty.
bool isBlank(const std::string& text) {
    // An index loop lets a three-byte ideographic space be stepped over as one character.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        // U+3000 IDEOGRAPHIC SPACE, E3 80 80 in UTF-8
        if (text.compare(i, 3, "\xE3\x80\x80") == 0) {
            i += 2;
            continue;
        }
        // Any other character makes the box non-blank. An empty string counts as blank.
        return false;
    }
    return true;
}

// The value of a box, kept as a 32-bit number like the form's boxes.
std::optional<double> boxValue(const std::string& text) {
    if (isBlank(text))
        return std::nullopt;
    // The number read is passed through store and back through wide, so it carries the same
    // rounding as the form's own boxes.
    return wide(store(readNumber(text)));
}

bool usable(const std::optional<double>& value) {
    // An empty box is acceptable. A present value must be finite and above zero, so 0 is refused.
    return !value || (std::isfinite(*value) && *value > 0);
}

} // namespace

bool CodeMethodTexts::blank() const {
    // A layer marked incompressible counts as input even when every text box is empty.
    if (incompressibleFrom != 0)
        return false;
    if (!isBlank(fak) || !isBlank(psiS) || !isBlank(zn))
        return false;
    for (const std::string& text : es) {
        if (!isBlank(text))
            return false;
    }
    return true;
}

CodeMethodReading readCodeMethodInput(const CodeMethodTexts& texts) {
    CodeMethodReading reading;
    CodeMethodInput& in = reading.input;
    in.fak = boxValue(texts.fak);
    in.psiS = boxValue(texts.psiS);
    in.zn = boxValue(texts.zn);
    for (const std::string& text : texts.es)
        in.es.push_back(boxValue(text));

    const auto problem = [](CodeMethodBox box, int layer, const std::string& text,
                            const std::optional<double>& value) {
        // The record keeps the box, the 1-based layer for Es (0 otherwise), the raw text and the
        // value, or 0 when there is none.
        return CodeMethodBoxProblem{box, layer, text, value.value_or(0)};
    };
    // The boxes are checked in the order fak, ψs, zn, then Es layer by layer. Only the first one
    // that fails is reported.
    if (!usable(in.fak))
        reading.problem = problem(CodeMethodBox::Fak, 0, texts.fak, in.fak);
    else if (!usable(in.psiS))
        reading.problem = problem(CodeMethodBox::PsiS, 0, texts.psiS, in.psiS);
    else if (!usable(in.zn))
        reading.problem = problem(CodeMethodBox::Zn, 0, texts.zn, in.zn);
    else {
        for (std::size_t k = 0; k < in.es.size(); ++k) {
            if (!usable(in.es[k])) {
                reading.problem =
                    problem(CodeMethodBox::Es, static_cast<int>(k) + 1, texts.es[k], in.es[k]);
                // Stopping here keeps the shallowest bad Es as the reported problem.
                break;
            }
        }
    }
    return reading;
}

} // namespace settlement
