// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's soil table as it grows and shrinks: the button under it that
// adds a layer below the last, and the one in each row that takes the layer
// out (the layers below move up). The page takes them from the module
// (web/layer_inputs.cpp).
#pragma once

#include <string_view>

namespace settlement::web_page {

inline constexpr std::string_view kAddLayer = "添加土层";
inline constexpr std::string_view kAddLayerTitle = "在最后一层下面添加一层土（最多100层）";
inline constexpr std::string_view kDeleteLayer = "删除";
inline constexpr std::string_view kDeleteLayerTitle =
    "删除这一层土，下面的土层上移（至少保留五行）";

} // namespace settlement::web_page
