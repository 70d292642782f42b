#include "platform/chosen_file.h"
#include "platform/durable_file.h"
#include "platform/file_descriptor_posix.h"
#include "platform/replace_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

[[noreturn]] void fail(int error, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(),
                            "could not write \"" + path.string() + "\"");
}

// Writes into what stands at `path` without replacing it. A regular file is truncated first
// and flushed to the disk after; a device or a FIFO takes the bytes as a stream.
void writeInPlace(const std::filesystem::path& path, std::string_view bytes, bool regular) {
    FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (regular ? O_TRUNC : 0)));
    if (file.get() < 0)
        fail(errno, path);
    if (const int error = writeAll(file, bytes))
        fail(error, path);
    if (regular && ::fsync(file.get()) != 0)
        fail(errno, path);
    if (file.close() != 0)
        fail(errno, path);
}

// No write permission for anyone, or none for this process: what the user set is respected,
// root included.
bool isReadOnly(const std::filesystem::path& path, const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

// What a chain of symbolic links at `path` ends at, even where that does not exist yet: the file
// is made there, as an editor would, and the links stay.
std::filesystem::path linkTarget(std::filesystem::path path) {
    // As many links as the system itself follows before it gives up (ELOOP).
    for (int followed = 0; followed < 40 && std::filesystem::is_symlink(path); ++followed) {
        const std::filesystem::path target = std::filesystem::read_symlink(path);
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

} // namespace

void writeChosenFile(const std::filesystem::path& file, std::string_view bytes) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno != ENOENT)
            fail(errno, file);
        replaceFileDurably(linkTarget(file), bytes);
        return;
    }
    if (S_ISDIR(status.st_mode))
        fail(EISDIR, file);
    if (!S_ISREG(status.st_mode)) {
        writeInPlace(file, bytes, false);
        return;
    }
    if (isReadOnly(file, status))
        throw ReadOnlyFileError();
    // Only root can give a new file another user's ownership.
    const bool ownerKept = ::geteuid() == 0 || status.st_uid == ::geteuid();
    if (status.st_nlink > 1 || !ownerKept) {
        writeInPlace(file, bytes, true);
        return;
    }
    replaceFileDurably(linkTarget(file), bytes);
}
