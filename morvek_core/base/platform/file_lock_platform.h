#pragma once

#include "platform/file_lock.h"

// Shared by the platform files of file_lock.h: each defines FileLock::Held and FileLock::Release.
namespace file_lock {

// The lock file opened, created when missing; null when it cannot be.
FileLock::HeldFile open(const std::filesystem::path& lockFile);

// Takes the lock if no other process holds it, without waiting.
bool tryLock(FileLock::Held& held);

} // namespace file_lock
