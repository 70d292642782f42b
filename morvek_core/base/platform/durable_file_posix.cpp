#include "platform/durable_file.h"
#include "platform/file_descriptor_posix.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

[[noreturn]] void fail(int error, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(),
                            "could not write \"" + path.string() + "\"");
}

// Writes all of `bytes` to the open file, flushes them to the disk and closes it.
void writeAndSync(FileDescriptor& file, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            fail(errno, path);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(file.get()) != 0 || file.close() != 0)
        fail(errno, path);
}

} // namespace

void writeFileDurably(const std::filesystem::path& path, std::string_view bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0)
        fail(errno, path);
    writeAndSync(file, bytes, path);
}

void writeNewFileDurably(const std::filesystem::path& path, std::string_view bytes) {
    FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.get() < 0)
        fail(errno, path);
    try {
        writeAndSync(file, bytes, path);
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
