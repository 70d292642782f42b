/*
 * Fills OsFacts from the os-release text and the kernel's own attributes.
 */
#include "logic/collectors/linux_inventory.h"
#include "logic/collectors/os_release.h"

#include <sys/utsname.h>

OsFacts readOs(const SystemFiles& files) {
    std::string release = files.read("/etc/os-release");
    if (release.empty())
        release = files.read("/usr/lib/os-release");
    std::string arch = files.attribute("/proc/sys/kernel/arch");
    // Kernels before 6.1 lack that file; the running kernel can still be asked.
    utsname names{};
    // uname describes the running kernel, so on a recorded tree it would name the collecting
    // machine's architecture; there arch stays empty.
    if (arch.empty() && files.isLiveSystem() && ::uname(&names) == 0)
        arch = names.machine;
    return {
        .caption = osReleaseName(release),
        .build = files.attribute("/proc/sys/kernel/osrelease"),
        .arch = arch,
    };
}
