#pragma once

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
