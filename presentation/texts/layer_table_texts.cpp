// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/texts/layer_table_texts.h"

#include "calc/records.h"

namespace settlement {

std::string moreLayersNote(int layers) {
    // Nothing is said when every layer fits the input window's kInputLayers rows. One layer more
    // names only that layer, and more than one names the range from kInputLayers + 1 to the last
    // layer.
    if (layers <= kInputLayers)
        return {};
    std::string deeper = std::to_string(kInputLayers + 1);
    if (layers > kInputLayers + 1)
        deeper += "–" + std::to_string(layers);
    return "共 " + std::to_string(layers) + " 层土，第 " + deeper + " 层见 计算→土层表";
}

} // namespace settlement
