#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

using RenameFile =
    std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;

// A name beside `file` that no other write, of this program or another copy of it, uses, and
// that tells which process wrote it: "<file>.<process id>.<16 hex digits>.tmp", the file's name cut
// short where the whole would not fit in a name.
std::filesystem::path temporaryFileBeside(const std::filesystem::path& file);

// Puts `bytes` in place of `file`: written to a temporary file of this write's own that takes the
// mode and owner of the file it replaces, flushed to the disk, renamed over `file` by `rename`
// (std::filesystem::rename when empty), then the folder flushed. Readers see the old file or the
// new one, never a part. Two writers never share a temporary file: a fixed name would let one
// truncate the file the other is about to rename into place. On a failure the temporary file is
// removed and the error (std::system_error or std::filesystem::filesystem_error) is thrown.
// Temporary files beside `file` whose process has ended (killed between naming and renaming, or
// elsewhere while writing) are removed first.
void replaceFileDurably(const std::filesystem::path& file, std::string_view bytes,
                        const RenameFile& rename = {});
