// SPDX-License-Identifier: GPL-3.0-or-later
// The extra inputs of the code method (GB 50007-2011): the bearing capacity
// fak, and the figures a user may give instead of letting the method find
// them (ψs, the calculation depth zn, and Es of any layer).
#pragma once

#include "calc/records.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace settlement {

// The boxes as typed; an empty (or blank) box means "from the method".
struct CodeMethodTexts {
    std::string fak;  // kPa
    std::string psiS; // settlement factor
    std::string zn;   // m below the base
    // MPa, layers 1 to M from the ground down (at least five entries; a
    // layer beyond them is blank).
    std::vector<std::string> es = std::vector<std::string>(kInputLayers);
    // The layer marked rock or a hard layer (§5.3.8), 1 to M: from its top
    // down nothing is compressible. 0: none.
    int incompressibleFrom = 0;

    // True when no box holds anything but blanks and no layer is marked.
    bool blank() const;
    bool operator==(const CodeMethodTexts&) const = default;
};

// Which box a value came from, for a refusal that names it.
enum class CodeMethodBox { Fak, PsiS, Zn, Es };

// The boxes read with readNumber and kept as 32-bit values, as the form's
// boxes are; a blank box gives no value.
struct CodeMethodInput {
    std::optional<double> fak;
    std::optional<double> psiS;
    std::optional<double> zn;
    std::vector<std::optional<double>> es; // index 0 = layer 1
};

// The first box whose value is not a positive finite number, if any.
struct CodeMethodBoxProblem {
    CodeMethodBox box = CodeMethodBox::Fak;
    int layer = 0;    // 1 to M for Es
    std::string text; // as typed
    double value = 0; // as read
};

struct CodeMethodReading {
    CodeMethodInput input;
    std::optional<CodeMethodBoxProblem> problem;
};

CodeMethodReading readCodeMethodInput(const CodeMethodTexts& texts);

} // namespace settlement
