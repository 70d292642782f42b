#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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

    // A large regular file on a disk (not procfs or sysfs), mapped rather than copied: one read of
    // a list such as pci.ids costs no more than the pages it touches. Empty when it cannot be
    // mapped.
    class MappedFile {
    public:
        MappedFile() = default;
        MappedFile(void* data, std::size_t size)
            : _data(data)
            , _size(size) {}
        MappedFile(MappedFile&& other) noexcept;
        MappedFile& operator=(MappedFile&& other) noexcept;
        ~MappedFile();
        std::string_view text() const { return {static_cast<const char*>(_data), _size}; }

    private:
        void* _data = nullptr;
        std::size_t _size = 0;
    };
    MappedFile map(std::string_view path, std::size_t limit = tableLimit) const;

    // The first line of a small file, trimmed: how sysfs and procfs hold one value.
    std::string attribute(std::string_view path) const;

    // For each subfolder of `folder` whose name starts with `prefix`, in natural order, its name
    // and the attribute in its file `file` ("online" of every "memory*" block). Cheaper than
    // attribute() per subfolder: each file is opened relative to the folder.
    void forEachAttribute(
        std::string_view folder, std::string_view prefix, std::string_view file,
        const std::function<void(const std::string& name, const std::string& value)>& visit) const;

    // The names in a folder in natural order (cpu2 before cpu10); empty when it cannot be read.
    std::vector<std::string> entries(std::string_view folder) const;
    // The same names in the order the folder gives them: sorting the hundreds of a machine's
    // memory blocks cost more than the rest of the collection.
    void forEachEntry(std::string_view folder,
                      const std::function<void(std::string_view name)>& visit) const;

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
