// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/input_file.h"

#include <nlohmann/json.hpp>

namespace settlement {

// Builds an ordered JSON object, so the keys come out in the order they are set: the format
// version, the basic boxes in kBasicBoxes order, "layers", and then the project fields only when
// the project is not empty.
std::string writeInputFile(const BoxTexts& boxes, const ProjectInfo& project) {
    nlohmann::ordered_json file;
    // An empty project is written as kPlainInputFileVersion and any other as
    // kInputFileFormatVersion, so the version matches whether a project object follows.
    file[std::string(kFormatVersionKey)] =
        project.empty() ? kPlainInputFileVersion : kInputFileFormatVersion;
    const auto text = [&boxes](int box) { return boxes[boxIndex(box)]; };
    for (const BasicBox& box : kBasicBoxes)
        file[std::string(box.fileKey)] = text(box.number);
    nlohmann::ordered_json layers = nlohmann::ordered_json::array();
    // Every layer of kLayerBoxes is written, blank or not, each with kVoidRatiosPerCurve texts
    // taken from consecutive box numbers that start at firstVoidRatio.
    for (const LayerBoxes& boxesOfLayer : kLayerBoxes) {
        nlohmann::ordered_json layer;
        layer[std::string(kThicknessKey)] = text(boxesOfLayer.thickness);
        layer[std::string(kUnitWeightKey)] = text(boxesOfLayer.unitWeight);
        nlohmann::ordered_json ratios = nlohmann::ordered_json::array();
        for (int i = 0; i < kVoidRatiosPerCurve; ++i)
            ratios.push_back(text(boxesOfLayer.firstVoidRatio + i));
        layer[std::string(kVoidRatiosKey)] = std::move(ratios);
        layers.push_back(std::move(layer));
    }
    file[std::string(kLayersKey)] = std::move(layers);
    if (!project.empty()) {
        nlohmann::ordered_json info;
        // Each field of kProjectFields is read through its member pointer and stored under that
        // field's key.
        for (const ProjectField& field : kProjectFields)
            info[std::string(field.key)] = project.*field.field;
        file[std::string(kProjectKey)] = std::move(info);
    }
    // A box text that is not UTF-8 (the windows never give one) is kept as
    // far as it is, with U+FFFD for each bad byte.
    return file.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace settlement
