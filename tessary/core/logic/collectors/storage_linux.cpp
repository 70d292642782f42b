#include "logic/collectors/linux_inventory.h"
#include "logic/collectors/mount_table.h"
#include "logic/collectors/proc_text.h"
#include "logic/collectors/volume_sizes.h"

namespace {

bool isVirtualDisk(std::string_view name) {
    if (name.starts_with("loop") || name.starts_with("ram") || name.starts_with("zram"))
        return true;
    // The boot partitions of eMMC storage are parts of the one device.
    const std::size_t boot = name.find("boot");
    return name.starts_with("mmcblk") && boot != std::string_view::npos;
}

// Model, else vendor (unless it is a bare PCI number), else the kernel's name.
std::string diskModel(const SystemFiles& files, const std::string& disk, const std::string& name) {
    std::string model = collapsedSpaces(files.attribute(disk + "/device/model"));
    if (model.empty()) {
        model = collapsedSpaces(files.attribute(disk + "/device/vendor"));
        if (model.starts_with("0x"))
            model.clear();
    }
    return model.empty() ? name : model;
}

} // namespace

std::vector<Disk> readDisks(const SystemFiles& files) {
    std::vector<Disk> disks;
    for (const std::string& name : files.entries("/sys/block")) {
        if (isVirtualDisk(name))
            continue;
        const std::string disk = "/sys/block/" + name;
        // Device-mapper, md and nbd devices have no hardware behind them and would count the
        // same capacity twice.
        const std::uint64_t sectors = unsignedNumber(files.attribute(disk + "/size")).value_or(0);
        if (sectors == 0 || !files.exists(disk + "/device") ||
            files.attribute(disk + "/hidden") == "1")
            continue;
        disks.push_back({diskModel(files, disk, name), name, sectors * 512});
    }
    return disks;
}

Volumes readVolumes(const SystemFiles& files) {
    const std::vector<LocalMount> mounts =
        localMounts(files.read("/proc/self/mountinfo", SystemFiles::tableLimit));
    // Asked here when the kernel keeps the size, which is what a desktop's disks are: no child to
    // start. A recorded tree's table does not describe the folders its paths lead to, so there
    // every volume is asked by the child.
    std::vector<VolumeAnswer> answers(mounts.size());
    std::vector<std::size_t> guarded;
    std::vector<std::filesystem::path> guardedPoints;
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        if (files.isLiveSystem() && mounts[i].keptByKernel) {
            answers[i].sizes = askKeptVolumeSizes(files.resolve(mounts[i].mountPoint));
        } else {
            guarded.push_back(i);
            guardedPoints.push_back(files.resolve(mounts[i].mountPoint));
        }
    }
    if (!guarded.empty()) {
        std::vector<VolumeAnswer> guardedAnswers = askVolumeSizes(guardedPoints);
        for (std::size_t g = 0; g < guarded.size(); ++g)
            answers[guarded[g]] = guardedAnswers[g];
    }
    Volumes volumes;
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        if (answers[i].sizes)
            volumes.sized.push_back({mounts[i].mountPoint, mounts[i].device, answers[i].sizes->size,
                                     answers[i].sizes->free});
        else if (answers[i].late)
            volumes.late.push_back(mounts[i].mountPoint);
    }
    return volumes;
}
