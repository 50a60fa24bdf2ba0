// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation through a front end that shows nothing: the worked example
// and a profile cut into the full 99 sublayers, once with the rows left as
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

class SilentFrontEnd : public SettlementFrontEnd {
public:
    SilentFrontEnd(BoxTexts boxes, bool withPatterns)
        : boxes_(std::move(boxes)), withPatterns_(withPatterns) {}

    std::string boxText(int box) const override {
        return boxes_[static_cast<std::size_t>(box - 1)];
    }
    void showMessage(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    void showResultsWindow() override {}
    void addBaseRow(const BaseRow& row) override {
        if (withPatterns_)
            keep(baseRowTexts(row));
        else
            benchmark::DoNotOptimize(&row);
    }
    void showTotal(Stored total) override {
        if (withPatterns_) {
            std::string text = patterns::totalText(total);
            benchmark::DoNotOptimize(text.data());
        } else {
            benchmark::DoNotOptimize(total);
        }
    }
    void addPointRow(const PointRow& row) override {
        if (withPatterns_)
            keep(pointRowTexts(row));
        else
            benchmark::DoNotOptimize(&row);
    }

private:
    static void keep(const RowTexts& texts) { benchmark::DoNotOptimize(texts.data()); }

    BoxTexts boxes_;
    bool withPatterns_;
};

// The worked example with the base at 1.0 m and an 64.8 m fifth layer: six
// below-base slots and 1 + 3 + 8 + 1 + 5 + 81 = 99 sublayers, the most the
// results table holds.
BoxTexts ninetyNineSublayers() {
    BoxTexts boxes = startupTexts();
    boxes[2 - 1] = "1.0";
    boxes[38 - 1] = "64.8";
    return boxes;
}

void run(benchmark::State& state, const BoxTexts& boxes, bool withPatterns, int sublayers) {
    SilentFrontEnd frontEnd(boxes, withPatterns);
    const RunResult check = computeSettlement(frontEnd);
    if (check.status != RunStatus::Completed || check.records.sublayerTotal != sublayers) {
        state.SkipWithError("the profile does not give the sublayers it is meant to");
        return;
    }
    for (auto _ : state) {
        RunResult result = computeSettlement(frontEnd);
        benchmark::DoNotOptimize(result.records.totalSettlement);
    }
    state.counters["sublayers"] = sublayers;
}

void BM_WorkedExample(benchmark::State& state) {
    run(state, startupTexts(), false, 27);
}
void BM_WorkedExampleWithPatterns(benchmark::State& state) {
    run(state, startupTexts(), true, 27);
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

} // namespace

BENCHMARK_MAIN();
