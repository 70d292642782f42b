/*
 * Windows version of writeFileDurably: CreateFileW opens the file without sharing, WriteFile runs
 * in chunks until all bytes are written, then FlushFileBuffers and an explicit close; each failure
 * throws std::system_error with GetLastError's code.
 */
#include "platform/durable_file.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>
#include <windows.h>

namespace {

// GetLastError is read while the exception is built, before unwinding closes the handle and could
// change it.
[[noreturn]] void fail(const std::filesystem::path& path) {
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                            "could not write \"" + path.string() + "\"");
}

// Owns one handle and closes it on destruction unless close() already did; INVALID_HANDLE_VALUE
// marks none.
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

} // namespace

void writeFileDurably(const std::filesystem::path& path, std::string_view bytes,
                      FileCreation creation) {
    // CREATE_NEW fails on any existing name, a reparse point (link) included.
    const DWORD how = creation == FileCreation::exclusive ? CREATE_NEW : CREATE_ALWAYS;
    // Share mode 0 keeps other opens out while the file is written.
    FileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, how,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        fail(path);
    while (!bytes.empty()) {
        // WriteFile takes a DWORD count, so at most 2^30 bytes go per call: 3 GiB takes three
        // calls when each is written in full.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file.get(), bytes.data(), chunk, &written, nullptr))
            fail(path);
        bytes.remove_prefix(written);
    }
    if (!::FlushFileBuffers(file.get()) || !file.close())
        fail(path);
}
