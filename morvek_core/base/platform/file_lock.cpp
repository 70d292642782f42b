/*
 * Opens the lock file once, then polls the platform's non-blocking tryLock with growing sleeps
 * until it succeeds, the patience runs out or a stop is requested.
 */
#include "platform/file_lock.h"

#include "platform/file_lock_platform.h"

#include <algorithm>
#include <thread>

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& lockFile,
                                          std::chrono::milliseconds patience,
                                          std::stop_token stop) {
    HeldFile held = file_lock::open(lockFile);
    if (!held)
        return std::nullopt;
    // Short turns at first, for the usual lock held a few milliseconds, then longer ones.
    const auto end = std::chrono::steady_clock::now() + patience;
    std::chrono::milliseconds pause{1};
    // The lock is tried before the deadline is checked, so a patience of zero still makes one
    // attempt.
    while (!file_lock::tryLock(*held)) {
        if (stop.stop_requested() || std::chrono::steady_clock::now() >= end)
            return std::nullopt;
        std::this_thread::sleep_for(pause);
        // Pauses run 1, 2, 4, 8, 16 and 32 ms, then 50 ms each.
        pause = std::min(pause * 2, std::chrono::milliseconds{50});
    }
    return FileLock(std::move(held));
}

FileLock::FileLock(HeldFile held)
    : _held(std::move(held)) {}
FileLock::FileLock(FileLock&&) noexcept = default;
FileLock& FileLock::operator=(FileLock&&) noexcept = default;
FileLock::~FileLock() = default;
