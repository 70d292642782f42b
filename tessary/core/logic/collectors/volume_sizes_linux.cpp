#include "logic/collectors/volume_sizes.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <poll.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One volume's answer, written in one piece (well under the size a pipe writes atomically).
struct Answer {
    std::uint64_t index = 0;
    std::uint64_t size = 0;
    std::uint64_t free = 0;
    std::uint64_t known = 0;
};

Answer answerFor(const std::filesystem::path& mountPoint, std::size_t index) {
    struct statvfs sizes {};
    if (::statvfs(mountPoint.c_str(), &sizes) != 0)
        return {.index = index};
    return {index, static_cast<std::uint64_t>(sizes.f_blocks) * sizes.f_frsize,
            static_cast<std::uint64_t>(sizes.f_bavail) * sizes.f_frsize, 1};
}

// Runs in the child, which may only make plain system calls: the parent has other threads, and
// any of them may have held a lock at the moment of the fork.
[[noreturn]] void answerAll(const std::vector<std::filesystem::path>& mountPoints,
                            std::size_t first, int out) {
    // Nothing of the parent's stays open here (a terminal, a pipe someone waits on to end, the
    // display connection), should this process outlive it waiting on a hung file system.
    if (out != 3) {
        ::dup2(out, 3);
        out = 3;
    }
    ::close_range(0, 2, 0);
    ::close_range(4, ~0U, 0);
    for (std::size_t i = first; i < mountPoints.size(); ++i) {
        const Answer answer = answerFor(mountPoints[i], i);
        // Fails once the parent has stopped listening: then nobody needs the rest.
        if (::write(out, &answer, sizeof answer) != static_cast<ssize_t>(sizeof answer))
            ::_exit(1);
    }
    ::_exit(0);
}

// Starts a child that asks the volumes from `first` on and writes each answer to the returned
// descriptor; -1 when no child can be started. The child is a grandchild, orphaned at once: one
// that hangs is nobody's zombie here, and the system collects it whenever it ends.
int startAsking(const std::vector<std::filesystem::path>& mountPoints, std::size_t first) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    const pid_t middle = ::fork();
    if (middle == 0) {
        ::close(ends[0]);
        if (::fork() == 0)
            answerAll(mountPoints, first, ends[1]);
        ::_exit(0);
    }
    ::close(ends[1]);
    if (middle < 0) {
        ::close(ends[0]);
        return -1;
    }
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return ends[0];
}

// The next answer, or nothing when none came within `deadline` (`late` set) or the child is gone.
std::optional<Answer> nextAnswer(int from, std::chrono::milliseconds deadline, bool& late) {
    pollfd ready{.fd = from, .events = POLLIN, .revents = 0};
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        const int polled = ::poll(&ready, 1, static_cast<int>(std::max(left.count(), 0L)));
        if (polled < 0 && errno == EINTR)
            continue;
        late = polled == 0;
        if (polled <= 0)
            return std::nullopt;
        Answer answer;
        const ssize_t got = ::read(from, &answer, sizeof answer);
        if (got < 0 && errno == EINTR)
            continue;
        return got == static_cast<ssize_t>(sizeof answer) ? std::optional(answer) : std::nullopt;
    }
}

} // namespace

std::optional<VolumeSizes> askKeptVolumeSizes(const std::filesystem::path& mountPoint) {
    const Answer answer = answerFor(mountPoint, 0);
    if (!answer.known)
        return std::nullopt;
    return VolumeSizes{answer.size, answer.free};
}

std::vector<VolumeAnswer> askVolumeSizes(const std::vector<std::filesystem::path>& mountPoints,
                                         std::chrono::milliseconds deadline) {
    std::vector<VolumeAnswer> answers(mountPoints.size());
    std::size_t next = 0;
    while (next < mountPoints.size()) {
        const int from = startAsking(mountPoints, next);
        if (from < 0)
            break;
        // A volume that is late is left out; a new child asks the ones after it.
        bool late = false;
        while (const std::optional<Answer> answer = nextAnswer(from, deadline, late)) {
            if (answer->index < next || answer->index >= mountPoints.size())
                break;
            if (answer->known)
                answers[answer->index].sizes = VolumeSizes{answer->size, answer->free};
            next = answer->index + 1;
        }
        ::close(from);
        if (next < mountPoints.size())
            answers[next].late = late;
        ++next;
    }
    return answers;
}
