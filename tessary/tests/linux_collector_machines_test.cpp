// The Linux collector on recorded trees of real machines, on broken trees, and on this machine.
#include "async/await_future.h"
#include "logic/collectors/linux_inventory.h"
#include "logic/service/linux_collector.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

const fs::path machines = fs::path(TESSARY_TEST_DATA_DIR) / "machines";

Json collected(const fs::path& root) {
    return Json::parse(collectLinuxInventory(root));
}

// Every tree under tests/data/machines holds only files recorded on that machine (or the kernel's
// own form of a value the source printed), and nothing the source did not show: what is missing
// stays empty here too.
struct RecordedMachine {
    const char* folder;
    const char* expected;
};

const RecordedMachine recordedMachines[] = {
    // This build machine, a KVM guest without DMI or cpufreq: its own files, copied.
    {"x86-vm-no-dmi",
     R"json({"os":{"caption":"Debian GNU/Linux 12 (bookworm)","build":"6.18.44-fc-v2771",
      "arch":"x86_64"},"cpu":{"name":"AMD EPYC","cores":2,"threads":2,"clock":2096},
      "ram":{"total":25769803776,"modules":[]},"gpu":{"name":"","driver":""},
      "board":{"manufacturer":"","product":""},"bios":{"version":"","date":""},
      "disks":[{"model":"vda","device":"vda","size":274877906944}],"volumes":[]})json"},
    // A desktop with an i5-13600KF (six cores of two threads up to 5100 MHz, eight of one up to
    // 3900), an ASUS board and a GeForce RTX 3070: rebuilt in the kernel's own form from the
    // topology that hwloc 2.12.2 exported on it, tests/fixtures/topo_13600k.cpp in
    // tzcnt/tmc-examples (DMI strings, CPU model, cores per thread, maximum clock per kind of core,
    // memory, the display function's class and IDs, the NVMe disk's model and size), with Debian's
    // pci.ids lines for those IDs. It records no os-release and no driver.
    {"x86-desktop-i5-13600kf", R"json({"os":{"caption":"","build":"6.17.0-8-generic",
      "arch":"x86_64"},"cpu":{"name":"13th Gen Intel(R) Core(TM) i5-13600KF","cores":14,
      "threads":20,"clock":5100},"ram":{"total":32857645056,"modules":[]},
      "gpu":{"name":"NVIDIA Corporation GA104 [GeForce RTX 3070]","driver":""},
      "board":{"manufacturer":"ASUSTeK COMPUTER INC.","product":"ROG STRIX B760-I GAMING WIFI"},
      "bios":{"version":"1825","date":"2025-10-09"},
      "disks":[{"model":"CT2000P3PSSD8","device":"nvme0n1","size":2000398934016}],"volumes":[]})json"},
    // ThinkPad X200: the firmware strings of libvirt's tests/sysinfodata/x86sysinfo.data (its
    // dump has no base-board record, so there is no board to show).
    {"x86-thinkpad-x200", R"json({"os":{"caption":"","build":"","arch":""},
      "cpu":{"name":"","cores":0,"threads":0,"clock":0},"ram":{"total":0,"modules":[]},
      "gpu":{"name":"","driver":""},"board":{"manufacturer":"","product":""},
      "bios":{"version":"6DET62WW (3.12 )","date":"2010-01-12"},"disks":[],"volumes":[]})json"},
    // A laptop with Intel and NVIDIA graphics: the two adapters of an inxi sample in smxi/sgfxi
    // pull request 67 (IDs 8086:9bc4 i915 and 10de:2191 nvidia 515.43.04), named by Debian's
    // pci.ids lines for those IDs. The first display function is the one shown.
    {"x86-laptop-two-gpus", R"json({"os":{"caption":"","build":"","arch":""},
      "cpu":{"name":"","cores":0,"threads":0,"clock":0},"ram":{"total":0,"modules":[]},
      "gpu":{"name":"Intel Corporation CometLake-H GT2 [UHD Graphics]","driver":"i915"},
      "board":{"manufacturer":"","product":""},"bios":{"version":"","date":""},"disks":[],
      "volumes":[]})json"},
    // Core i9-13900KF, hybrid: the first fourteen rows of `lscpu -e` in FeralInteractive/gamemode
    // issue 498 (CPU, core and maximum clock per CPU). CPU 0 reaches 5500 MHz, CPUs 8 to 11 5800.
    {"x86-hybrid-i9-13900kf", R"json({"os":{"caption":"","build":"","arch":""},
      "cpu":{"name":"","cores":7,"threads":14,"clock":5800},"ram":{"total":0,"modules":[]},
      "gpu":{"name":"","driver":""},"board":{"manufacturer":"","product":""},
      "bios":{"version":"","date":""},"disks":[],"volumes":[]})json"},
    // Arm big.LITTLE (Cortex-A510, A710, A715, X3): util-linux's lscpu dump
    // arm-A510-A710-A715-X3, as tests/expected/lscpu lists it (part, revision and maximum clock of
    // each cluster).
    {"arm64-a510-a710-a715-x3", R"json({"os":{"caption":"","build":"","arch":""},
      "cpu":{"name":"3 × Cortex-A510 + 2 × Cortex-A710 + 2 × Cortex-A715 + 1 × Cortex-X3",
      "cores":8,"threads":8,"clock":3187},"ram":{"total":0,"modules":[]},
      "gpu":{"name":"","driver":""},"board":{"manufacturer":"","product":""},
      "bios":{"version":"","date":""},"disks":[],"volumes":[]})json"},
    // Raspberry Pi 2 on a 32-bit kernel: libvirt's tests/sysinfodata/arm-rpi2cpuinfo.data.
    {"armv7-raspberry-pi-2", R"json({"os":{"caption":"","build":"","arch":""},
      "cpu":{"name":"Cortex-A7","cores":4,"threads":4,"clock":0},"ram":{"total":0,"modules":[]},
      "gpu":{"name":"","driver":""},"board":{"manufacturer":"","product":""},
      "bios":{"version":"","date":""},"disks":[],"volumes":[]})json"},
    // Raspberry Pi 4 on a 64-bit kernel: /proc/cpuinfo and uname -a in a public blog post
    // (wklteam64.github.io, QLC+ on a Raspberry Pi); the device tree's model is the model line
    // the Pi's kernel copies into cpuinfo, its compatible list that of the kernel's
    // bcm2711-rpi-4-b.dts.
    {"raspberry-pi-4", R"json({"os":{"caption":"","build":"6.12.47+rpt-rpi-v8","arch":"aarch64"},
      "cpu":{"name":"Cortex-A72","cores":4,"threads":4,"clock":0},"ram":{"total":0,"modules":[]},
      "gpu":{"name":"","driver":""},
      "board":{"manufacturer":"Raspberry Pi Ltd","product":"Raspberry Pi 4 Model B Rev 1.1"},
      "bios":{"version":"","date":""},"disks":[],"volumes":[]})json"},
    // Loongson 3A6000 evaluation board: /proc/cpuinfo, uname and dmidecode in
    // loongson-community/areweloongyet, docs/collection-of-typical-configurations.md.
    {"loongarch-3a6000", R"json({"os":{"caption":"","build":"6.6.0-rc3-next-20230928-gbcdaf018db45",
      "arch":"loongarch64"},"cpu":{"name":"Loongson-3A6000-HV","cores":4,"threads":8,
      "clock":2500},"ram":{"total":0,"modules":[]},"gpu":{"name":"","driver":""},
      "board":{"manufacturer":"Loongson","product":"Loongson-3A6000-HV-7A2000-1w-EVB-V1.21"},
      "bios":{"version":"Loongson-UDK2018-V4.0.05634-stable202308","date":"2023-11-29"},
      "disks":[],"volumes":[]})json"},
    // IBM POWER7 (PowerNV 8246-L2C): libvirt's tests/sysinfodata/ppccpuinfo.data.
    {"power7-powernv", R"json({"os":{"caption":"","build":"","arch":""},
      "cpu":{"name":"POWER7 (raw), altivec supported","cores":16,"threads":16,"clock":8},
      "ram":{"total":0,"modules":[]},"gpu":{"name":"","driver":""},
      "board":{"manufacturer":"","product":""},"bios":{"version":"","date":""},"disks":[],
      "volumes":[]})json"},
    // IBM z196 (machine type 2817): libvirt's tests/sysinfodata/s390cpuinfo.data.
    {"s390-z196", R"json({"os":{"caption":"","build":"","arch":""},
      "cpu":{"name":"IBM/S390, machine type 2817","cores":3,"threads":3,"clock":0},
      "ram":{"total":0,"modules":[]},"gpu":{"name":"","driver":""},
      "board":{"manufacturer":"","product":""},"bios":{"version":"","date":""},"disks":[],
      "volumes":[]})json"},
};

