#include "platform/machine_identity.h"
#include "platform/utf16_windows.h"

#include <windows.h>

std::string systemMachineIdentity() {
    // The 64-bit view: a 32-bit process would otherwise read a redirected key without the value.
    wchar_t value[128] = {};
    DWORD size = sizeof value;
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", L"MachineGuid",
                       RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, value,
                       &size) != ERROR_SUCCESS)
        return {};
    return utf8FromWide(value);
}
