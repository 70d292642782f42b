/*
 * Builds the errors shared by the platform readers and runs their common read loop. readAtMost
 * pulls chunks through a caller-given reader, and the refused flag tells a refusal apart from a
 * failure.
 */
#include "platform/bounded_read_platform.h"

#include <algorithm>

namespace bounded_read {

BoundedReadError failure(const std::string& what, const std::string& reason) {
    return BoundedReadError("could not read " + what + ": " + reason, false);
}

BoundedReadError refusal(const std::string& what, const std::string& reason) {
    return BoundedReadError("could not read " + what + ": " + reason, true);
}

BoundedReadError tooLarge(const std::string& what, std::size_t limit) {
    constexpr std::size_t mebibyte = 1024 * 1024;
    // A limit of 4194304 prints "4 MiB"; 4000000 leaves a remainder of 854272 and prints "4000000
    // bytes".
    const std::string size = limit % mebibyte == 0 ? std::to_string(limit / mebibyte) + " MiB"
                                                   : std::to_string(limit) + " bytes";
    return refusal(what, "larger than " + size);
}

std::string readAtMost(const std::string& what, std::size_t limit,
                       const std::function<std::size_t(char* buffer, std::size_t size)>& readSome) {
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        // One byte past the limit is enough to know that the source is too large.
        const std::size_t wanted = std::min(sizeof buffer, limit + 1 - bytes.size());
        const std::size_t got = readSome(buffer, wanted);
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
        if (bytes.size() > limit)
            throw tooLarge(what, limit);
    }
}

} // namespace bounded_read