TEST(LinuxCollector, ReportsRecordedMachinesWhole) {
    for (const RecordedMachine& machine : recordedMachines) {
        ASSERT_TRUE(fs::is_directory(machines / machine.folder)) << machine.folder;
        EXPECT_EQ(collected(machines / machine.folder).dump(), Json::parse(machine.expected).dump())
            << machine.folder;
    }
}

// Installed memory as lsmem counts it, the online blocks, read block by block only when the zones
// hold less than all of them; without blocks, MemTotal.
TEST(LinuxCollector, CountsOnlineMemoryBlocks) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const fs::path root = scratch.path().toStdString();
    const auto put = [&](const fs::path& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    const std::uint64_t block = 0x8000000;
    const std::uint64_t page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    put("proc/meminfo", "MemTotal:        1000 kB\n");
    EXPECT_EQ(collected(root).at("ram").at("total"), 1000u * 1024);

    put("sys/devices/system/memory/block_size_bytes", "8000000\n");
    for (const auto& [name, online] :
         {std::pair{"memory0", "1"}, {"memory1", "0"}, {"memory2", "1"}})
        put(fs::path("sys/devices/system/memory") / name / "online", std::string(online) + "\n");
    EXPECT_EQ(collected(root).at("ram").at("total"), 2 * block);

    // Zones that hold all three blocks but for a firmware hole: every block is online.
    put("proc/zoneinfo", "Node 0, zone      DMA\n  pages free     3\n        present  " +
                             std::to_string((3 * block - 0x100000) / page) + "\n");
    EXPECT_EQ(collected(root).at("ram").at("total"), 3 * block);
}

