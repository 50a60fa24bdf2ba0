// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/project_info.h"

#include "calc/input_boxes.h"
#include "calc/read_number.h"

#include <cmath>
#include <utility>

namespace settlement {

// True as soon as one entry is non-empty. A name made only of blanks counts here, although
// layerTitle trims it away.
bool ProjectInfo::namesLayers() const {
    for (const std::string& layerName : layerNames) {
        if (!layerName.empty())
            return true;
    }
    return false;
}

// Walks the eight string fields through the member pointers in kProjectFields, then the layer
// names. Any non-empty text, blanks included, makes the info non-empty.
bool ProjectInfo::empty() const {
    for (const ProjectField& field : kProjectFields) {
        if (!(this->*field.field).empty())
            return false;
    }
    return !namesLayers();
}

std::string basisText(const ProjectInfo& info) {
    return info.basis.empty() ? std::string(kDefaultBasis) : info.basis;
}

namespace {

// Strips spaces and tabs at both ends only; an all-blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Compares without case for ASCII letters: OR-ing 0x20 lowers a capital, so "20CM" matches "cm".
// For this to work, end must be written in lower case.
bool endsWith(std::string_view text, std::string_view end) {
    if (text.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        const char a = text[text.size() - end.size() + i];
        if ((a | 0x20) != end[i])
            return false;
    }
    return true;
}

} // namespace

AllowableReading readAllowableSettlement(std::string_view text) {
    text = trimmed(text);
    // Empty or blank: no value, and readOtherwise stays false.
    if (text.empty())
        return {};
    // The unit after the number: mm as the field says, or cm.
    double factor = 1;
    // At most one unit is stripped, then the blanks before it, so "20 cm" reads as 20 with factor
    // 10.
    for (const auto& [unit, mmPerUnit] : {std::pair<std::string_view, double>{"mm", 1.0},
                                          std::pair<std::string_view, double>{"cm", 10.0}}) {
        if (endsWith(text, unit)) {
            text = trimmed(text.substr(0, text.size() - unit.size()));
            factor = mmPerUnit;
            break;
        }
    }
    // Read like every box of the program; a limit of 0 or less, or one that
    // is not finite, would judge nothing.
    const NumberReading reading = readNumberInFull(text);
    AllowableReading allowable;
    // valueRead keeps even a zero or negative product, so the note can say what was read. mm is
    // set only when the product is finite and positive: "20cm" gives 20 × 10 = 200 mm.
    allowable.valueRead = reading.value * factor;
    allowable.readOtherwise = reading.fit != NumberFit::Whole;
    if (std::isfinite(allowable.valueRead) && allowable.valueRead > 0)
        allowable.mm = allowable.valueRead;
    return allowable;
}

std::optional<double> allowableSettlementMm(const ProjectInfo& info) {
    return readAllowableSettlement(info.allowableSettlement).mm;
}

std::string layerTitle(const ProjectInfo& info, std::size_t layer) {
    // The 1-based layer numeral comes first. A layer beyond layerNames, or a blank name, leaves
    // the numeral alone.
    std::string title = layerName(static_cast<int>(layer) + 1);
    if (layer < info.layerNames.size() && !trimmed(info.layerNames[layer]).empty())
        title += " " + std::string(trimmed(info.layerNames[layer]));
    return title;
}

} // namespace settlement
