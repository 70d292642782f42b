// What the Linux collector costs: reading this machine's files into the collector JSON, and the
// one step that grows with a graphics adapter, naming it from the PCI ID list. Goal: the whole
// collection under 2 ms of CPU. The mount table of a machine full of containers and snaps has
// tens of thousands of lines: picking the volumes from it grows linearly with them.

#include "logic/collectors/linux_inventory.h"
#include "logic/collectors/mount_table.h"
#include "logic/collectors/pci_ids.h"
#include "logic/collectors/system_files.h"

#include <benchmark/benchmark.h>

#include <string>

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

// A mountinfo text of `lines` mounts: as many distinct block devices as bind mounts of them, with
// snaps and overlays between them, each line as long as a real one.
std::string generatedMountTable(std::int64_t lines) {
    std::string table;
    for (std::int64_t i = 0; i < lines; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 4) {
        case 0:
            table += n + " 1 8:" + n + " / /media/disk" + n +
                     " rw,relatime shared:1 - ext4 /dev/sd" + n + " rw,errors=remount-ro\n";
            break;
        case 1:
            table += n + " 1 8:" + n + " /data /srv/bind" + n +
                     " rw,relatime shared:1 - ext4 /dev/sd" + std::to_string(i - 1) +
                     " rw,errors=remount-ro\n";
            break;
        case 2:
            table += n + " 1 7:" + n + " / /snap/core/" + n +
                     " ro,nodev,relatime shared:2 - squashfs /dev/loop" + n + " ro\n";
            break;
        default:
            table += n + " 1 0:" + n + " / /var/lib/containers/" + n +
                     "/merged rw,relatime - overlay overlay rw,lowerdir=/l,upperdir=/u\n";
        }
    }
    return table;
}

void BM_LocalMounts(benchmark::State& state) {
    const std::string table = generatedMountTable(state.range(0));
    for (auto _ : state) {
        const std::vector<LocalMount> mounts = localMounts(table);
        benchmark::DoNotOptimize(mounts.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LocalMounts)
    ->RangeMultiplier(2)
    ->Range(12'500, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