// ---------------------------------------------------------------------------------------------
// Broken trees: whatever lies there, the output is whole and fields are "", 0 or [].

void write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every path the collector reads in the recorded trees.
std::set<fs::path> recordedPaths() {
    std::set<fs::path> paths;
    for (const auto& machine : fs::directory_iterator(machines))
        for (const auto& file : fs::recursive_directory_iterator(machine.path()))
            if (file.is_regular_file())
                paths.insert(fs::relative(file.path(), machine.path()));
    for (const char* more :
         {"etc/os-release", "proc/meminfo", "proc/self/mountinfo",
          "sys/devices/system/memory/memory0/online", "sys/firmware/dmi/entries/17-0/raw",
          "sys/block/sda/size", "sys/block/sda/device/model", "sys/class/drm/card0/device/uevent"})
        paths.insert(more);
    return paths;
}

void expectWholeOutput(const Json& json, const std::string& tree) {
    const Json empty = Json::parse(R"json({"os":{"caption":"","build":"","arch":""},
      "cpu":{"name":"","cores":0,"threads":0,"clock":0},"ram":{"total":0,"modules":[]},
      "gpu":{"name":"","driver":""},"board":{"manufacturer":"","product":""},
      "bios":{"version":"","date":""},"disks":[],"volumes":[]})json");
    ASSERT_EQ(json.size(), empty.size()) << tree;
    for (const auto& [section, members] : empty.items()) {
        ASSERT_EQ(json.at(section).type(), members.type()) << tree << " " << section;
        for (const auto& [name, value] : members.items())
            EXPECT_EQ(json.at(section).at(name).type(), value.type())
                << tree << " " << section << "." << name;
    }
}

