// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/files/input_file.h"

#include "calc/plan/compute_plan.h"
#include "presentation/files/plan_format_version.h"

#include <nlohmann/json.hpp>

namespace settlement {

namespace {

// The bearing check's keys of footing k of a plan that are not empty.
void addFootingBearingKeys(nlohmann::ordered_json& footing, const BearingTexts& bearing,
                           std::size_t k) {
    // A footing past the end of bearing.footings gets no bearing keys. Blank texts are left out,
    // so such a key is absent rather than an empty string.
    if (k >= bearing.footings.size())
        return;
    for (const FootingBearingKey& key : kFootingBearingKeys) {
        const std::string& text = bearing.footings[k].*(key.text);
        if (!text.empty())
            footing[std::string(key.key)] = text;
    }
}

// Footing keys are used by position: 0 is the name, 1 to 5 are x, y, l, b and the load, and 6 is
// the depth. The sizes, the position and the load are written even when blank; the name is written
// only when set, and the depth only when not blank. Of the plan's own keys, only the footing array
// is always written.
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
        // Before the push, footings.size() is this footing's index, so it takes the bearing texts
        // at the same index.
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

// The newest version is used when there are more than kInputLayers layers, bearing texts or
// consolidation inputs. Otherwise a plan gives its own version; failing that, code-method or
// project data gives the extended version, else the plain one. These tests run in order, so
// bearing or consolidation data outranks a plan's version.
int formatVersion(const InputTexts& texts, const CodeMethodTexts& codeMethod,
                  const ProjectInfo& project, const std::optional<PlanTexts>& plan,
                  const BearingTexts& bearing, bool withConsolidation) {
    if (texts.layerCount() > kInputLayers || !bearing.blank() || withConsolidation)
        return kInputFileFormatVersion;
    if (plan)
        return planFormatVersion(*plan);
    return !codeMethod.blank() || !project.empty() ? kExtendedInputFileFormatVersion
                                                   : kPlainInputFileFormatVersion;
}

// Every layer text key is written, blank or not, and then the void ratios as typed.
nlohmann::ordered_json layerJson(const LayerTexts& texts) {
    nlohmann::ordered_json layer;
    for (const LayerTextKey& key : kLayerTextKeys)
        layer[std::string(key.key)] = texts.*key.text;
    layer[std::string(kVoidRatiosKey)] = texts.voidRatios;
    return layer;
}

// A list of one entry a layer, as long as the layers (at least five).
std::vector<std::string> perLayer(std::vector<std::string> list, int layers) {
    // resize pads with empty strings or drops the end: three Es for five layers gives those three
    // and two empty strings.
    list.resize(static_cast<std::size_t>(layers));
    return list;
}

// The bearing check's keys of layer i that are not empty.
void addBearingLayerKeys(nlohmann::ordered_json& layer, const BearingTexts& bearing,
                         std::size_t i) {
    // As for footings, a layer past the end of bearing.layers gets no bearing keys.
    if (i >= bearing.layers.size())
        return;
    for (const BearingLayerKey& key : kBearingLayerKeys) {
        const std::string& text = bearing.layers[i].*(key.text);
        if (!text.empty())
            layer[std::string(key.key)] = text;
    }
}

nlohmann::ordered_json bearingJson(const BearingTexts& bearing) {
    // Starts as an empty object, so a bearing check with no texts is written as {} rather than
    // null. Only texts that are not blank are written, and the soft layers only when set.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const BearingTextKey& key : kBearingTextKeys) {
        if (!(bearing.*(key.text)).empty())
            object[std::string(key.key)] = bearing.*(key.text);
    }
    if (bearing.softLayers)
        object[std::string(kSoftLayersKey)] = *bearing.softLayers;
    return object;
}

// Each layer's texts as typed, blank ones left out.
nlohmann::ordered_json consolidationJson(const ConsolidationTexts& consolidation) {
    nlohmann::ordered_json layers = nlohmann::ordered_json::array();
    for (const ConsolidationLayerTexts& l : consolidation.layers) {
        // Each layer starts as an empty object, so a blank layer still keeps its place in the
        // array. The pointers follow kConsolidationLayerKeys by position: cv, k, drainage, u0Top,
        // u0Bottom.
        nlohmann::ordered_json layer = nlohmann::ordered_json::object();
        const std::string* texts[] = {&l.cv, &l.k, &l.drainage, &l.u0Top, &l.u0Bottom};
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            if (!texts[i]->empty())
                layer[std::string(kConsolidationLayerKeys[i])] = *texts[i];
        }
        layers.push_back(std::move(layer));
    }
    nlohmann::ordered_json object;
    // The layer array, the times and the degrees are always written, the last two as typed.
    object[std::string(kConsolidationKeys[0])] = std::move(layers);
    object[std::string(kConsolidationKeys[1])] = consolidation.times;
    object[std::string(kConsolidationKeys[2])] = consolidation.degrees;
    return object;
}

} // namespace

