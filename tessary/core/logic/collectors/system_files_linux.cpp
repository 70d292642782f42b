/*
 * Reads the kernel's files below a root folder on Linux: each public call turns its path into one
 * under the root with resolve() before any system call. read() and forEachAttribute() share
 * readOpen(), which refuses anything but a regular file and reads to the end up to a byte limit,
 * and attribute() keeps only the first line of read(). entries() gathers forEachEntry()'s names
 * and sorts them with naturalLess; forEachAttribute() walks that sorted list and opens each file
 * relative to one open descriptor of the folder. MappedFile owns one read-only private mapping,
 * which moves carry along and the destructor unmaps.
 */
#include "logic/collectors/proc_text.h"
#include "logic/collectors/system_files.h"
#include "platform/file_descriptor_posix.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// "cpu10" after "cpu9": runs of digits compare by value.
bool naturalLess(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const std::size_t startA = i;
            const std::size_t startB = j;
            while (i < a.size() && isDigit(a[i]))
                ++i;
            while (j < b.size() && isDigit(b[j]))
                ++j;
            const std::string_view numberA = a.substr(startA, i - startA);
            const std::string_view numberB = b.substr(startB, j - startB);
            // Digit runs of equal length compare as text, which matches their numeric order; a
            // shorter run is smaller, so "cpu9" comes before "cpu10" (run length 1 against 2).
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (numberA != numberB)
                return numberA < numberB;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // One name is used up: the one with fewer characters left comes first ("cpu" before "cpu0"),
    // and names used up together compare equal, which std::sort needs.
    return a.size() - i < b.size() - j;
}

} // namespace

SystemFiles::SystemFiles(std::filesystem::path root)
    : _root(std::move(root))
    , _live(_root == "/") {}

bool SystemFiles::isLiveSystem() const {
    return _live;
}

std::filesystem::path SystemFiles::resolve(std::string_view path) const {
    // Leading slashes are dropped because `_root / "/proc"` would throw away the root and give
    // "/proc" itself.
    while (path.starts_with('/'))
        path.remove_prefix(1);
    return _root / path;
}

namespace {

// At most `limit` bytes of an open regular file. Sysfs and procfs report a size of 0 or 4096
// whatever they hold and may hand out a page per read, so the file is read to its end.
std::string readOpen(int fd, std::size_t limit) {
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    std::string text;
    char buffer[16 * 1024];
    // A limit of 0 reads nothing; text longer than the limit is cut at exactly `limit` bytes.
    while (text.size() < limit) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - text.size()));
        if (got < 0 && errno == EINTR)
            continue;
        // 0 is the file's end; any other error ends the read and keeps what was already read.
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

std::string firstLine(const std::string& text) {
    // Without a line feed, find gives npos and the whole text is kept.
    return std::string(trimmed(std::string_view(text).substr(0, text.find('\n'))));
}

} // namespace

std::string SystemFiles::read(std::string_view path, std::size_t limit) const {
    // O_NONBLOCK: opening a FIFO without a writer must not wait; it is then refused as not regular.
    const FileDescriptor file(
        ::open(resolve(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    return readOpen(file.get(), limit);
}

void SystemFiles::forEachAttribute(
    std::string_view folder, std::string_view prefix, std::string_view file,
    const std::function<void(const std::string&, const std::string&)>& visit) const {
    // When the folder cannot be opened, `visit` is never called.
    const FileDescriptor dir(::open(resolve(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return;
    for (const std::string& name : entries(folder)) {
        if (!name.starts_with(prefix))
            continue;
        const std::string relative = name + "/" + std::string(file);
        const FileDescriptor attribute(
            ::openat(dir.get(), relative.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        // A subfolder without the file still gets a call: openat fails, readOpen sees -1 and the
        // value is empty.
        visit(name, firstLine(readOpen(attribute.get(), attributeLimit)));
    }
}

SystemFiles::MappedFile::MappedFile(MappedFile&& other) noexcept
    : _data(std::exchange(other._data, nullptr))
    , _size(std::exchange(other._size, 0)) {}

SystemFiles::MappedFile& SystemFiles::MappedFile::operator=(MappedFile&& other) noexcept {
    std::swap(_data, other._data);
    std::swap(_size, other._size);
    return *this;
}

SystemFiles::MappedFile::~MappedFile() {
    if (_data)
        ::munmap(_data, _size);
}

SystemFiles::MappedFile SystemFiles::map(std::string_view path, std::size_t limit) const {
    const FileDescriptor file(
        ::open(resolve(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    // A size of 0 is refused: procfs reports it for files that hold text, and mmap rejects a
    // length of 0.
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size <= 0)
        return {};
    // A file larger than `limit` is mapped only up to it, so text() may end in the middle of a
    // line.
    const std::size_t size = std::min(limit, static_cast<std::size_t>(status.st_size));
    // MAP_POPULATE: one call maps every page instead of one fault per page.
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.get(), 0);
    // The mapping outlives `file`, which is closed on return.
    return data == MAP_FAILED ? MappedFile() : MappedFile(data, size);
}

std::string SystemFiles::attribute(std::string_view path) const {
    return firstLine(read(path));
}

void SystemFiles::forEachEntry(std::string_view folder,
                               const std::function<void(std::string_view name)>& visit) const {
    DIR* dir = ::opendir(resolve(folder).c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            visit(name);
    }
    ::closedir(dir);
}

std::vector<std::string> SystemFiles::entries(std::string_view folder) const {
    std::vector<std::string> names;
    forEachEntry(folder, [&](std::string_view name) { names.emplace_back(name); });
    std::sort(names.begin(), names.end(), naturalLess);
    return names;
}

bool SystemFiles::exists(std::string_view path) const {
    struct stat status {};
    // stat follows links, so a link to nowhere reads as missing.
    return ::stat(resolve(path).c_str(), &status) == 0;
}

std::string SystemFiles::linkName(std::string_view path) const {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(resolve(path), error);
    return error ? std::string() : target.filename().string();
}
