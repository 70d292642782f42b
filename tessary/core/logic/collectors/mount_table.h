#pragma once

#include <string>
#include <string_view>
#include <vector>

// A mounted file system worth showing as a volume: on a local block device, each device once.
struct LocalMount {
    std::string device;     // "/dev/sda2"
    std::string mountPoint; // unescaped: spaces and any other bytes as they are
    // Whether the kernel keeps the file system's size itself (ext4, xfs, …) and the way to its
    // mount point crosses only such file systems and the kernel's own (tmpfs, proc, …): then
    // asking the size waits for no disk, no server and no process, and needs no child to guard
    // against a hang.
    bool keptByKernel = false;
};

// The local block-device file systems of a /proc/self/mountinfo text, in its order, each device
// once at its shortest mount point. Decided from the text alone, so that nothing ever asks a
// network file system (which may hang) for its size: network, FUSE, loop and squashfs mounts are
// left out.
std::vector<LocalMount> localMounts(std::string_view mountinfo);
