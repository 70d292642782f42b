/*
 * Windows form of the lock file. It is opened or created with full sharing so every process can
 * open it at once, then locked exclusively without waiting.
 */
#include "platform/file_handle_windows.h"
#include "platform/file_lock_platform.h"

struct FileLock::Held {
    FileHandle file;
};

void FileLock::Release::operator()(Held* held) const {
    delete held;
}

namespace file_lock {

FileLock::HeldFile open(const std::filesystem::path& lockFile) {
    const HANDLE file = ::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    return FileLock::HeldFile(new FileLock::Held{FileHandle(file)});
}

bool tryLock(FileLock::Held& held) {
    OVERLAPPED whole{};
    // Offset 0 from the zeroed OVERLAPPED and a length of MAXDWORD in both halves cover every byte
    // the file could hold.
    return ::LockFileEx(held.file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                        MAXDWORD, MAXDWORD, &whole) != 0;
}

} // namespace file_lock
