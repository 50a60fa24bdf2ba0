// SPDX-License-Identifier: GPL-3.0-or-later
// A footing plan of 20 column footings (a 5 × 4 grid at 6 m bays on the worked
// example's soil, both methods, every one of the 190 pairs checked as a frame)
// against one footing computed by both methods, with and without the texts
// every front end shows.
#include "calc/code_method/compute_code_method.h"
#include "calc/plan/compute_plan.h"
#include "presentation/calculation/calculation.h"
#include "presentation/calculation/plan_calculation.h"
#include "presentation/texts/startup_texts.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace settlement;

CodeMethodTexts fak180() {
    CodeMethodTexts texts;
    texts.fak = "180";
    return texts;
}

PlanTexts grid(int columns, int rows) {
    PlanTexts plan;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            PlanFootingTexts f;
            f.x = std::to_string(6 * c);
            f.y = std::to_string(6 * r);
            const bool inner = c > 0 && c + 1 < columns && r > 0 && r + 1 < rows;
            f.l = f.b = inner ? "2.6" : "2.2";
            f.load = inner ? "1500" : "1000";
            plan.footings.push_back(f);
        }
    }
    const auto n = static_cast<std::int64_t>(plan.footings.size());
    for (std::int64_t i = 1; i <= n; ++i) {
        for (std::int64_t j = i + 1; j <= n; ++j)
            plan.pairs.push_back({i, j});
    }
    plan.structure = "frame";
    plan.compressibility = "medium-low";
    return plan;
}

void oneFootingComputed(benchmark::State& state) {
    const BoxTexts boxes = startupTexts();
    for (auto _ : state) {
        RunResult run = computeSettlement(boxes);
        CodeMethodResult code = computeCodeMethod(run.records, fak180());
        benchmark::DoNotOptimize(code.s);
    }
}

void planComputed(benchmark::State& state) {
    const PlanTexts plan = grid(5, 4);
    for (auto _ : state) {
        PlanResult result = computePlan(startupTexts(), fak180(), plan);
        benchmark::DoNotOptimize(result.check.codeMethod.verdict);
    }
    state.counters["footings"] = 20;
}

void oneFootingWithTexts(benchmark::State& state) {
    for (auto _ : state) {
        Calculation c = calculate({startupTexts(), fak180()});
        benchmark::DoNotOptimize(c.totalText.data());
    }
}

// A plan of one footing, by the same path as the plan of twenty.
void onePlanFootingWithTexts(benchmark::State& state) {
    PlanTexts plan = grid(1, 1);
    plan.pairs.clear();
    for (auto _ : state) {
        PlanCalculation c = calculatePlan(startupTexts(), fak180(), plan);
        benchmark::DoNotOptimize(c.footings.data());
    }
}

void planWithTexts(benchmark::State& state) {
    const PlanTexts plan = grid(5, 4);
    for (auto _ : state) {
        PlanCalculation c = calculatePlan(startupTexts(), fak180(), plan);
        benchmark::DoNotOptimize(c.footings.data());
    }
    state.counters["footings"] = 20;
}

// 200 column footings (a 20 × 10 grid at 6 m bays), both methods, every pair
// within the bay checked as a frame: the largest plan the program takes.
void twoHundredFootingsWithTexts(benchmark::State& state) {
    PlanTexts plan = grid(20, 10);
    plan.pairs.clear();
    plan.bay = "6";
    for (auto _ : state) {
        PlanCalculation c = calculatePlan(startupTexts(), fak180(), plan);
        benchmark::DoNotOptimize(c.footings.data());
    }
    state.counters["footings"] = 200;
}

} // namespace

BENCHMARK(oneFootingComputed)->Unit(benchmark::kMicrosecond);
BENCHMARK(planComputed)->Unit(benchmark::kMicrosecond);
BENCHMARK(oneFootingWithTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(onePlanFootingWithTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(planWithTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(twoHundredFootingsWithTexts)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
