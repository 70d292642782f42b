#include "platform/bounded_read_platform.h"
#include "platform/file_descriptor_posix.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

// Reads from `fd` into `buffer`, retrying when a signal interrupts the read.
std::size_t readSome(int fd, const std::string& what, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw bounded_read::failure(what, reasonOf(errno));
    }
}

} // namespace

std::string readRegularFile(const std::filesystem::path& path, std::size_t limit) {
    const std::string what = '"' + path.string() + '"';
    // Non-blocking, so that opening a FIFO that has no writer returns at once instead of
    // waiting for one; the type check below then refuses it. No controlling terminal either.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        throw bounded_read::failure(what, reasonOf(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        throw bounded_read::failure(what, reasonOf(errno));
    if (!S_ISREG(status.st_mode))
        throw bounded_read::refusal(what, "not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        throw bounded_read::tooLarge(what, limit);
    // The size can change while the file is read: the read itself stops past the limit too.
    return bounded_read::readAtMost(what, limit, [&](char* buffer, std::size_t size) {
        return readSome(file.get(), what, buffer, size);
    });
}

std::string readStandardInput(std::size_t limit) {
    const std::string what = "standard input";
    return bounded_read::readAtMost(what, limit, [&](char* buffer, std::size_t size) {
        return readSome(STDIN_FILENO, what, buffer, size);
    });
}
