#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The collector output's facts as read, before any formatting: texts trimmed (UTF-8, empty when
// missing), numbers as counted (0 when missing or unreadable). The inventory's rows are formatted
// from them, and metrics for fleet monitoring take the exact numbers from them.
struct MachineFacts {
    struct MemoryModule {
        std::int64_t bytes = 0;
        std::int64_t megahertz = 0;
    };
    struct Disk {
        std::string model;
        // "nvme0n1" on Linux; "" when unknown (the Windows collector does not tell it).
        std::string device;
        std::int64_t bytes = 0;
    };
    struct Volume {
        std::string name;   // a drive letter on Windows, a mount point on Linux
        std::string device; // what is mounted on Linux ("/dev/sda2"); "" when unknown
        std::int64_t bytes = 0;
        std::int64_t freeBytes = 0;
    };

    std::string osName;
    std::string osBuild;
    std::string arch;
    std::string cpuName; // runs of white space collapsed
    std::int64_t cpuCores = 0;
    std::int64_t cpuThreads = 0;
    std::int64_t cpuMegahertz = 0;
    std::int64_t memoryBytes = 0;
    std::vector<MemoryModule> memoryModules;
    std::string gpuName; // runs of white space collapsed
    std::string gpuDriver;
    std::string boardMaker;
    std::string boardProduct;
    std::string biosVersion;
    std::string biosDate; // as the collector wrote it
    std::vector<Disk> disks;
    std::vector<Volume> volumes;
    // Volumes left out of this reading because they did not tell their size in time.
    std::vector<std::string> lateVolumes;

    // "maker product", or whichever of the two is known.
    std::string board() const {
        if (boardMaker.empty() || boardProduct.empty())
            return boardMaker + boardProduct;
        return boardMaker + ' ' + boardProduct;
    }
};
