#include "platform/durable_file.h"
#include "platform/file_descriptor_posix.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

[[noreturn]] void fail(int error, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(),
                            "could not write \"" + path.string() + "\"");
}

// Writes all of `bytes` to the open file and flushes them to the disk.
void writeAndSync(FileDescriptor& file, std::string_view bytes, const std::filesystem::path& path) {
    if (const int error = writeAll(file, bytes))
        fail(error, path);
    if (::fsync(file.get()) != 0)
        fail(errno, path);
}

void writeSyncAndClose(FileDescriptor& file, std::string_view bytes,
                       const std::filesystem::path& path) {
    writeAndSync(file, bytes, path);
    if (file.close() != 0)
        fail(errno, path);
}

// A file in `folder` that has no name (O_TMPFILE), or nothing where the file system or the system
// has none: it is named through /proc once complete.
// A file that is to take another's mode starts private.
FileDescriptor unnamedFileIn(const std::filesystem::path& folder, bool startPrivate) {
    if (::access("/proc/self/fd", F_OK) != 0)
        return FileDescriptor(-1);
    return FileDescriptor(::open(folder.empty() ? "." : folder.c_str(),
                                 O_TMPFILE | O_WRONLY | O_CLOEXEC, startPrivate ? 0600 : 0666));
}

// The mode, owner and group of the regular file `like`; nothing for anything else.
std::optional<struct stat> regularFileStatus(const std::filesystem::path& like) {
    struct stat status {};
    if (like.empty() || ::lstat(like.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status;
}

// Gives the open new file the mode and owner of `like`. The owner first: a change of owner
// clears the set-user-id bits that the mode may then set again. An owner or group this process
// may not give is left as it is; the mode is always set, so that the file is never more open
// than the one it replaces.
void takeAttributes(FileDescriptor& file, const struct stat& like,
                    const std::filesystem::path& path) {
    if (like.st_uid != ::geteuid() || like.st_gid != ::getegid())
        if (::fchown(file.get(), like.st_uid, like.st_gid) != 0)
            (void)::fchown(file.get(), static_cast<uid_t>(-1), like.st_gid);
    if (::fchmod(file.get(), like.st_mode & 07777) != 0)
        fail(errno, path);
}

} // namespace

void writeFileDurably(const std::filesystem::path& path, std::string_view bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0)
        fail(errno, path);
    writeSyncAndClose(file, bytes, path);
}

void writeNewFileDurably(const std::filesystem::path& path, std::string_view bytes,
                         const std::filesystem::path& like) {
    const std::optional<struct stat> likeStatus = regularFileStatus(like);
    // Written without a name and named only when complete, so that a process killed in the middle
    // leaves nothing behind. linkat() never replaces what stands at the name, link or not.
    if (FileDescriptor unnamed = unnamedFileIn(path.parent_path(), likeStatus.has_value());
        unnamed.get() >= 0) {
        if (likeStatus)
            takeAttributes(unnamed, *likeStatus, path);
        writeAndSync(unnamed, bytes, path);
        const std::string self = "/proc/self/fd/" + std::to_string(unnamed.get());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0 ||
            unnamed.close() != 0)
            fail(errno, path);
        return;
    }
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                               likeStatus ? 0600 : 0666));
    if (file.get() < 0)
        fail(errno, path);
    try {
        if (likeStatus)
            takeAttributes(file, *likeStatus, path);
        writeSyncAndClose(file, bytes, path);
    } catch (...) {
        ::unlink(path.c_str());
        throw;
    }
}

void syncFolder(const std::filesystem::path& folder) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
}
