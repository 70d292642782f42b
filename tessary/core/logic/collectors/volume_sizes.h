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

// The sizes of the file systems mounted at `mountPoints`, in their order; nothing for one that
// cannot be asked or has not answered within `deadline`. A file system's size can block for as
// long as whatever serves it hangs (a dying disk, a stalled server), in a wait the kernel lets no
// signal end; so the sizes are asked by a child process of their own, which a late volume leaves
// behind instead of this process: this process, its threads included, can still exit at once.
std::vector<std::optional<VolumeSizes>>
askVolumeSizes(const std::vector<std::filesystem::path>& mountPoints,
               std::chrono::milliseconds deadline = volumeDeadline);
