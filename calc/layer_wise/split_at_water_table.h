// SPDX-License-Identifier: GPL-3.0-or-later
// Groundwater split: the five typed layers become up to six calculation
// layers, each wholly above or wholly below the water table.
#pragma once

#include "calc/records.h"

namespace settlement {

// Cuts the layer that holds the water table in two and takes 10 kN/m3 off the
// unit weight of everything below the water table. Fills a zeroed profile.
void splitAtWaterTable(const SettlementInput& input, CalcProfile& profile);

} // namespace settlement
