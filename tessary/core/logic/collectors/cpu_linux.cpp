/*
 * Reads the processor facts on Linux. parseCpuinfo walks /proc/cpuinfo once and collects the
 * processor count, (package, core) pairs, Arm implementer and part pairs, the first value of each
 * other key, and the highest clock line. readCpu builds the name from these, and falls back to
 * sysfs for threads, cores and the maximum clock when cpuinfo gives none.
 */
#include "logic/collectors/arm_cores.h"
#include "logic/collectors/linux_inventory.h"
#include "logic/collectors/proc_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

namespace {

// Where each architecture's /proc/cpuinfo names the processor, most specific first: x86 and older
// LoongArch kernels, LoongArch, MIPS, POWER and SPARC, RISC-V, 32-bit Arm kernels, Arm SoCs.
constexpr std::array nameKeys = {"model name", "Model Name", "cpu model", "cpu",
                                 "uarch",      "Processor",  "Hardware"};
// The current clock where there is no cpufreq: x86, LoongArch, POWER ("clock : 3000.000000MHz"),
// s390.
constexpr std::array clockKeys = {"cpu MHz", "CPU MHz", "clock", "cpu MHz static"};

// firstValues keeps only the first value of each key, because emplace does not overwrite; armParts
// gets one entry for each processor that stated both an implementer and a part.
struct Cpuinfo {
    std::uint64_t processors = 0;
    std::set<std::pair<std::string, std::string>> cores; // (package, core) as the kernel numbers
    std::vector<std::pair<std::uint64_t, std::uint64_t>> armParts; // per processor
    std::map<std::string, std::string, std::less<>> firstValues;
    std::uint64_t fastestMhz = 0;
    std::string s390Machine;
};

bool isProcessorLine(std::string_view key, std::string_view value) {
    // "processor : 3" on most architectures; "processor 3: version = …" on s390.
    if (key == "processor")
        return unsignedNumber(value).has_value();
    return key.starts_with("processor ") && unsignedNumber(key.substr(10)).has_value();
}

Cpuinfo parseCpuinfo(std::string_view text) {
    Cpuinfo info;
    std::string package;
    std::string core;
    std::optional<std::uint64_t> implementer;
    std::optional<std::uint64_t> part;
    // Closes one processor's block: records the core pair and the Arm part only when present, then
    // clears them so that no field of one processor leaks into the next.
    const auto endProcessor = [&] {
        if (!core.empty())
            info.cores.emplace(package, core);
        if (implementer && part)
            info.armParts.emplace_back(*implementer, *part);
        package.clear();
        core.clear();
        implementer.reset();
        part.reset();
    };
    forEachLine(text, [&](std::string_view line) {
        const auto field = keyValue(line);
        // A line that keyValue does not split ends the current processor's block.
        if (!field) {
            endProcessor();
            return;
        }
        const auto [key, value] = *field;
        if (isProcessorLine(key, value)) {
            endProcessor();
            ++info.processors;
            // The value 10 is the length of "machine = "; only the first machine found is kept.
            if (const std::size_t machine = value.find("machine = ");
                machine != std::string_view::npos && info.s390Machine.empty())
                info.s390Machine = trimmed(value.substr(machine + 10));
        } else if (key == "physical id" || key == "package") {
            package = value;
        } else if (key == "core id" || key == "core") {
            core = value;
        } else if (key == "CPU implementer") {
            implementer = unsignedNumber(value);
        } else if (key == "CPU part") {
            part = unsignedNumber(value);
        } else if (std::find(clockKeys.begin(), clockKeys.end(), key) != clockKeys.end()) {
            // The largest clock across all processors is kept, so 800 and 3600 give 3600; a value
            // with no leading number counts as 0.
            info.fastestMhz = std::max(info.fastestMhz, leadingNumber(value).value_or(0));
        } else if (!value.empty()) {
            info.firstValues.emplace(key, value);
        }
    });
    // Closes the last block, which no separating line may follow.
    endProcessor();
    return info;
}

// Several kinds of Arm core (big.LITTLE) are named together, in the order of the processors:
// "4 × Cortex-A55 + 4 × Cortex-A76"; one kind is named alone.
std::string armName(const std::vector<std::pair<std::uint64_t, std::uint64_t>>& parts) {
    std::vector<std::pair<std::string, int>> kinds;
    for (const auto& [implementer, part] : parts) {
        const std::string name = armCoreName(implementer, part);
        // A single unnamed part spoils the whole list, so processorName falls back to the cpuinfo
        // keys.
        if (name.empty())
            return {};
        // Kinds keep the order of their first appearance: parts A55, A55, A76 give "2 × Cortex-A55
        // + 1 × Cortex-A76".
        const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                       [&](const auto& k) { return k.first == name; });
        if (kind == kinds.end())
            kinds.emplace_back(name, 1);
        else
            ++kind->second;
    }
    // With no Arm parts, kinds stays empty and the joined text is empty, which sends processorName
    // on to the other sources.
    if (kinds.size() == 1)
        return kinds.front().first;
    std::string joined;
    for (const auto& [name, count] : kinds)
        joined += (joined.empty() ? "" : " + ") + std::to_string(count) + " × " + name;
    return joined;
}

