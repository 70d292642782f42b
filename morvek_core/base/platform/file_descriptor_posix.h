#pragma once

#include <cerrno>
#include <string_view>
#include <unistd.h>
#include <utility>

// An open file descriptor, closed when it goes out of scope.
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
    // Closes now, so that an error of the close itself (a late write failure) is not lost.
    int close() { return ::close(std::exchange(_fd, -1)); }

private:
    int _fd;
};

// Writes all of `bytes`, again after an interruption or a short write: 0, or the errno of the
// write that failed.
inline int writeAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}
