#include "logic/collectors/mount_table.h"

#include "logic/collectors/proc_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace {

// The kernel writes space, tab, line feed and backslash in mount points as \040, \011, \012, \134.
std::string unescaped(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const bool octal = field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' &&
                           field[i + 1] <= '3' && field[i + 2] >= '0' && field[i + 2] <= '7' &&
                           field[i + 3] >= '0' && field[i + 3] <= '7';
        if (!octal) {
            out += field[i];
            continue;
        }
        out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                 (field[i + 3] - '0'));
        i += 3;
    }
    return out;
}

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        const std::size_t end = line.find(' ');
        out.push_back(line.substr(0, end));
        if (end == std::string_view::npos)
            break;
        line.remove_prefix(end);
    }
    return out;
}

// File systems that live on a block device but are images (snaps) or served by a process: a
// process that stops answering (an NTFS disk's fuseblk server, a network block device's client)
// would hang whoever asks for the size.
bool isShown(std::string_view type, std::string_view device) {
    if (!device.starts_with("/dev/") || device.starts_with("/dev/loop") ||
        device.starts_with("/dev/nbd") || device.starts_with("/dev/ublkb"))
        return false;
    return type != "squashfs" && type != "fuse" && type != "fuseblk" && !type.starts_with("fuse.");
}

// File systems whose size the kernel answers from its own memory, as a rule without touching the
// disk: disk file systems the kernel itself serves, and the kernel's own. Anything else (overlay,
// autofs, a cluster or a kind this list does not know) may wait for someone else.
bool isKeptByKernel(std::string_view type) {
    static constexpr std::array<std::string_view, 31> kinds{
        "bcachefs", "btrfs",    "erofs",    "exfat", "ext2",   "ext3",    "ext4",     "f2fs",
        "hfs",      "hfsplus",  "iso9660",  "jfs",   "msdos",  "nilfs2",  "ntfs3",    "reiserfs",
        "udf",      "vfat",     "xfs",      "bpf",   "cgroup", "cgroup2", "configfs", "debugfs",
        "devpts",   "devtmpfs", "efivarfs", "proc",  "sysfs",  "tmpfs",   "tracefs"};
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

// A mount's id, a number in the table: compared as one, the ids cost no look into the text.
using MountId = std::uint64_t;

MountId mountId(std::string_view field) {
    return unsignedNumber(field).value_or(std::numeric_limits<MountId>::max());
}

// The mounts of a table by id, each with the mount it stands on, to tell whether the way to a
// mount point crosses only file systems the kernel keeps.
class MountTree {
public:
    // A line of the table is at least 40 bytes long, most are longer.
    explicit MountTree(std::string_view table) { _mounts.reserve(table.size() / 64); }

    void add(MountId id, MountId parent, bool keptByKernel) {
        _mounts.try_emplace(id, Mount{parent, keptByKernel ? Verdict::unknown : Verdict::notKept});
    }

    // Each mount is judged once, however many stand on it: linear in the table.
    bool keptAllTheWay(MountId id) {
        _way.clear();
        // Where the way leaves the table, it has reached the root of this process's mounts.
        Verdict verdict = Verdict::kept;
        for (auto at = _mounts.find(id); at != _mounts.end();
             at = _mounts.find(at->second.parent)) {
            Mount& mount = at->second;
            if (mount.verdict != Verdict::unknown) {
                // A loop, which no kernel writes, is not trusted.
                verdict = mount.verdict == Verdict::onTheWay ? Verdict::notKept : mount.verdict;
                break;
            }
            mount.verdict = Verdict::onTheWay;
            _way.push_back(&mount);
        }
        for (Mount* mount : _way)
            mount->verdict = verdict;
        return verdict == Verdict::kept;
    }

private:
    enum class Verdict { unknown, onTheWay, kept, notKept };
    struct Mount {
        MountId parent;
        Verdict verdict;
    };
    std::unordered_map<MountId, Mount> _mounts;
    std::vector<Mount*> _way; // kept from one call to the next: most ways are one mount long
};

} // namespace

std::vector<LocalMount> localMounts(std::string_view mountinfo) {
    std::vector<LocalMount> mounts;
    std::vector<MountId> mountIds; // of the line each entry of `mounts` comes from
    MountTree tree(mountinfo);
    // Where each device stands in `mounts`: one look-up per line, whatever the table's length.
    std::unordered_map<std::string, std::size_t> known;
    forEachLine(mountinfo, [&](std::string_view line) {
        // id parent major:minor root mount-point options [optional…] - type source super-options
        const std::vector<std::string_view> field = fields(line);
        const auto separator = std::find(field.begin(), field.end(), "-");
        if (field.size() < 5 || separator == field.end() || field.end() - separator < 3 ||
            separator - field.begin() < 6)
            return;
        const std::string_view type = separator[1];
        const MountId id = mountId(field[0]);
        tree.add(id, mountId(field[1]), isKeptByKernel(type));
        const std::string device = unescaped(separator[2]);
        if (!isShown(type, device))
            return;
        std::string mountPoint = unescaped(field[4]);
        const auto [place, isNew] = known.try_emplace(device, mounts.size());
        if (isNew) {
            mounts.push_back({device, std::move(mountPoint)});
            mountIds.push_back(id);
        } else if (mountPoint.size() < mounts[place->second].mountPoint.size()) {
            mounts[place->second].mountPoint = std::move(mountPoint);
            mountIds[place->second] = id;
        }
    });
    // Only now: a mount may stand on one the table lists after it.
    for (std::size_t i = 0; i < mounts.size(); ++i)
        mounts[i].keptByKernel = tree.keptAllTheWay(mountIds[i]);
    return mounts;
}
