#include "logic/collectors/mount_table.h"

#include "logic/collectors/proc_text.h"

#include <algorithm>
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

} // namespace

std::vector<LocalMount> localMounts(std::string_view mountinfo) {
    std::vector<LocalMount> mounts;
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
        const std::string device = unescaped(separator[2]);
        if (!isShown(type, device))
            return;
        std::string mountPoint = unescaped(field[4]);
        const auto [place, isNew] = known.try_emplace(device, mounts.size());
        if (isNew)
            mounts.push_back({device, std::move(mountPoint)});
        else if (mountPoint.size() < mounts[place->second].mountPoint.size())
            mounts[place->second].mountPoint = std::move(mountPoint);
    });
    return mounts;
}
