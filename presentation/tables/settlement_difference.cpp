// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/tables/settlement_difference.h"

#include "presentation/texts/number_patterns.h"

#include <cmath>

namespace settlement {

// An absent difference gives no magnitude rather than zero, so a caller can tell a pair that was
// not compared from one with equal settlements.
std::optional<double> differenceMagnitude(const PairCheck& pair) {
    if (!pair.difference)
        return std::nullopt;
    return std::fabs(*pair.difference);
}

// Works as differenceMagnitude does, but on the tilt, which is present or absent on its own.
std::optional<double> tiltMagnitude(const PairCheck& pair) {
    if (!pair.tilt)
        return std::nullopt;
    return std::fabs(*pair.tilt);
}

std::string settlesMoreText(const PlanTexts& plan, const PairCheck& pair, int decimals) {
    if (!pair.difference)
        return {};
    const std::string first = footingName(plan, pair.i);
    const std::string second = footingName(plan, pair.j);
    // An exact zero names both footings in the order i, j. Otherwise the footing that settles more
    // comes first; for example, Δs = −45.0 gives "j 比 i 多沉 45.0 mm".
    if (*pair.difference == 0)
        return first + " 与 " + second + " 沉降相同";
    // Δs = si − sj: positive when footing i settles more.
    const bool firstMore = *pair.difference > 0;
    return (firstMore ? first : second) + " 比 " + (firstMore ? second : first) + " 多沉 " +
           patterns::decimals(std::fabs(*pair.difference), decimals) + " mm";
}

std::optional<PairCheck> largestDifference(const MethodCheck& check) {
    std::optional<PairCheck> largest;
    for (const PairCheck& pair : check.pairs) {
        // Pairs without a difference are skipped. Only a strictly larger |Δs| replaces the one
        // held, so among equal magnitudes the first pair stays. The result is empty when no pair
        // has a difference.
        if (pair.difference &&
            (!largest || std::fabs(*pair.difference) > std::fabs(*largest->difference)))
            largest = pair;
    }
    return largest;
}

} // namespace settlement
