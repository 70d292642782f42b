#pragma once

#include <utility>
#include <windows.h>

// An open file handle, closed when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle)
        : _handle(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(_handle);
    }

    HANDLE get() const { return _handle; }
    // Closes now, so that an error of the close itself is not lost.
    bool close() { return ::CloseHandle(std::exchange(_handle, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE _handle;
};
