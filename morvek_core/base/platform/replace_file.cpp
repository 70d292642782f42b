#include "platform/replace_file.h"

#include "platform/durable_file.h"
#include "platform/running_process.h"
#include "platform/utf8_path.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// The process that wrote a temporary file beside the file named `fileName`, from its name;
// nothing for any other name.
std::optional<std::uint64_t> writerOf(const std::string& name, const std::string& fileName) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    if (!name.starts_with(fileName + '.') || !name.ends_with(".tmp"))
        return std::nullopt;
    const std::string middle = name.substr(fileName.size() + 1, name.size() - fileName.size() - 5);
    const std::size_t dot = middle.find('.');
    if (dot == 0 || dot == std::string::npos || dot > 19 || middle.size() - dot - 1 != 16 ||
        middle.find_first_not_of("0123456789") != dot ||
        middle.find_first_not_of(hexDigits, dot + 1) != std::string::npos)
        return std::nullopt;
    return std::stoull(middle.substr(0, dot));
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
    std::filesystem::path temporary = file;
    temporary += suffix;
    return temporary;
}

void replaceFileDurably(const std::filesystem::path& file, std::string_view bytes,
                        const RenameFile& rename) {
    removeAbandonedTemporaryFiles(file);
    const std::filesystem::path temporary = temporaryFileBeside(file);
    writeNewFileDurably(temporary, bytes);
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
