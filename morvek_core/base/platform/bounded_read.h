#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

// A read that was refused or failed; its text names what could not be read and why.
class BoundedReadError : public std::runtime_error {
public:
    BoundedReadError(const std::string& message, bool refused)
        : std::runtime_error(message)
        , _refused(refused) {}

    // Whether what stands there was refused for what it is (not a regular file, or too large),
    // rather than the system failing to open or read it (no permission, an I/O error).
    bool refused() const { return _refused; }

private:
    bool _refused;
};

// The whole content of the regular file at `path` (links followed), when it holds at most
// `limit` bytes. Anything else is refused without waiting and without reading more than `limit`
// bytes: a FIFO, a device such as /dev/zero, a folder, or a file that is or grows too large.
// Throws BoundedReadError.
std::string readRegularFile(const std::filesystem::path& path, std::size_t limit);

// Everything on standard input up to its end, when that is at most `limit` bytes; throws
// BoundedReadError as soon as more arrives.
std::string readStandardInput(std::size_t limit);
