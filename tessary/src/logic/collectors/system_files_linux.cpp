/*
 * Reads files under a root folder through POSIX calls. Every path is joined to the root. read()
 * refuses anything but a regular file and reads in growing chunks up to a limit. attribute() keeps
 * the trimmed first line of such a read, and entries() lists a folder in natural order.
 */
#include "logic/collectors/proc_text.h"
#include "logic/collectors/system_files.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every return path of read(); copying is deleted, so no descriptor is
// closed twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0)
            ::close(_fd);
    }
    int get() const { return _fd; }

private:
    int _fd;
};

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
            // Digit runs of different lengths compare by length, so "9" comes before "10". Runs of
            // equal length compare as text, which matches their value; "9" also comes before "09".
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
    // When one name is a prefix of the other, the shorter comes first; equal names give false.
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
    // Leading slashes are stripped so that operator/ appends rather than replacing the root:
    // "/tmp/tree" and "/proc/cpuinfo" give "/tmp/tree/proc/cpuinfo".
    while (path.starts_with('/'))
        path.remove_prefix(1);
    return _root / path;
}

std::string SystemFiles::read(std::string_view path, std::size_t limit) const {
    // O_NONBLOCK: opening a FIFO without a writer must not wait; it is then refused as not regular.
    const FileDescriptor file(
        ::open(resolve(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    std::string text;
    // procfs and sysfs report a size of 0 or 4096 whatever they hold: read until the end.
    std::size_t chunk = 4096;
    // Stops once limit bytes are held, so a longer file is cut there.
    while (text.size() < limit) {
        const std::size_t start = text.size();
        // The buffer grows by one chunk, capped at the limit; the chunk doubles after each read
        // that returns data, 4096, 8192 and so on up to 1 MiB.
        text.resize(std::min(limit, start + chunk));
        const ssize_t got = ::read(file.get(), text.data() + start, text.size() - start);
        // An interrupted read is retried with the buffer trimmed back to the bytes already read.
        if (got < 0 && errno == EINTR) {
            text.resize(start);
            continue;
        }
        if (got <= 0) {
            // End of file keeps what was read; any other error empties the text, so a failed read
            // gives nothing rather than a part.
            text.resize(got < 0 ? 0 : start);
            break;
        }
        text.resize(start + static_cast<std::size_t>(got));
        chunk = std::min<std::size_t>(chunk * 2, 1024 * 1024);
    }
    return text;
}

std::string SystemFiles::attribute(std::string_view path) const {
    const std::string text = read(path);
    return std::string(trimmed(std::string_view(text).substr(0, text.find('\n'))));
}

std::vector<std::string> SystemFiles::entries(std::string_view folder) const {
    std::vector<std::string> names;
    DIR* dir = ::opendir(resolve(folder).c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        // readdir gives no set order, hence the sort below.
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), naturalLess);
    return names;
}

bool SystemFiles::exists(std::string_view path) const {
    struct stat status {};
    return ::stat(resolve(path).c_str(), &status) == 0;
}

std::string SystemFiles::linkName(std::string_view path) const {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(resolve(path), error);
    return error ? std::string() : target.filename().string();
}
