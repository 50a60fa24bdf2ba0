// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide's section on the soil layers and the 土层表 window, a part
// of the guide (userGuide, window_texts.h).
#pragma once

#include <string_view>

namespace settlement {

std::string_view guideLayersHtml();

} // namespace settlement
