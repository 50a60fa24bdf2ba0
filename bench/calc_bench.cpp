// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation without a front end: the worked example, a profile cut
// into the full 99 sublayers and one of 40 layers cut into 99 sublayers
// (within 1.5 times the five layers' time), once with the rows left as
// numbers and once written out with the number patterns as every front end
// shows them.
#include "calc/layer_wise/compute_settlement.h"
#include "presentation/tables/result_columns.h"
#include "presentation/texts/number_patterns.h"
#include "presentation/texts/startup_texts.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using namespace settlement;

void keep(const RowTexts& texts) {
    benchmark::DoNotOptimize(texts.data());
}

// One press of Compute; with patterns, also the texts every front end shows.
RunResult computeOnce(const InputTexts& input, bool withPatterns) {
    RunResult result = computeSettlement(input);
    if (!withPatterns)
        return result;
    keep(baseRowTexts(result.baseRow));
    std::string total = patterns::totalText(result.records.totalSettlement);
    benchmark::DoNotOptimize(total.data());
    for (const PointRow& row : result.rows)
        keep(pointRowTexts(row));
    return result;
}

// The worked example with the base at 1.0 m and an 64.8 m fifth layer: six
// below-base slots and 1 + 3 + 8 + 1 + 5 + 81 = 99 sublayers, the most the
// results table holds.
InputTexts ninetyNineSublayers() {
    BoxTexts boxes = startupTexts();
    boxes[2 - 1] = "1.0";
    boxes[38 - 1] = "64.8";
    return inputTextsOf(boxes);
}

// The same base on 40 layers with the worked example's soils in turn, the
// water table in layer 31: 2 + 38 × 2 + 3 + 20 = 99 sublayers of 0.8 m.
InputTexts fortyLayers() {
    InputTexts input = ninetyNineSublayers();
    const std::vector<LayerTexts> soils = input.layers;
    input.text(29) = "50.0";
    input.layers.clear();
    for (int k = 0; k < 40; ++k) {
        LayerTexts layer = soils[static_cast<std::size_t>(k % 5)];
        layer.thickness = k == 0 ? "2.6" : k == 39 ? "16.0" : "1.6";
        input.layers.push_back(layer);
    }
    return input;
}

void run(benchmark::State& state, const InputTexts& boxes, bool withPatterns, int sublayers) {
    const RunResult check = computeOnce(boxes, withPatterns);
    if (check.status != RunStatus::Completed || check.records.sublayerTotal != sublayers) {
        state.SkipWithError("the profile does not give the sublayers it is meant to");
        return;
    }
    for (auto _ : state) {
        RunResult result = computeOnce(boxes, withPatterns);
        benchmark::DoNotOptimize(result.records.totalSettlement);
    }
    state.counters["sublayers"] = sublayers;
}

void BM_WorkedExample(benchmark::State& state) {
    run(state, inputTextsOf(startupTexts()), false, 27);
}
void BM_WorkedExampleWithPatterns(benchmark::State& state) {
    run(state, inputTextsOf(startupTexts()), true, 27);
}
void BM_FortyLayers(benchmark::State& state) {
    run(state, fortyLayers(), false, 99);
}
void BM_NinetyNineSublayers(benchmark::State& state) {
    run(state, ninetyNineSublayers(), false, 99);
}
void BM_NinetyNineSublayersWithPatterns(benchmark::State& state) {
    run(state, ninetyNineSublayers(), true, 99);
}

BENCHMARK(BM_WorkedExample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkedExampleWithPatterns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NinetyNineSublayers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NinetyNineSublayersWithPatterns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FortyLayers)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
