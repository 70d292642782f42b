#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

// The user made the file read-only: it is not replaced behind their back.
class ReadOnlyFileError : public std::runtime_error {
public:
    ReadOnlyFileError()
        : std::runtime_error("the file is read-only") {}
};

// Writes `bytes` to a file the user named (a saved report), as the user expects of that path:
// - nothing there yet, or a regular file: replaced whole through replaceFileDurably(), keeping
//   the mode and owner of the file it replaces; a symbolic link is followed and its target
//   replaced, the link kept;
// - a file with other hard links, or one whose owner this process cannot give to a new file:
//   written over in place, so that the links and the owner stay;
// - a device, a FIFO or a socket: written straight into, never replaced by a file;
// - a folder: refused (std::system_error, EISDIR); a read-only file: refused (ReadOnlyFileError).
// Throws std::system_error or std::filesystem::filesystem_error for a failure.
void writeChosenFile(const std::filesystem::path& file, std::string_view bytes);
