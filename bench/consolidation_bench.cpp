// SPDX-License-Identifier: GPL-3.0-or-later
// Settlement over time on the worked example (fak 180) with three timed
// layers, 5 times, 2 degrees and the s–t curve of both methods, against the
// same calculation without it.
#include "presentation/calculation/calculation.h"
#include "presentation/texts/startup_texts.h"

#include <benchmark/benchmark.h>

namespace {

using namespace settlement;

CodeMethodTexts fak180() {
    CodeMethodTexts texts;
    texts.fak = "180";
    return texts;
}

ConsolidationTexts threeTimedLayers() {
    ConsolidationTexts texts;
    texts.layers = {{"2.5", "", "top", "", ""},
                    {"", "0.02", "both", "", ""},
                    {},
                    {"1.2", "", "bottom", "", ""}};
    texts.times = {"0.1", "0.25", "1", "5", "20"};
    texts.degrees = {"0.5", "0.9"};
    return texts;
}

void withoutConsolidation(benchmark::State& state) {
    for (auto _ : state) {
        Calculation c = calculate({startupTexts(), fak180()});
        benchmark::DoNotOptimize(c.totalText.data());
    }
}

void withConsolidation(benchmark::State& state) {
    const ConsolidationTexts texts = threeTimedLayers();
    for (auto _ : state) {
        Calculation c = calculate({startupTexts(), fak180(), {}, texts});
        benchmark::DoNotOptimize(c.consolidation->layerWise->t99);
    }
}

} // namespace

BENCHMARK(withoutConsolidation)->Unit(benchmark::kMicrosecond);
BENCHMARK(withConsolidation)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
