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

RunResult refuse(RunResult&& run, Refusal refusal) {
    run.status = RunStatus::Refused;
    run.refusal = refusal;
    run.events.push_back({RunEventKind::Refused, 0, {}, refusal});
    return std::move(run);
}

// The box that fills the given field, for a refusal that names it.
int boxOf(Stored SettlementInput::*field) {
    return basicBox(field).number;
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

RunResult computeSettlement(const BoxTexts& boxes, const AddedStress& added) {
    return computeSettlement(inputTextsOf(boxes), added);
}

RunResult computeSettlement(const InputTexts& input, const AddedStress& added) {
    RunResult run; // every record starts at zero
    CalcRecords& r = run.records;

    const InputReading reading = readInput(input, r.input);
    if (reading.result == ReadResult::NotFinite)
        return refuse(std::move(run), {RefusalKind::NotFinite, reading.box});
    // The base depth is measured down from the ground surface.
    if (r.input.baseDepth < 0)
        return refuse(std::move(run),
                      {RefusalKind::NegativeBaseDepth, boxOf(&SettlementInput::baseDepth)});
    // The base pressure divides by l b and the division by 40 b in whole
    // centimetres: refuse before anything divides.
    if (!(r.input.baseLength > 0))
        return refuse(std::move(run),
                      {RefusalKind::BaseLength, boxOf(&SettlementInput::baseLength)});
    if (!(r.input.baseWidth > kMinimumBaseWidth))
        return refuse(std::move(run), {RefusalKind::BaseWidth, boxOf(&SettlementInput::baseWidth)});

    splitAtWaterTable(r.input, r.profile);
    // The base at or below the bottom of the profile: the user is warned over
    // the input window as soon as the base is placed, and the calculation goes
    // on with what lies below (a later refusal follows this warning).
    if (trimAtBase(r) == BaseLevel::AtOrBelowBottom)
        run.events.push_back({RunEventKind::BaseAtOrBelowBottom});
    if (!std::isfinite(r.basePressure) || !std::isfinite(r.netPressure))
        return refuse(std::move(run), {RefusalKind::Pressure});
    switch (divideIntoSublayers(r)) {
    case DivisionResult::Divided:
        break;
    case DivisionResult::TooManySublayers:
        return refuse(std::move(run), {RefusalKind::TooManySublayers});
    case DivisionResult::WidthTooLarge:
        return refuse(std::move(run),
                      {RefusalKind::WidthTooLarge, boxOf(&SettlementInput::baseWidth)});
    case DivisionResult::ThicknessTooLarge:
        return refuse(std::move(run), {RefusalKind::ThicknessTooLarge});
    }
    if (const int j = firstPointAtZeroDepth(r))
        return refuse(std::move(run), {RefusalKind::ZeroDepth, j});

    BoundaryPoint& base0 = r.table.points[0];
    base0.selfWeightStress = store(wide(r.basePressure) - r.netPressure);
    base0.additionalStress = r.netPressure;

    run.events.push_back({RunEventKind::ResultsWindow});
    r.halfWidth = store(wide(r.input.baseWidth) / 2);
    r.halfLength = store(wide(r.input.baseLength) / 2);
    run.baseRow = {base0.selfWeightStress, r.netPressure};
    run.events.push_back({RunEventKind::BaseRow});

    runLayerPasses(r, run.events, added);
    sumSettlements(r);

    run.events.push_back({RunEventKind::Total});
    for (int j = 1; j <= r.sublayerTotal; ++j) {
        run.rows.push_back(pointRow(r, j));
        run.events.push_back({RunEventKind::PointRow, j});
    }
    return run;
}

} // namespace settlement
