// SPDX-License-Identifier: GPL-3.0-or-later
// The element ids of the page's inputs that go by a number: box TextN (the
// 45 boxes, then the values of layers 6 on numbered after Text45 as
// calc/input_boxes.h numbers them), a layer's Es and its soil's name.
#pragma once

#include <string>

namespace settlement::web {

inline std::string boxId(int number) {
    return "Text" + std::to_string(number);
}
inline std::string modulusId(int layer) {
    return "Es" + std::to_string(layer);
}
inline std::string layerNameId(int layer) {
    return "layerName" + std::to_string(layer);
}

} // namespace settlement::web
