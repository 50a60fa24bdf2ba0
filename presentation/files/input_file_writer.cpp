// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/files/input_file.h"

#include "calc/plan/compute_plan.h"

#include <nlohmann/json.hpp>

namespace settlement {

namespace {

// The bearing check's keys of footing k of a plan that are not empty.
void addFootingBearingKeys(nlohmann::ordered_json& footing, const BearingTexts& bearing,
                           std::size_t k) {
    if (k >= bearing.footings.size())
        return;
    for (const FootingBearingKey& key : kFootingBearingKeys) {
        const std::string& text = bearing.footings[k].*(key.text);
        if (!text.empty())
            footing[std::string(key.key)] = text;
    }
}

nlohmann::ordered_json planJson(const PlanTexts& plan, const BearingTexts& bearing) {
    nlohmann::ordered_json object;
    nlohmann::ordered_json footings = nlohmann::ordered_json::array();
    for (const PlanFootingTexts& f : plan.footings) {
        nlohmann::ordered_json footing;
        if (f.name)
            footing[std::string(kFootingKeys[0])] = *f.name;
        const std::string* texts[] = {&f.x, &f.y, &f.l, &f.b, &f.load};
        for (std::size_t k = 0; k < std::size(texts); ++k)
            footing[std::string(kFootingKeys[k + 1])] = *texts[k];
        if (!f.depth.empty())
            footing[std::string(kFootingKeys[6])] = f.depth;
        addFootingBearingKeys(footing, bearing, footings.size());
        footings.push_back(std::move(footing));
    }
    object[std::string(kPlanKeys[0])] = std::move(footings);
    if (!plan.pairs.empty())
        object[std::string(kPlanKeys[1])] = plan.pairs;
    if (!plan.bay.empty())
        object[std::string(kPlanKeys[2])] = plan.bay;
    if (plan.structure)
        object[std::string(kPlanKeys[3])] = *plan.structure;
    if (plan.compressibility)
        object[std::string(kPlanKeys[4])] = *plan.compressibility;
    if (!plan.height.empty())
        object[std::string(kPlanKeys[5])] = plan.height;
    return object;
}

// The bearing check's keys of layer i that are not empty.
void addBearingLayerKeys(nlohmann::ordered_json& layer, const BearingTexts& bearing,
                         std::size_t i) {
    if (i >= bearing.layers.size())
        return;
    for (const BearingLayerKey& key : kBearingLayerKeys) {
        const std::string& text = bearing.layers[i].*(key.text);
        if (!text.empty())
            layer[std::string(key.key)] = text;
    }
}

nlohmann::ordered_json bearingJson(const BearingTexts& bearing) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const BearingTextKey& key : kBearingTextKeys) {
        if (!(bearing.*(key.text)).empty())
            object[std::string(key.key)] = bearing.*(key.text);
    }
    if (bearing.softLayers)
        object[std::string(kSoftLayersKey)] = *bearing.softLayers;
    return object;
}

} // namespace

std::string writeInputFile(const BoxTexts& boxes, const CodeMethodTexts& codeMethod,
                           const ProjectInfo& project, const std::optional<PlanTexts>& plan,
                           const BearingTexts& bearing) {
    nlohmann::ordered_json file;
    const bool withCodeMethod = !codeMethod.blank();
    file[std::string(kFormatVersionKey)] = !bearing.blank() ? kBearingInputFileFormatVersion
                                           : plan           ? kPlanInputFileFormatVersion
                                           : withCodeMethod || !project.empty()
                                               ? kExtendedInputFileFormatVersion
                                               : kPlainInputFileFormatVersion;
    // With a plan the form's footing is the plan's first: its load and sides
    // stand at the top, so that the form shows footing 1.
    const BoxTexts written =
        plan && !plan->footings.empty() ? footingBoxes(boxes, plan->footings.front()) : boxes;
    const auto text = [&written](int box) { return written[boxIndex(box)]; };
    for (const BasicBox& box : kBasicBoxes)
        file[std::string(box.fileKey)] = text(box.number);
    nlohmann::ordered_json layers = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < kLayerBoxes.size(); ++i) {
        const LayerBoxes& boxesOfLayer = kLayerBoxes[i];
        nlohmann::ordered_json layer;
        layer[std::string(kThicknessKey)] = text(boxesOfLayer.thickness);
        layer[std::string(kUnitWeightKey)] = text(boxesOfLayer.unitWeight);
        nlohmann::ordered_json ratios = nlohmann::ordered_json::array();
        for (int i = 0; i < kVoidRatiosPerCurve; ++i)
            ratios.push_back(text(boxesOfLayer.firstVoidRatio + i));
        layer[std::string(kVoidRatiosKey)] = std::move(ratios);
        addBearingLayerKeys(layer, bearing, i);
        layers.push_back(std::move(layer));
    }
    file[std::string(kLayersKey)] = std::move(layers);
    if (withCodeMethod) {
        const std::string* texts[] = {&codeMethod.fak, &codeMethod.psiS, &codeMethod.zn};
        nlohmann::ordered_json object;
        for (std::size_t i = 0; i < std::size(texts); ++i)
            object[std::string(kCodeMethodKeys[i])] = *texts[i];
        object[std::string(kCodeMethodKeys[3])] = codeMethod.es;
        if (codeMethod.incompressibleFrom != 0)
            object[std::string(kCodeMethodKeys[4])] = codeMethod.incompressibleFrom;
        file[std::string(kCodeMethodKey)] = std::move(object);
    }
    if (!project.empty()) {
        nlohmann::ordered_json info;
        for (const ProjectField& field : kProjectFields)
            info[std::string(field.key)] = project.*field.field;
        if (project.layerNames != decltype(project.layerNames){})
            info[std::string(kLayerNamesKey)] = project.layerNames;
        file[std::string(kProjectKey)] = std::move(info);
    }
    if (plan)
        file[std::string(kPlanKey)] = planJson(*plan, bearing);
    if (bearing.checked)
        file[std::string(kBearingKey)] = bearingJson(bearing);
    // A box text that is not UTF-8 (the windows never give one) is kept as
    // far as it is, with U+FFFD for each bad byte.
    return file.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string writeInputFile(const BoxTexts& boxes, const ProjectInfo& project) {
    return writeInputFile(boxes, CodeMethodTexts{}, project);
}

} // namespace settlement
