/*
 * Windows forms of the bounded readers. A file is opened with sharing that lets others keep
 * writing, renaming or deleting it. It is refused unless it is a disk file whose reported size is
 * within the limit, then read through readAtMost. Standard input is put in binary mode and read
 * through the C runtime.
 */
#include "platform/bounded_read_platform.h"
#include "platform/file_handle_windows.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <system_error>
#include <utility>
#include <windows.h>

namespace {

// The path as UTF-8 for messages; the narrow form would be the ANSI code page's.
std::string quoted(const std::filesystem::path& path) {
    // The char8_t bytes are copied unchanged into a std::string.
    const std::u8string text = path.u8string();
    return '"' + std::string(text.begin(), text.end()) + '"';
}

std::string lastReason() {
    return std::system_category().message(static_cast<int>(::GetLastError()));
}

} // namespace

std::string readRegularFile(const std::filesystem::path& path, std::size_t limit) {
    const std::string what = quoted(path);
    FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        throw bounded_read::failure(what, lastReason());
    // Pipes and character devices (CON, NUL, a named pipe) are refused before any read.
    if (::GetFileType(file.get()) != FILE_TYPE_DISK)
        throw bounded_read::refusal(what, "not a regular file");
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size))
        throw bounded_read::failure(what, lastReason());
    // A file that grows after this check is still stopped by readAtMost.
    if (static_cast<unsigned long long>(size.QuadPart) > limit)
        throw bounded_read::tooLarge(what, limit);
    return bounded_read::readAtMost(what, limit, [&](char* buffer, std::size_t wanted) {
        DWORD got = 0;
        // ReadFile reports 0 bytes at the end of the file, which ends readAtMost's loop. The DWORD
        // cast keeps the whole count, which readAtMost caps at 64 KiB.
        if (!::ReadFile(file.get(), buffer, static_cast<DWORD>(wanted), &got, nullptr))
            throw bounded_read::failure(what, lastReason());
        return static_cast<std::size_t>(got);
    });
}

std::string readStandardInput(std::size_t limit) {
    const std::string what = "standard input";
    // The bytes as they are, without the C runtime's line-end translation.
    ::_setmode(_fileno(stdin), _O_BINARY);
    return bounded_read::readAtMost(what, limit, [&](char* buffer, std::size_t wanted) {
        // 0 marks the end of input.
        const int got = ::_read(_fileno(stdin), buffer, static_cast<unsigned>(wanted));
        if (got < 0)
            throw bounded_read::failure(what, std::generic_category().message(errno));
        return static_cast<std::size_t>(got);
    });
}
