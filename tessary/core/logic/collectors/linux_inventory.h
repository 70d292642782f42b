#pragma once

#include "logic/collectors/system_files.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What the Linux collector finds, member for member the collector JSON format. Anything the
// machine does not tell stays "" or 0, and lists stay empty.

struct OsFacts {
    std::string caption; // PRETTY_NAME of os-release
    std::string build;   // kernel release
    std::string arch;
};

struct CpuFacts {
    std::string name;
    std::uint64_t cores = 0;
    std::uint64_t threads = 0;
    std::uint64_t clock = 0; // the fastest core's maximum, MHz
};

struct MemoryModule {
    std::uint64_t size = 0;  // bytes
    std::uint64_t speed = 0; // MHz
};

struct MemoryFacts {
    std::uint64_t total = 0; // installed bytes
    std::vector<MemoryModule> modules;
};

struct GraphicsFacts {
    std::string name;
    std::string driver;
};

struct BoardFacts {
    std::string manufacturer;
    std::string product;
    std::string biosVersion;
    std::string biosDate; // year first when the firmware gave month/day/year
};

struct Disk {
    std::string model;
    std::string device; // the kernel's name, "nvme0n1"
    std::uint64_t size = 0;
};

struct Volume {
    std::string mountPoint;
    std::string device; // what is mounted, "/dev/sda2"
    std::uint64_t size = 0;
    std::uint64_t free = 0; // what an ordinary user may still use, as df shows it
};

// The local volumes that told their sizes, and the mount points of those that did not in time.
struct Volumes {
    std::vector<Volume> sized;
    std::vector<std::string> late;
};

struct LinuxInventory {
    OsFacts os;
    CpuFacts cpu;
    MemoryFacts memory;
    GraphicsFacts graphics;
    BoardFacts board;
    std::vector<Disk> disks;
    Volumes volumes;
};

OsFacts readOs(const SystemFiles& files);
CpuFacts readCpu(const SystemFiles& files);
MemoryFacts readMemory(const SystemFiles& files);
GraphicsFacts readGraphics(const SystemFiles& files);
BoardFacts readBoard(const SystemFiles& files);
std::vector<Disk> readDisks(const SystemFiles& files);
Volumes readVolumes(const SystemFiles& files);

LinuxInventory readLinuxInventory(const SystemFiles& files);

// The collector JSON text of an inventory: one line, every member present, strings valid UTF-8
// (malformed bytes become U+FFFD) and escaped.
std::string collectorJson(const LinuxInventory& inventory);

// The collector JSON of the machine whose files lie under `root`. Never fails.
std::string collectLinuxInventory(const std::filesystem::path& root = "/");