TEST(LinuxCollector, ReadsBrokenTreesAsEmptyFieldsWithoutHanging) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const fs::path base = scratch.path().toStdString();
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919 + 13) % 256);

    // Nothing at all: every field empty.
    fs::create_directories(base / "empty");
    EXPECT_EQ(collected(base / "empty"),
              Json::parse(R"json({"os":{"caption":"","build":"","arch":""},
      "cpu":{"name":"","cores":0,"threads":0,"clock":0},"ram":{"total":0,"modules":[]},
      "gpu":{"name":"","driver":""},"board":{"manufacturer":"","product":""},
      "bios":{"version":"","date":""},"disks":[],"volumes":[]})json"));

    // Garbage bytes, FIFOs without a writer, folders and links to devices where files belong.
    for (const auto& [tree, plant] :
         std::vector<std::pair<std::string, std::function<void(const fs::path&)>>>{
             {"garbage", [&](const fs::path& p) { write(p, garbage); }},
             {"fifos",
              [](const fs::path& p) {
                  fs::create_directories(p.parent_path());
                  ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0) << p;
              }},
             {"folders", [](const fs::path& p) { fs::create_directories(p); }},
             {"devices",
              [](const fs::path& p) {
                  fs::create_directories(p.parent_path());
                  fs::create_symlink("/dev/zero", p);
              }},
         }) {
        for (const fs::path& path : recordedPaths())
            plant(base / tree / path);
        expectWholeOutput(collected(base / tree), tree);
    }

    // Huge files are read only up to a bound: 20 MB of processors count as what fits in 16 MB.
    const std::string processor = "processor\t: 1\n";
    std::string huge;
    while (huge.size() < 20u * 1024 * 1024)
        huge += processor;
    write(base / "huge/proc/cpuinfo", huge);
    write(base / "huge/proc/meminfo", huge);
    write(base / "huge/usr/share/misc/pci.ids", huge);
    write(base / "huge/sys/bus/pci/devices/0000:00:02.0/class", "0x030000\n");
    write(base / "huge/sys/bus/pci/devices/0000:00:02.0/vendor", "0x8086\n");
    write(base / "huge/sys/bus/pci/devices/0000:00:02.0/device", "0x9bc4\n");
    const Json hugeOutput = collected(base / "huge");
    expectWholeOutput(hugeOutput, "huge");
    EXPECT_EQ(hugeOutput.at("cpu").at("threads"), 16u * 1024 * 1024 / processor.size());
    EXPECT_EQ(hugeOutput.at("gpu").at("name"), "PCI 8086:9bc4");
}

// ---------------------------------------------------------------------------------------------

// The reading runs on a thread of its own, not in the shared pool, which the program waits for
// when it ends: collect() returns at once, and the collection finishes while every worker of the
// pool is busy.
TEST(LinuxCollector, CollectsOnAThreadOfItsOwn) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int workers = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    QSemaphore busy;
    pool.start([&busy] { busy.acquire(); });
    const QFuture<std::string> collection = LinuxCollector(machines / "raspberry-pi-4").collect();
    const std::string text = awaitFuture(collection, 30s).result();
    busy.release();
    pool.waitForDone();
    pool.setMaxThreadCount(workers);
    EXPECT_EQ(Json::parse(text).at("cpu").at("name"), "Cortex-A72");
}

// Collecting writes nothing and reads no runtime folder: a relative XDG_RUNTIME_DIR that reads like
// an option changes nothing, and the working folder stays empty.
TEST(LinuxCollector, WritesNothingAndIgnoresTheRuntimeFolder) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QProcess report;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("-rel"));
    environment.insert(QStringLiteral("TMPDIR"), work.path());
    report.setProcessEnvironment(environment);
    report.setWorkingDirectory(work.path());
    report.start(QStringLiteral(TESSARY_REPORT_PROGRAM), {QStringLiteral("--json")});
    ASSERT_TRUE(report.waitForFinished(30000));
    EXPECT_EQ(report.exitCode(), 0) << report.readAllStandardError().toStdString();
    const Json json = Json::parse(report.readAllStandardOutput().toStdString());
    EXPECT_NE(json.at("cpu").at("threads"), 0u);
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

