#include "logic/collectors/linux_inventory.h"
#include "logic/collectors/proc_text.h"
#include "logic/collectors/smbios_memory.h"

#include <unistd.h>

namespace {

// Memory devices are readable by root only; elsewhere the list stays empty.
std::vector<MemoryModule> smbiosModules(const SystemFiles& files) {
    std::vector<MemoryModule> modules;
    const std::string entries = "/sys/firmware/dmi/entries/";
    for (const std::string& entry : files.entries(entries))
        if (entry.starts_with("17-"))
            if (const auto module = smbiosMemoryModule(files.read(entries + entry + "/raw")))
                modules.push_back(*module);
    return modules;
}

// The memory the kernel's zones hold, from /proc/zoneinfo: every page of online memory, less the
// holes the firmware keeps.
std::uint64_t presentMemory(const SystemFiles& files) {
    std::uint64_t pages = 0;
    forEachLine(files.read("/proc/zoneinfo", SystemFiles::tableLimit), [&](std::string_view line) {
        line = trimmed(line);
        if (line.starts_with("present "))
            pages += unsignedNumber(line.substr(8)).value_or(0);
    });
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// What lsmem counts: the online memory blocks, each block_size_bytes large. This is the installed
// memory, where MemTotal leaves out what the firmware and the kernel keep.
std::uint64_t onlineMemory(const SystemFiles& files) {
    const std::string folder = "/sys/devices/system/memory/";
    const std::uint64_t blockSize =
        unsignedNumber("0x" + files.attribute(folder + "block_size_bytes")).value_or(0);
    if (blockSize == 0)
        return 0;
    std::uint64_t blocks = 0;
    files.forEachEntry(
        folder, [&](std::string_view name) { blocks += name.starts_with("memory") ? 1 : 0; });
    // A machine has hundreds of blocks, and reading each one's state costs more than the rest of
    // the collection. When the zones hold within one block of all of them, every block is online.
    if (blocks * blockSize < presentMemory(files) + blockSize)
        return blocks * blockSize;
    std::uint64_t online = 0;
    files.forEachAttribute(
        folder, "memory", "online",
        [&](const std::string&, const std::string& state) { online += state == "1" ? 1 : 0; });
    return online * blockSize;
}

std::uint64_t memTotal(const SystemFiles& files) {
    std::uint64_t bytes = 0;
    forEachLine(files.read("/proc/meminfo"), [&](std::string_view line) {
        const auto field = keyValue(line);
        if (field && field->key == "MemTotal") {
            const std::string_view kib = field->value.substr(0, field->value.find(' '));
            bytes = unsignedNumber(kib).value_or(0) * 1024;
        }
    });
    return bytes;
}

} // namespace

MemoryFacts readMemory(const SystemFiles& files) {
    MemoryFacts memory{.total = onlineMemory(files), .modules = smbiosModules(files)};
    if (memory.total == 0)
        for (const MemoryModule& module : memory.modules)
            memory.total += module.size;
    if (memory.total == 0)
        memory.total = memTotal(files);
    return memory;
}
