#include "platform/bounded_read.h"
#include "platform/machine_identity.h"
#include "text/white_space.h"

std::string systemMachineIdentity() {
    // The older place is where D-Bus kept it before systemd; some systems link one to the other.
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        try {
            if (std::string identity = trimmedText(readRegularFile(file, 4096)); !identity.empty())
                return identity;
        } catch (const BoundedReadError&) {
        }
    }
    return {};
}
