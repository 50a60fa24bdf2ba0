// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/files/plan_format_version.h"

#include "calc/plan/deformation_limits.h"
#include "calc/read_number.h"
#include "presentation/files/input_file.h"

#include <algorithm>

namespace settlement {
namespace {

// The most footings and the structures of the first programs with plans.
constexpr std::size_t kFirstMostFootings = 20;
// A structure code whose index in kStructureCodes is this number or more counts as a later row.
// The codes at indices 0 to 4 stay in the older version, and the code at index 5 is the first that
// needs the newest one.
constexpr std::size_t kFirstStructures = 5;

// A code that is not in kStructureCodes gives false, so an unrecognised structure text does not
// raise the version on its own.
bool laterStructure(const std::string& code) {
    const auto found = std::find(kStructureCodes.begin(), kStructureCodes.end(), code);
    return found != kStructureCodes.end() &&
           static_cast<std::size_t>(found - kStructureCodes.begin()) >= kFirstStructures;
}

// When no compressibility text is given, the class counts as left to the bearing layer only if a
// structure is given. When a text is given, it counts if it is the derived-class code or reads as
// Empty under readNumberInFull.
bool classLeftToBearingLayer(const PlanTexts& plan) {
    if (!plan.compressibility)
        return plan.structure.has_value();
    return *plan.compressibility == kDerivedCompressibilityCode ||
           readNumberInFull(*plan.compressibility).fit == NumberFit::Empty;
}

} // namespace

// Any one of the three conditions is enough. For example, 21 footings with an older structure and
// a given class still gives true.
bool planNeedsNewestVersion(const PlanTexts& plan) {
    return plan.footings.size() > kFirstMostFootings ||
           (plan.structure && laterStructure(*plan.structure)) || classLeftToBearingLayer(plan);
}

int planFormatVersion(const PlanTexts& plan) {
    return planNeedsNewestVersion(plan) ? kInputFileFormatVersion : kPlanInputFileFormatVersion;
}

} // namespace settlement
