#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Read-only access to the kernel's files (/proc, /sys, /etc) under a root folder: "/" on the
// machine itself, a recorded tree in tests. Every read is bounded and never blocks, so a FIFO, a
// device node or a huge file planted in the tree reads as nothing or is cut short.
class SystemFiles {
public:
    explicit SystemFiles(std::filesystem::path root = "/");

    // Whether this is the running system's own root, where the kernel can also be asked directly.
    bool isLiveSystem() const;

    // At most `limit` bytes of a regular file; empty when it is missing, unreadable or not a
    // regular file.
    std::string read(std::string_view path, std::size_t limit = attributeLimit) const;

    // The first line of a small file, trimmed: how sysfs and procfs hold one value.
    std::string attribute(std::string_view path) const;

    // The names in a folder in natural order (cpu2 before cpu10); empty when it cannot be read.
    std::vector<std::string> entries(std::string_view folder) const;

    bool exists(std::string_view path) const;

    // The last part of a symbolic link's target ("nvidia" for a PCI device's driver link).
    std::string linkName(std::string_view path) const;

    // The path as the operating system sees it, for calls that take a path (statvfs).
    std::filesystem::path resolve(std::string_view path) const;

    static constexpr std::size_t attributeLimit = 64 * 1024;
    // Enough for /proc/cpuinfo of a few thousand processors, or a PCI ID list.
    static constexpr std::size_t tableLimit = 16 * 1024 * 1024;

private:
    std::filesystem::path _root;
    bool _live;
};
