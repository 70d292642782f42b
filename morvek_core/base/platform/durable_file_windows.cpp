#include "platform/durable_file.h"
#include "platform/file_handle_windows.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>
#include <windows.h>

namespace {

[[noreturn]] void fail(const std::filesystem::path& path) {
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                            "could not write \"" + path.string() + "\"");
}

// Writes all of `bytes` to the open file, flushes them to the disk and closes it.
void writeAndFlush(FileHandle& file, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file.get(), bytes.data(), chunk, &written, nullptr))
            fail(path);
        bytes.remove_prefix(written);
    }
    if (!::FlushFileBuffers(file.get()) || !file.close())
        fail(path);
}

HANDLE create(const std::filesystem::path& path, DWORD disposition) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        fail(path);
    return file;
}

} // namespace

void writeFileDurably(const std::filesystem::path& path, std::string_view bytes) {
    FileHandle file(create(path, CREATE_ALWAYS));
    writeAndFlush(file, bytes, path);
}

// A file's access on Windows is its folder's inheritable rules, which the new file takes as the
// one it replaces did: there is nothing of `like` to carry over.
void writeNewFileDurably(const std::filesystem::path& path, std::string_view bytes,
                         const std::filesystem::path& /*like*/) {
    // CREATE_NEW fails on any existing name, a link included.
    FileHandle file(create(path, CREATE_NEW));
    try {
        writeAndFlush(file, bytes, path);
    } catch (...) {
        file.close();
        ::DeleteFileW(path.c_str());
        throw;
    }
}

// NTFS journals its folder changes; a folder cannot be flushed without administrator rights.
void syncFolder(const std::filesystem::path&) {}
