#include "platform/file_descriptor_posix.h"
#include "platform/file_lock_platform.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

struct FileLock::Held {
    FileDescriptor file;
};

void FileLock::Release::operator()(Held* held) const {
    delete held;
}

namespace file_lock {

FileLock::HeldFile open(const std::filesystem::path& lockFile) {
    // A link planted at the name is not followed.
    const int file =
        ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (file < 0)
        return nullptr;
    return FileLock::HeldFile(new FileLock::Held{FileDescriptor(file)});
}

bool tryLock(FileLock::Held& held) {
    // flock() locks belong to the open file, not the process: two threads, or two records in one
    // process, exclude each other as two processes do.
    int result;
    while ((result = ::flock(held.file.get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return result == 0;
}

} // namespace file_lock
