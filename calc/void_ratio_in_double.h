// SPDX-License-Identifier: GPL-3.0-or-later
// The void ratio read off an e-p curve in double precision, for the code
// method's compression modulus: the same straight segments between the test
// pressures as the layer-wise method reads, without rounding the result to
// 32 bits and without a message.
#pragma once

#include "calc/records.h"

#include <optional>

namespace settlement {

// The void ratio at pressure q (kPa); none outside 0 to 400 kPa (or for a q
// that is not a number). A test pressure belongs to the segment below it.
std::optional<double> voidRatioInDouble(const EpCurve& curve, double q);

} // namespace settlement
