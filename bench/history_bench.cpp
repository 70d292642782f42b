// What remembering a load costs, on each recorded machine and the Windows fixture: comparing it
// with the previous state of the machine; the whole record of a load that finds the machine as
// it was that day (the history file read and compared, nothing written), which should add under
// 1 ms to a load; and of a load that finds a change (also written durably and renamed), whose
// time is mostly the disk's flush. And the comparison on machines of a thousand and ten thousand
// disks and volumes, which should cost ten times as much, not a hundred.

#include "logic/changes/inventory_changes.h"
#include "logic/collectors/linux_inventory.h"
#include "logic/history/history_place.h"
#include "logic/parser/collector_output.h"
#include "logic/parser/inventory_parser.h"
#include "platform/bounded_read.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One machine in two states, a disk apart, so that each record is a change: the slower case.
struct Machine {
    std::string name;
    std::string before;
    std::string after;
};

std::vector<Machine> machines;
fs::path scratch;

std::string withExtraDisk(const std::string& text) {
    auto document = nlohmann::json::parse(text);
    document["disks"].push_back({{"model", "Added disk"}, {"size", 1000204886016}});
    return document.dump();
}

void BM_Compare(benchmark::State& state) {
    const Machine& machine = machines[std::size_t(state.range(0))];
    const Tessary before = parseSpecsJson(machine.before);
    const Tessary after = parseSpecsJson(machine.after);
    for (auto _ : state) {
        const InventoryChanges changes = compareInventories(before, after);
        benchmark::DoNotOptimize(changes.data());
    }
    state.SetLabel(machine.name);
}

// The Windows fixture with `entries` disks and volumes, half of each.
std::string withManyEntries(const std::string& text, std::int64_t entries) {
    auto document = nlohmann::json::parse(text);
    auto& disks = document["disks"] = nlohmann::json::array();
    auto& volumes = document["volumes"] = nlohmann::json::array();
    for (std::int64_t i = 0; i < entries / 2; ++i) {
        const std::int64_t size = 1'000'000'000 * (1 + i % 7);
        disks.push_back({{"model", "Disk model " + std::to_string(i % 50)}, {"size", size}});
        volumes.push_back(
            {{"letter", "/mnt/" + std::to_string(i)}, {"size", size}, {"free", size / 3}});
    }
    return document.dump();
}

// The same machine a while later, its lists in reverse order, one entry in a hundred grown and
// one in a hundred gone.
std::string laterWithManyEntries(const std::string& text) {
    auto document = nlohmann::json::parse(text);
    for (const char* list : {"disks", "volumes"}) {
        auto& entries = document[list];
        std::reverse(entries.begin(), entries.end());
        for (std::size_t i = 0; i < entries.size(); i += 100)
            entries[i]["size"] = entries[i]["size"].get<std::int64_t>() * 2;
        for (std::size_t i = entries.size() / 100; i-- > 0;)
            entries.erase(entries.begin() + std::ptrdiff_t(i * 100 + 50));
    }
    return document.dump();
}

void BM_CompareManyEntries(benchmark::State& state) {
    const std::string before = withManyEntries(machines.front().before, state.range(0));
    const Tessary earlier = parseSpecsJson(before);
    const Tessary later = parseSpecsJson(laterWithManyEntries(before));
    for (auto _ : state) {
        const InventoryChanges changes = compareInventories(earlier, later);
        benchmark::DoNotOptimize(changes.data());
    }
    state.SetComplexityN(state.range(0));
}

// A full history of this machine, then loads that alternate between its two states: each one is
// a change, written durably.
void BM_RecordChange(benchmark::State& state) {
    const Machine& machine = machines[std::size_t(state.range(0))];
    const HistoryPlace place{historyFileIn((scratch / machine.name).string())};
    const Tessary states[] = {parseSpecsJson(machine.before), parseSpecsJson(machine.after)};
    const std::string* texts[] = {&machine.before, &machine.after};
    std::int64_t now = 0;
    for (; now < std::int64_t(InventoryHistory::capacity); ++now)
        recordLoadIn(place, *texts[now % 2], states[now % 2], now, "0.1.0");
    for (auto _ : state) {
        LoadComparison comparison =
            recordLoadIn(place, *texts[now % 2], states[now % 2], now, "0.1.0");
        benchmark::DoNotOptimize(comparison.earlier);
        ++now;
    }
    state.SetLabel(machine.name);
}

// The machine as it was on the same day: the usual load, read and compared, with nothing to
// write.
void BM_RecordSameDay(benchmark::State& state) {
    const Machine& machine = machines[std::size_t(state.range(0))];
    const HistoryPlace place{historyFileIn((scratch / (machine.name + "-same")).string())};
    const Tessary inventory = parseSpecsJson(machine.after);
    recordLoadIn(place, machine.before, parseSpecsJson(machine.before), 0, "0.1.0");
    recordLoadIn(place, machine.after, inventory, 1, "0.1.0");
    for (auto _ : state) {
        LoadComparison comparison = recordLoadIn(place, machine.after, inventory, 2, "0.1.0");
        benchmark::DoNotOptimize(comparison.earlier);
    }
    state.SetLabel(machine.name);
}

void registerBenchmarks() {
    for (std::size_t i = 0; i < machines.size(); ++i) {
        benchmark::RegisterBenchmark("BM_Compare", BM_Compare)
            ->Arg(std::int64_t(i))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_RecordSameDay", BM_RecordSameDay)
            ->Arg(std::int64_t(i))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_RecordChange", BM_RecordChange)
            ->Arg(std::int64_t(i))
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_CompareManyEntries", BM_CompareManyEntries)
        ->Arg(1'000)
        ->Arg(10'000)
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        const std::string windows =
            decodeCollectorOutput(readRegularFile(TESSARY_TYPICAL_OUTPUT, 1 << 20));
        machines.push_back({"windows-desktop", windows, withExtraDisk(windows)});
        for (const auto& tree : fs::directory_iterator(TESSARY_RECORDED_MACHINES)) {
            const std::string text = collectLinuxInventory(tree.path());
            machines.push_back({tree.path().filename().string(), text, withExtraDisk(text)});
        }
        // The history goes where the settings would, on the disk the user's files are on.
        scratch =
            fs::temp_directory_path() / ("tessary-history-bench-" + std::to_string(::getpid()));
        fs::create_directories(scratch);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return 0;
}