// ---------------------------------------------------------------------------------------------
// This machine, compared with what the system's own tools say.

std::string run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput().trimmed().toStdString();
}

const Json& thisMachine() {
    static const Json json = Json::parse(collectLinuxInventory());
    return json;
}

TEST(LinuxCollectorOnThisMachine, AgreesWithOsReleaseUnameAndOnlineProcessors) {
    const Json& json = thisMachine();
    EXPECT_EQ(json.at("os").at("caption"),
              run(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral(". /etc/os-release && printf %s \"$PRETTY_NAME\"")}));
    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    EXPECT_EQ(json.at("os").at("build"), names.release);
    EXPECT_EQ(json.at("os").at("arch"), names.machine);
    EXPECT_EQ(json.at("cpu").at("threads"),
              std::stoull(run(QStringLiteral("getconf"), {QStringLiteral("_NPROCESSORS_ONLN")})));
    EXPECT_GE(json.at("cpu").at("cores"), 1u);
    EXPECT_LE(json.at("cpu").at("cores"), json.at("cpu").at("threads"));
    EXPECT_NE(json.at("cpu").at("name"), "");
}

TEST(LinuxCollectorOnThisMachine, CountsOnlineMemoryAsLsmemDoes) {
    const std::string online =
        run(QStringLiteral("lsmem"), {QStringLiteral("-b"), QStringLiteral("--summary=only")});
    const std::size_t at = online.find("Total online memory:");
    if (at == std::string::npos)
        GTEST_SKIP() << "lsmem shows no memory blocks here";
    EXPECT_EQ(thisMachine().at("ram").at("total"), std::stoull(online.substr(at + 20)));
}

TEST(LinuxCollectorOnThisMachine, ListsTheDisksLsblkShowsByTheirNames) {
    std::set<std::pair<std::string, std::uint64_t>> expected;
    std::istringstream lines(run(QStringLiteral("lsblk"),
                                 {QStringLiteral("-b"), QStringLiteral("-d"), QStringLiteral("-n"),
                                  QStringLiteral("-o"), QStringLiteral("NAME,SIZE,TYPE")}));
    for (std::string name, size, type; lines >> name >> size >> type;)
        if (type == "disk" && !name.starts_with("zram") && size != "0")
            expected.emplace(name, std::stoull(size));
    std::set<std::pair<std::string, std::uint64_t>> reported;
    for (const Json& disk : thisMachine().at("disks"))
        reported.emplace(disk.at("device"), disk.at("size").get<std::uint64_t>());
    EXPECT_EQ(reported, expected);
}

TEST(LinuxCollectorOnThisMachine, SizesVolumesAsDfDoes) {
    for (const Json& volume : thisMachine().at("volumes")) {
        const std::string mountPoint = volume.at("letter");
        std::istringstream df(
            run(QStringLiteral("df"),
                {QStringLiteral("-P"), QStringLiteral("-B1"), QString::fromStdString(mountPoint)}));
        std::string header, device, size, used, available;
        std::getline(df, header);
        df >> device >> size >> used >> available;
        ASSERT_FALSE(size.empty()) << mountPoint;
        EXPECT_EQ(volume.at("size"), std::stoull(size)) << mountPoint;
        // Free space moves while the machine runs; 64 MiB still tells what an ordinary user may
        // use from what only root may (ext4 keeps 5 % back).
        EXPECT_NEAR(volume.at("free").get<double>(), std::stod(available), 64.0 * 1024 * 1024);
        struct stat node {};
        EXPECT_EQ(::stat(mountPoint.c_str(), &node), 0) << mountPoint;
    }
}

} // namespace
