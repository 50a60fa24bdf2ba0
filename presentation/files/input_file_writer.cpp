// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/files/input_file.h"

#include "calc/plan/compute_plan.h"

#include <nlohmann/json.hpp>

namespace settlement {

namespace {

nlohmann::ordered_json planJson(const PlanTexts& plan) {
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

// Each layer's texts as typed, blank ones left out.
nlohmann::ordered_json consolidationJson(const ConsolidationTexts& consolidation) {
    nlohmann::ordered_json layers = nlohmann::ordered_json::array();
    for (const ConsolidationLayerTexts& l : consolidation.layers) {
        nlohmann::ordered_json layer = nlohmann::ordered_json::object();
        const std::string* texts[] = {&l.cv, &l.k, &l.drainage, &l.u0Top, &l.u0Bottom};
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            if (!texts[i]->empty())
                layer[std::string(kConsolidationLayerKeys[i])] = *texts[i];
        }
        layers.push_back(std::move(layer));
    }
    nlohmann::ordered_json object;
    object[std::string(kConsolidationKeys[0])] = std::move(layers);
    object[std::string(kConsolidationKeys[1])] = consolidation.times;
    object[std::string(kConsolidationKeys[2])] = consolidation.degrees;
    return object;
}

} // namespace

std::string writeInputFile(const BoxTexts& boxes, const CodeMethodTexts& codeMethod,
                           const ProjectInfo& project, const std::optional<PlanTexts>& plan,
                           const std::optional<ConsolidationTexts>& consolidation) {
    nlohmann::ordered_json file;
    const bool withCodeMethod = !codeMethod.blank();
    file[std::string(kFormatVersionKey)] = consolidation ? kInputFileFormatVersion
                                           : plan        ? kPlanInputFileFormatVersion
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
        file[std::string(kPlanKey)] = planJson(*plan);
    if (consolidation)
        file[std::string(kConsolidationKey)] = consolidationJson(*consolidation);
    // A box text that is not UTF-8 (the windows never give one) is kept as
    // far as it is, with U+FFFD for each bad byte.
    return file.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string writeInputFile(const BoxTexts& boxes, const ProjectInfo& project) {
    return writeInputFile(boxes, CodeMethodTexts{}, project);
}

} // namespace settlement
