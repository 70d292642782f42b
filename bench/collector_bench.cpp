// What the Linux collector costs: reading this machine's files into the collector JSON, and the
// one step that grows with a graphics adapter, naming it from the PCI ID list. Goal: the whole
// collection under 2 ms of CPU.

#include "logic/collectors/linux_inventory.h"
#include "logic/collectors/pci_ids.h"
#include "logic/collectors/system_files.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CollectThisMachine(benchmark::State& state) {
    for (auto _ : state) {
        const std::string json = collectLinuxInventory();
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_CollectThisMachine)->Unit(benchmark::kMicrosecond);

// Reading the 1.3 MB list and finding one device in it, as a machine with a GPU does once.
void BM_NameGraphicsFromPciIds(benchmark::State& state) {
    const SystemFiles files;
    for (auto _ : state) {
        const SystemFiles::MappedFile list = files.map("/usr/share/misc/pci.ids");
        if (list.text().empty()) {
            state.SkipWithError("pci.ids is not installed");
            break;
        }
        // Near the end of the list: the longest search there is for a common vendor.
        const std::string name = pciDeviceName(list.text(), "10de", "2191");
        benchmark::DoNotOptimize(name.data());
    }
}
BENCHMARK(BM_NameGraphicsFromPciIds)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
