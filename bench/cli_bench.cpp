// SPDX-License-Identifier: GPL-3.0-or-later
// settlement-cli's work on one input file, without the process around it:
// read the JSON input, run the calculation and write the JSON output.
#include "cli/output_formats.h"
#include "presentation/calculation/calculation.h"
#include "presentation/files/input_file.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

using namespace settlement;

std::string example(const char* name) {
    std::ifstream file(std::string(SETTLEMENT_EXAMPLES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void roundTrip(benchmark::State& state, const std::string& input) {
    if (!readInputFile(input).texts) {
        state.SkipWithError("the example input does not read");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const InputFileResult read = readInputFile(input);
        const Calculation run = runHeadless(*read.texts);
        std::ostringstream out;
        cli::writeRun(out, run, cli::OutputFormat::Json);
        bytes = out.str().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["output bytes"] = static_cast<double>(bytes);
    state.counters["rows"] =
        static_cast<double>(runHeadless(*readInputFile(input).texts).rows.size());
}

void BM_JsonRoundTripWorkedExample(benchmark::State& state) {
    roundTrip(state, example("worked-example.json"));
}
// The worked example with the base at 1.0 m and a 64.8 m fifth layer: 99
// sublayers, the longest output there is.
void BM_JsonRoundTripNinetyNineSublayers(benchmark::State& state) {
    std::string input = example("worked-example.json");
    const auto replace = [&input](const std::string& from, const std::string& to) {
        input.replace(input.find(from), from.size(), to);
    };
    replace("\"baseDepth\": 1.2", "\"baseDepth\": 1.0");
    replace("{\"thickness\": 8,", "{\"thickness\": 64.8,");
    roundTrip(state, input);
}

BENCHMARK(BM_JsonRoundTripWorkedExample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonRoundTripNinetyNineSublayers)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