std::string writeInputFile(const InputTexts& texts, const CodeMethodTexts& codeMethod,
                           const ProjectInfo& project, const std::optional<PlanTexts>& plan,
                           const BearingTexts& bearing,
                           const std::optional<ConsolidationTexts>& consolidation) {
    nlohmann::ordered_json file;
    const bool withCodeMethod = !codeMethod.blank();
    // ordered_json keeps keys in the order they are set, so formatVersion comes first, then the
    // boxes, the layers and the optional objects. The version is worked out from texts, not from
    // written.
    file[std::string(kFormatVersionKey)] =
        formatVersion(texts, codeMethod, project, plan, bearing, consolidation.has_value());
    // With a plan the form's footing is the plan's first: its load and sides
    // stand at the top, so that the form shows footing 1.
    const InputTexts written =
        plan && !plan->footings.empty() ? footingInput(texts, plan->footings.front()) : texts;
    for (const BasicBox& box : kBasicBoxes)
        file[std::string(box.fileKey)] = written.text(box.number);
    nlohmann::ordered_json layers = nlohmann::ordered_json::array();
    // Layers are written up to layerCount. An index past the end of written.layers gets a default
    // LayerTexts, so its object holds every key, blank.
    const int layerCount = written.layerCount();
    for (int k = 1; k <= layerCount; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        nlohmann::ordered_json layer =
            layerJson(index < written.layers.size() ? written.layers[index] : LayerTexts{});
        addBearingLayerKeys(layer, bearing, index);
        layers.push_back(std::move(layer));
    }
    file[std::string(kLayersKey)] = std::move(layers);
    if (withCodeMethod) {
        // fak, psiS and zn go to the first three code-method keys by position, and Es goes to the
        // fourth, padded or cut to one entry per layer. incompressibleFrom is written only when it
        // is not 0.
        const std::string* boxTexts[] = {&codeMethod.fak, &codeMethod.psiS, &codeMethod.zn};
        nlohmann::ordered_json object;
        for (std::size_t i = 0; i < std::size(boxTexts); ++i)
            object[std::string(kCodeMethodKeys[i])] = *boxTexts[i];
        object[std::string(kCodeMethodKeys[3])] = perLayer(codeMethod.es, layerCount);
        if (codeMethod.incompressibleFrom != 0)
            object[std::string(kCodeMethodKeys[4])] = codeMethod.incompressibleFrom;
        file[std::string(kCodeMethodKey)] = std::move(object);
    }
    if (!project.empty()) {
        nlohmann::ordered_json info;
        for (const ProjectField& field : kProjectFields)
            info[std::string(field.key)] = project.*field.field;
        // Layer names are written only when the project names its layers, with one entry per
        // layer.
        if (project.namesLayers())
            info[std::string(kLayerNamesKey)] = perLayer(project.layerNames, layerCount);
        file[std::string(kProjectKey)] = std::move(info);
    }
    if (plan)
        file[std::string(kPlanKey)] = planJson(*plan, bearing);
    // The bearing object depends on bearing.checked, while the bearing keys of layers and footings
    // above are added either way.
    if (bearing.checked)
        file[std::string(kBearingKey)] = bearingJson(bearing);
    if (consolidation)
        file[std::string(kConsolidationKey)] = consolidationJson(*consolidation);
    // A box text that is not UTF-8 (the windows never give one) is kept as
    // far as it is, with U+FFFD for each bad byte.
    return file.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string writeInputFile(const BoxTexts& boxes, const CodeMethodTexts& codeMethod,
                           const ProjectInfo& project, const std::optional<PlanTexts>& plan,
                           const BearingTexts& bearing,
                           const std::optional<ConsolidationTexts>& consolidation) {
    // The boxes are turned into InputTexts by inputTextsOf and written the same way.
    return writeInputFile(inputTextsOf(boxes), codeMethod, project, plan, bearing, consolidation);
}

std::string writeInputFile(const BoxTexts& boxes, const ProjectInfo& project) {
    // Writes the boxes and the project information with a default-constructed CodeMethodTexts.
    return writeInputFile(boxes, CodeMethodTexts{}, project);
}

} // namespace settlement
