#pragma once

#include <filesystem>
#include <string_view>

enum class FileCreation {
    createOrTruncate,
    // Only a new file: fails when anything, a link included, is at the path already.
    exclusive,
};

// Writes `bytes` to `path`, creating the file (or truncating it), and flushes them to the disk
// before returning, so that a file that is executed or renamed next is complete even after a
// power loss. Throws std::system_error carrying the operating system's reason.
void writeFileDurably(const std::filesystem::path& path, std::string_view bytes,
                      FileCreation creation = FileCreation::createOrTruncate);
