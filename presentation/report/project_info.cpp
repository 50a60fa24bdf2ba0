// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/project_info.h"

#include "calc/read_number.h"

#include <cmath>

namespace settlement {

std::string basisText(const ProjectInfo& info) {
    return info.basis.empty() ? std::string(kDefaultBasis) : info.basis;
}

std::optional<double> allowableSettlementMm(const ProjectInfo& info) {
    // Read like every box of the program; a limit of 0 or less, or one that
    // is not finite, would judge nothing.
    if (info.allowableSettlement.find_first_not_of(" \t") == std::string::npos)
        return std::nullopt;
    const double value = readNumber(info.allowableSettlement);
    if (!std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

} // namespace settlement
