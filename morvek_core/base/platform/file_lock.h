#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>

// An exclusive lock between processes, taken on a file of its own that stays in place (removing
// it would let two processes each lock a different file of the same name). The system releases
// it when its process ends, so a process killed while holding it never leaves it held. Advisory:
// it guards only against processes that take it too.
class FileLock {
public:
    // Takes the lock on `lockFile` (created when missing), waiting at most `patience` and not
    // after `stop` is requested; nothing when it was not taken in time, or the file cannot be
    // made or opened.
    static std::optional<FileLock> acquire(const std::filesystem::path& lockFile,
                                           std::chrono::milliseconds patience,
                                           std::stop_token stop = {});

    FileLock(FileLock&&) noexcept;
    FileLock& operator=(FileLock&&) noexcept;
    ~FileLock();

    // The open lock file, as each platform keeps it, and its closing, which releases the lock.
    struct Held;
    struct Release {
        void operator()(Held* held) const;
    };
    using HeldFile = std::unique_ptr<Held, Release>;

private:
    explicit FileLock(HeldFile held);
    HeldFile _held;
};
