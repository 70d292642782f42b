#include "platform/replace_file.h"

#include "platform/durable_file.h"

#include <cstdio>
#include <random>
#include <string>
#include <system_error>

std::filesystem::path temporaryFileBeside(const std::filesystem::path& file) {
    static thread_local std::mt19937_64 random(std::random_device{}());
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    std::filesystem::path temporary = file;
    temporary += std::string(".") + suffix + ".tmp";
    return temporary;
}

void replaceFileDurably(const std::filesystem::path& file, std::string_view bytes,
                        const RenameFile& rename) {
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
