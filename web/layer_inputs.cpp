// SPDX-License-Identifier: GPL-3.0-or-later
// The soil table's rows as the page adds them: for any layer 1 to 100 its
// row's heading and boxes (id, name, tooltip) in the table's column order
// (thickness, unit weight, the void ratios at 0 to 400 kPa), its Es box of
// the code method and its soil's name box of the project information, with
// the words of the buttons that add and take out rows.
#include "calc/input_boxes.h"
#include "presentation/tables/code_method_table.h"
#include "presentation/texts/web_layer_texts.h"
#include "web/page_ids.h"

#include <emscripten/bind.h>
#include <nlohmann/json.hpp>

#include <string>

namespace settlement::web {
namespace {

using Json = nlohmann::ordered_json;

std::string layerInputs(int layer) {
    if (layer < 1 || layer > kMaxLayers)
        return "{}";
    Json boxes = Json::array();
    for (int value = 0; value < kValuesPerLayer; ++value) {
        const int place = layerPlace(layer, value);
        boxes.push_back({{"id", boxId(place)}, {"name", boxName(place)}, {"hint", boxHint(place)}});
    }
    const Json json{{"layer", layer},
                    {"name", layerName(layer)},
                    {"boxes", boxes},
                    {"es",
                     {{"id", modulusId(layer)},
                      {"label", codeMethodBoxText({modulusLabel(layer), kModulusUnit})},
                      {"placeholder", kCodeMethodBoxHint}}},
                    {"layerName", {{"id", layerNameId(layer)}, {"label", layerName(layer)}}}};
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string layerTableTexts() {
    using namespace web_page;
    const Json json{{"maxLayers", kMaxLayers}, {"formLayers", kInputLayers},
                    {"add", kAddLayer},        {"addTitle", kAddLayerTitle},
                    {"delete", kDeleteLayer},  {"deleteTitle", kDeleteLayerTitle}};
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace
} // namespace settlement::web

EMSCRIPTEN_BINDINGS(settlement_layers) {
    emscripten::function("layerInputs", &settlement::web::layerInputs);
    emscripten::function("layerTableTexts", &settlement::web::layerTableTexts);
}
