#pragma once

#include "platform/bounded_read.h"

#include <functional>
#include <string>

// Shared by the platform files of bounded_read.h.
namespace bounded_read {

// The error for `what` ("\"path\"" or "standard input") with the reason in words: the system
// could not open or read it.
BoundedReadError failure(const std::string& what, const std::string& reason);

// The refusal of `what` for what it is ("not a regular file").
BoundedReadError refusal(const std::string& what, const std::string& reason);

// The refusal of a source that holds more than `limit` bytes.
BoundedReadError tooLarge(const std::string& what, std::size_t limit);

// Calls `readSome(buffer, size)` until it returns 0 (the end) and returns what it read; refuses
// as soon as more than `limit` bytes have arrived, so at most `limit` + 1 are ever read.
std::string readAtMost(const std::string& what, std::size_t limit,
                       const std::function<std::size_t(char* buffer, std::size_t size)>& readSome);

} // namespace bounded_read
