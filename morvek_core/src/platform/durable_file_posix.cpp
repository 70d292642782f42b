/*
 * POSIX version of writeFileDurably: opens with open(2), writes in a loop until every byte is
 * taken, then fsyncs and closes, turning each errno into std::system_error.
 */
#include "platform/durable_file.h"
#include "platform/file_descriptor.h"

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

} // namespace

void writeFileDurably(const std::filesystem::path& path, std::string_view bytes,
                      FileCreation creation) {
    // Exclusive adds O_EXCL with O_NOFOLLOW so an existing file or symlink fails; otherwise
    // O_TRUNC empties an existing file. Mode 0666 is narrowed by the umask.
    const int how = creation == FileCreation::exclusive ? O_EXCL | O_NOFOLLOW : O_TRUNC;
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | how, 0666));
    if (file.get() < 0)
        fail(errno, path);
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            fail(errno, path);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // The close result is checked as well, since a close error can report a write that did not
    // reach the disk.
    if (::fsync(file.get()) != 0 || file.close() != 0)
        fail(errno, path);
}
