#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct VolumeSizes {
    std::uint64_t size = 0;
    std::uint64_t free = 0; // what an ordinary user may still use, as df shows it
};

// How long one volume may take to tell its size before it is left out.
inline constexpr std::chrono::milliseconds volumeDeadline{2000};

// The size of a file system the kernel keeps itself (LocalMount::keptByKernel), asked by this
// process: nothing when it cannot be asked.
std::optional<VolumeSizes> askKeptVolumeSizes(const std::filesystem::path& mountPoint);

// What one volume answered: its sizes; or none, because it cannot be asked, or because it had
// not answered within the deadline (`late`: it may well be there, only slow).
struct VolumeAnswer {
    std::optional<VolumeSizes> sizes;
    bool late = false;
};

// The answers of the file systems mounted at `mountPoints`, in their order. A file system's size
// can block for as long as whatever serves it hangs (a dying disk, a stalled server), in a wait the
// kernel lets no signal end; so the sizes are asked by a child process of their own, which a late
// volume leaves behind instead of this process: this process, its threads included, can still exit
// at once.
std::vector<VolumeAnswer> askVolumeSizes(const std::vector<std::filesystem::path>& mountPoints,
                                         std::chrono::milliseconds deadline = volumeDeadline);
