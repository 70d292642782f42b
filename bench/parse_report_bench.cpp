// What the report costs once the collector has finished: decoding its JSON into the inventory and
// rendering the English plain-text report, together and separately. The whole step should stay
// under 50 µs on the typical collector output.

#include "l10n/app_strings.h"
#include "logic/parser/collector_output.h"
#include "logic/parser/inventory_parser.h"
#include "platform/bounded_read.h"
#include "report/plain_text_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

// Read once in main(), so that no run pays for the file system.
std::string typicalOutput;

void BM_ParseAndReport(benchmark::State& state) {
    for (auto _ : state) {
        const std::string report =
            Report::plainTextReport(parseSpecsJson(typicalOutput), AppStringsEn);
        benchmark::DoNotOptimize(report.data());
    }
}
BENCHMARK(BM_ParseAndReport)->Unit(benchmark::kMicrosecond);

void BM_Parse(benchmark::State& state) {
    for (auto _ : state) {
        const Tessary inventory = parseSpecsJson(typicalOutput);
        benchmark::DoNotOptimize(inventory.sections().data());
    }
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMicrosecond);

void BM_Report(benchmark::State& state) {
    const Tessary inventory = parseSpecsJson(typicalOutput);
    for (auto _ : state) {
        const std::string report = Report::plainTextReport(inventory, AppStringsEn);
        benchmark::DoNotOptimize(report.data());
    }
}
BENCHMARK(BM_Report)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        typicalOutput = decodeCollectorOutput(readRegularFile(TESSARY_TYPICAL_OUTPUT, 1 << 20));
        // An output that no longer parses would time only the failure path.
        if (parseSpecsJson(typicalOutput).sections().empty())
            throw std::runtime_error("the typical collector output gives an empty inventory");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
