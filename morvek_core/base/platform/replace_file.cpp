#include "platform/replace_file.h"

#include "platform/durable_file.h"
#include "platform/running_process.h"
#include "platform/utf8_path.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// The longest name of a file in a folder: 255 bytes on Linux's file systems, 255 UTF-16 units on
// Windows (never more than as many bytes).
constexpr std::size_t nameLimit = 255;

// `fileName` cut to leave `room` bytes for a suffix within the limit, at a character's start.
std::string nameStem(const std::string& fileName, std::size_t room) {
    std::size_t length = std::min(fileName.size(), nameLimit - room);
    while (length > 0 && length < fileName.size() &&
           (static_cast<unsigned char>(fileName[length]) & 0xC0) == 0x80)
        --length;
    return fileName.substr(0, length);
}

// The process that wrote a temporary file beside the file named `fileName`, from its name;
// nothing for any other name.
std::optional<std::uint64_t> writerOf(const std::string& name, const std::string& fileName) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    // "<stem>.<process id>.<16 hex digits>.tmp", read from the end.
    if (!name.ends_with(".tmp") || name.size() < 4 + 16 + 2)
        return std::nullopt;
    const std::size_t hexStart = name.size() - 4 - 16;
    if (name[hexStart - 1] != '.' ||
        name.substr(hexStart, 16).find_first_not_of(hexDigits) != std::string::npos)
        return std::nullopt;
    const std::size_t idDot = name.rfind('.', hexStart - 2);
    if (idDot == std::string::npos || idDot + 1 == hexStart - 1 || hexStart - 1 - idDot - 1 > 19 ||
        name.substr(idDot + 1, hexStart - 2 - idDot).find_first_not_of("0123456789") !=
            std::string::npos)
        return std::nullopt;
    if (name.substr(0, idDot) != nameStem(fileName, name.size() - idDot))
        return std::nullopt;
    return std::stoull(name.substr(idDot + 1, hexStart - 2 - idDot));
}

// Removes the temporary files beside `file` whose process ended before it renamed its file into
// place (killed, or the machine lost power). A running writer's file is never touched. Best
// effort: tidying up never fails the write.
void removeAbandonedTemporaryFiles(const std::filesystem::path& file) try {
    const std::string fileName = utf8FromPath(file.filename());
    const std::filesystem::path folder =
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<std::uint64_t> writer =
            writerOf(utf8FromPath(entry->path().filename()), fileName);
        if (writer && !isProcessRunning(*writer)) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
} catch (...) {
}

} // namespace

std::filesystem::path temporaryFileBeside(const std::filesystem::path& file) {
    static thread_local std::mt19937_64 random(std::random_device{}());
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%llu.%016llx.tmp",
                  static_cast<unsigned long long>(currentProcessId()),
                  static_cast<unsigned long long>(random()));
    const std::string fileName = utf8FromPath(file.filename());
    return file.parent_path() / pathFromUtf8(nameStem(fileName, std::strlen(suffix)) + suffix);
}

void replaceFileDurably(const std::filesystem::path& file, std::string_view bytes,
                        const RenameFile& rename) {
    removeAbandonedTemporaryFiles(file);
    const std::filesystem::path temporary = temporaryFileBeside(file);
    writeNewFileDurably(temporary, bytes, file);
    try {
        // Replaces an existing file on every platform (MoveFileExW with
        // MOVEFILE_REPLACE_EXISTING on Windows).
        if (rename)
            rename(temporary, file);
        else
            std::filesystem::rename(temporary, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    syncFolder(file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path());
}
