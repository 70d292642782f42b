/*
 * Hashes the purpose, a newline and the identity with SHA-256, keeping the first 16 digest bytes
 * as 32 lowercase hex digits. An empty identity gives an empty key.
 */
#include "platform/machine_identity.h"

#include "text/sha256.h"

#include <cstdio>

std::string machineKeyOf(std::string_view purpose, std::string_view identity) {
    if (identity.empty())
        return {};
    std::string keyed(purpose);
    keyed += '\n';
    keyed += identity;
    const std::array<std::uint8_t, 32> digest = sha256(keyed);
    std::string key;
    for (std::size_t i = 0; i < 16; ++i) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", digest[i]);
        key += digits;
    }
    return key;
}

std::string machineKey(std::string_view purpose) {
    return machineKeyOf(purpose, systemMachineIdentity());
}
