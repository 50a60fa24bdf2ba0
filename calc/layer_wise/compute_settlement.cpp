// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/layer_wise/compute_settlement.h"

#include "calc/constants.h"
#include "calc/layer_wise/divide_into_sublayers.h"
#include "calc/layer_wise/run_layer_passes.h"
#include "calc/layer_wise/split_at_water_table.h"
#include "calc/layer_wise/sum_settlements.h"
#include "calc/layer_wise/trim_at_base.h"
#include "calc/read_input.h"

#include <cmath>

namespace settlement {
namespace {

RunResult refuse(RunResult&& run, SettlementFrontEnd& frontEnd, std::string_view reason) {
    run.status = RunStatus::Refused;
    run.refusal = checkDataWith(reason);
    frontEnd.showMessage(run.refusal);
    return std::move(run);
}

// A boundary below the base at depth 0 would put a zero under the stress
// coefficient's arctangent; it takes negative layer thicknesses.
int firstPointAtZeroDepth(const CalcRecords& r) {
    for (int j = 1; j <= r.sublayerTotal; ++j) {
        if (r.table.points[j].boundaryDepth == 0)
            return j;
    }
    return 0;
}

} // namespace

PointRow pointRow(const CalcRecords& records, int j) {
    const BoundaryPoint& p = records.table.points[j];
    PointRow row;
    row.index = j;
    row.boundaryDepth = p.boundaryDepth;
    row.selfWeightStress = p.selfWeightStress;
    row.additionalStress = p.additionalStress;
    row.stressCoefficient = p.stressCoefficient;
    if (j == 0) // the base closes no sublayer
        return row;
    const Sublayer& s = records.table.sublayers[j];
    row.sublayerThickness = s.sublayerThickness;
    row.meanSelfWeightStress = s.meanSelfWeightStress;
    row.meanAdditionalStress = s.meanAdditionalStress;
    row.meanStressSum = s.meanStressSum;
    row.e1 = s.e1;
    row.e2 = s.e2;
    row.sublayerSettlement = s.sublayerSettlement;
    row.e1OutOfRange = s.e1OutOfRange;
    row.e2OutOfRange = s.e2OutOfRange;
    return row;
}

RunResult computeSettlement(SettlementFrontEnd& frontEnd) {
    RunResult run; // every record starts at zero
    CalcRecords& r = run.records;

    const InputReading reading = readInput(frontEnd, r.input);
    if (reading.result == ReadResult::NotFinite)
        return refuse(std::move(run), frontEnd, reasonNotFinite(reading.box));
    // The base pressure divides by l b and the division by 40 b in whole
    // centimetres: refuse before anything divides.
    if (!(r.input.baseLength > 0))
        return refuse(std::move(run), frontEnd, reasonBaseLength());
    if (!(r.input.baseWidth > kMinimumBaseWidth))
        return refuse(std::move(run), frontEnd, reasonBaseWidth());

    splitAtWaterTable(r.input, r.profile);
    // The base at or below the bottom of the profile: the user is warned over
    // the input window as soon as the base is placed, and the calculation goes
    // on with what lies below (a later refusal follows this warning).
    if (trimAtBase(r) == BaseLevel::AtOrBelowBottom)
        frontEnd.showMessage(kCheckDataMessage);
    if (!std::isfinite(r.basePressure) || !std::isfinite(r.netPressure))
        return refuse(std::move(run), frontEnd, reasonPressure());
    switch (divideIntoSublayers(r)) {
    case DivisionResult::Divided:
        break;
    case DivisionResult::TooManySublayers:
        return refuse(std::move(run), frontEnd, reasonTooManySublayers());
    case DivisionResult::WidthTooLarge:
        return refuse(std::move(run), frontEnd, reasonWidthTooLarge());
    case DivisionResult::ThicknessTooLarge:
        return refuse(std::move(run), frontEnd, reasonThicknessTooLarge());
    }
    if (const int j = firstPointAtZeroDepth(r))
        return refuse(std::move(run), frontEnd, reasonZeroDepth(j));

    BoundaryPoint& base0 = r.table.points[0];
    base0.selfWeightStress = store(wide(r.basePressure) - r.netPressure);
    base0.additionalStress = r.netPressure;

    frontEnd.showResultsWindow();
    r.halfWidth = store(wide(r.input.baseWidth) / 2);
    r.halfLength = store(wide(r.input.baseLength) / 2);
    frontEnd.addBaseRow({base0.selfWeightStress, r.netPressure});

    runLayerPasses(r, frontEnd);
    sumSettlements(r);

    frontEnd.showTotal(r.totalSettlement);
    for (int j = 1; j <= r.sublayerTotal; ++j)
        frontEnd.addPointRow(pointRow(r, j));
    return run;
}

} // namespace settlement
