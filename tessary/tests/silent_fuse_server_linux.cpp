// A file system server that takes requests and never answers them, as a hung NTFS disk's server
// or a stalled network mount does: whoever asks the mount anything (its size included) waits until
// this process dies. It speaks the kernel's protocol itself, so it needs no library.
//
// Usage: tessary_silent_fuse_server <mount point> <source name>
// Mounts an empty folder at the mount point as type "fuse", shown in the mount table with the
// source name, answers the kernel's greeting, prints "ready" and then reads requests until it is
// killed. Needs the right to mount (root, or a private user and mount namespace).

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fuse.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "tessary_silent_fuse_server: %s: %s\n", what, std::strerror(errno));
    return 1;
}

// Waits for the next request; false when the connection is gone.
bool readRequest(int device, std::vector<char>& buffer) {
    for (;;) {
        const ssize_t size = ::read(device, buffer.data(), buffer.size());
        if (size >= static_cast<ssize_t>(sizeof(fuse_in_header)))
            return true;
        if (size < 0 && (errno == EINTR || errno == ENOENT))
            continue; // a request the kernel withdrew before it was read
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: tessary_silent_fuse_server <mount point> <source name>\n", stderr);
        return 2;
    }
    const int device = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (device < 0)
        return fail("/dev/fuse");
    const std::string options = "fd=" + std::to_string(device) +
                                ",rootmode=40000,user_id=" + std::to_string(::getuid()) +
                                ",group_id=" + std::to_string(::getgid());
    if (::mount(argv[2], argv[1], "fuse", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
        return fail("mount");

    // The kernel's greeting must be answered, or no request ever reaches the server.
    std::vector<char> buffer(FUSE_MIN_READ_BUFFER + 1024 * 1024);
    if (!readRequest(device, buffer))
        return fail("read");
    fuse_in_header request{};
    std::memcpy(&request, buffer.data(), sizeof request);
    if (request.opcode != FUSE_INIT) {
        std::fprintf(stderr, "tessary_silent_fuse_server: expected the greeting, got %u\n",
                     request.opcode);
        return 1;
    }
    struct {
        fuse_out_header header;
        fuse_init_out init;
    } reply{};
    reply.header.len = sizeof reply;
    reply.header.unique = request.unique;
    reply.init.major = FUSE_KERNEL_VERSION;
    reply.init.minor = FUSE_KERNEL_MINOR_VERSION;
    reply.init.max_write = 4096;
    if (::write(device, &reply, sizeof reply) != static_cast<ssize_t>(sizeof reply))
        return fail("answering the greeting");

    std::puts("ready");
    std::fflush(stdout);
    while (readRequest(device, buffer)) {
        // Taken and never answered.
    }
    return 0;
}
