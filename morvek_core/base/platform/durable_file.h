#pragma once

#include <filesystem>
#include <string_view>

// Writes `bytes` to `path`, creating the file or truncating it, and flushes them to the disk
// before returning, so that a file that is executed or renamed next is complete even after a
// power loss. Throws std::system_error carrying the operating system's reason.
void writeFileDurably(const std::filesystem::path& path, std::string_view bytes);

// Writes `bytes` to a new file at `path` like writeFileDurably, but only when nothing stands at
// `path` yet: an existing file, or a link planted there, is never opened. Where the file system
// can make a file without a name (Linux), the file gets its name only once it is complete, so
// that a process killed while writing leaves nothing; elsewhere, on a failure after the file was
// created, the file is removed again. When `like` names a regular file (links not followed), the
// new file gets its mode and, as far as this process may give them, its owner and group, before
// any byte is written: a file the user kept private stays so when it is replaced.
void writeNewFileDurably(const std::filesystem::path& path, std::string_view bytes,
                         const std::filesystem::path& like = {});

// Flushes the folder's list of names to the disk, so that a file renamed into it stays renamed
// after a power loss. Best effort: a file system that cannot flush a folder leaves it as it is.
void syncFolder(const std::filesystem::path& folder);
