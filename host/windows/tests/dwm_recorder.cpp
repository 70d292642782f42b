// Stands in for dwmapi.dll beside a copy of the installed program, for its tests under Wine, whose
// own DwmSetWindowAttribute does nothing that can be seen: records every call, one line each
// ("<window> <attribute> <first 4 bytes of the value>", numbers in decimal), in the file named by
// TESSARY_DWM_LOG. The other functions the program's DLLs import answer as a system without
// composition effects would.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <windows.h>

extern "C" {

__declspec(dllexport) HRESULT WINAPI
    DwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size) {
    wchar_t log[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"TESSARY_DWM_LOG", log, MAX_PATH) == 0)
        return S_OK;
    std::uint32_t number = 0;
    std::memcpy(&number, value, size < sizeof(number) ? size : sizeof(number));
    std::ofstream(log, std::ios::app | std::ios::binary)
        << reinterpret_cast<std::uintptr_t>(window) << ' ' << attribute << ' ' << number << '\n';
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI DwmGetWindowAttribute(HWND, DWORD, PVOID, DWORD) {
    return E_NOTIMPL;
}

__declspec(dllexport) HRESULT WINAPI DwmEnableBlurBehindWindow(HWND, const void*) {
    return S_OK;
}

} // extern "C"