std::string processorName(const Cpuinfo& info) {
    if (std::string arm = armName(info.armParts); !arm.empty())
        return arm;
    if (!info.s390Machine.empty()) {
        const auto vendor = info.firstValues.find("vendor_id");
        return (vendor == info.firstValues.end() ? std::string("IBM/S390") : vendor->second) +
               ", machine type " + info.s390Machine;
    }
    for (const char* key : nameKeys)
        if (const auto value = info.firstValues.find(key); value != info.firstValues.end())
            return collapsedSpaces(value->second);
    return {};
}

// Distinct core sibling lists: one per physical core.
std::uint64_t coresFromTopology(const SystemFiles& files) {
    std::set<std::string> siblings;
    for (const std::string& cpu : files.entries("/sys/devices/system/cpu")) {
        // Only entries named "cpu" followed by a number count, which skips folders such as
        // cpufreq.
        if (!cpu.starts_with("cpu") || !unsignedNumber(std::string_view(cpu).substr(3)))
            continue;
        const std::string topology = "/sys/devices/system/cpu/" + cpu + "/topology/";
        std::string list = files.attribute(topology + "core_cpus_list");
        if (list.empty())
            list = files.attribute(topology + "thread_siblings_list");
        if (!list.empty())
            siblings.insert(list);
    }
    return siblings.size();
}

// The highest cpuinfo_max_freq of any frequency domain: on hybrid processors the fastest core's.
std::uint64_t fastestMaximumMhz(const SystemFiles& files) {
    std::uint64_t kHz = 0;
    const auto fastest = [&](const std::string&, const std::string& value) {
        kHz = std::max(kHz, unsignedNumber(value).value_or(0));
    };
    files.forEachAttribute("/sys/devices/system/cpu/cpufreq", "policy", "cpuinfo_max_freq",
                           fastest);
    if (kHz == 0) // kernels before the policy folders
        files.forEachAttribute("/sys/devices/system/cpu", "cpu", "cpufreq/cpuinfo_max_freq",
                               fastest);
    // cpuinfo_max_freq is in kHz, and adding 500 rounds to the nearest MHz: 3499500 becomes 3500.
    return (kHz + 500) / 1000;
}

} // namespace

CpuFacts readCpu(const SystemFiles& files) {
    const Cpuinfo info = parseCpuinfo(files.read("/proc/cpuinfo", SystemFiles::tableLimit));
    CpuFacts cpu{.name = processorName(info), .threads = info.processors};
    if (cpu.threads == 0)
        cpu.threads = cpuListCount(files.attribute("/sys/devices/system/cpu/online"));
    cpu.cores = info.cores.size();
    if (cpu.cores == 0)
        cpu.cores = coresFromTopology(files);
    // A zero core count, or one above the thread count, is replaced by the thread count.
    if (cpu.cores == 0 || cpu.cores > cpu.threads)
        cpu.cores = cpu.threads;
    cpu.clock = fastestMaximumMhz(files);
    // Without cpufreq, the highest clock line from cpuinfo is used instead.
    if (cpu.clock == 0)
        cpu.clock = info.fastestMhz;
    return cpu;
}
