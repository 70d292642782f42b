#pragma once

// What several Wine tests need: the thread's messages dispatched, a user registry value changed
// for a test and put back afterwards, child processes (tessary.exe, or this test executable run
// again, for settings read only at start-up, such as the DPI), their host window and the files
// they write.

#include <cstdio>
#include <cwchar>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <windows.h>

namespace check {

// Dispatches every message waiting for this thread. A quit message is dropped: the tests look for
// it with PeekMessageW before draining.
inline void DrainMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Dispatches messages until `done` or about ten seconds have passed; whether `done` came true. The
// limit only costs time when a test fails; Wine on a busy machine can take seconds per window.
template <typename Predicate>
bool PumpUntil(Predicate done) {
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (!done()) {
        if (GetTickCount64() > deadline)
            return false;
        DrainMessages();
        Sleep(5);
    }
    return true;
}

// A registry value (under HKEY_CURRENT_USER unless told), put back as it was, or removed again,
// when the guard goes. A null name is the key's default value.
class RegistryValueGuard {
public:
    RegistryValueGuard(const wchar_t* key, const wchar_t* name, HKEY hive = HKEY_CURRENT_USER)
        : _hive(hive)
        , _key(key)
        , _name(name) {
        DWORD size = 0;
        if (RegGetValueW(_hive, _key, _name, RRF_RT_ANY, &_type, nullptr, &size) != ERROR_SUCCESS)
            return;
        _data.resize(size);
        _present = RegGetValueW(_hive, _key, _name, RRF_RT_ANY, &_type, _data.data(), &size) ==
                   ERROR_SUCCESS;
    }
    RegistryValueGuard(const RegistryValueGuard&) = delete;
    RegistryValueGuard& operator=(const RegistryValueGuard&) = delete;
    ~RegistryValueGuard() {
        if (_present)
            Set(_type, _data.data(), static_cast<DWORD>(_data.size()));
        else
            Delete();
    }

    bool Set(DWORD type, const void* data, DWORD size) const {
        return RegSetKeyValueW(_hive, _key, _name, type, data, size) == ERROR_SUCCESS;
    }
    bool SetDword(DWORD value) const { return Set(REG_DWORD, &value, sizeof(value)); }
    bool SetText(const wchar_t* value) const {
        return Set(REG_SZ, value, static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
    }
    bool Delete() const {
        const LONG status = RegDeleteKeyValueW(_hive, _key, _name);
        return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
    }

private:
    HKEY _hive;
    const wchar_t* _key;
    const wchar_t* _name;
    bool _present = false;
    DWORD _type = REG_NONE;
    std::vector<BYTE> _data;
};

// Starts `executable` with a command line of its quoted path followed by `tail`, as it stands. Wine
// on a loaded machine has been seen to refuse a process now and then, so a refused start is tried
// again; each refusal is reported with its error.
inline bool StartProcess(const std::wstring& executable, const std::wstring& tail,
                         DWORD creationFlags, PROCESS_INFORMATION& process) {
    for (int attempt = 1; attempt <= 3; ++attempt) {
        std::wstring commandLine = L"\"" + executable + L"\"" + tail;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                           creationFlags, nullptr, nullptr, &startup, &process))
            return true;
        std::fprintf(stderr, "  CreateProcessW failed (error %lu, attempt %d)\n", GetLastError(),
                     attempt);
        if (attempt < 3)
            Sleep(500);
    }
    return false;
}

// The exit code of a process that has ended, then its handles closed; 99 when it is unknown.
inline DWORD ExitCodeAndClose(const PROCESS_INFORMATION& process) {
    DWORD exitCode = 99;
    if (!GetExitCodeProcess(process.hProcess, &exitCode))
        std::fprintf(stderr, "  GetExitCodeProcess failed (error %lu)\n", GetLastError());
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

// Runs this executable again with `arguments` and waits for it; its exit code, or 99 when it could
// not be started. The child's own result is what the tests judge.
inline DWORD RunThisExecutable(const std::wstring& arguments) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    PROCESS_INFORMATION process{};
    if (!StartProcess(self, L" " + arguments, 0, process))
        return 99;
    WaitForSingleObject(process.hProcess, INFINITE);
    return ExitCodeAndClose(process);
}

// The visible top-level host window of process `id`, if it has one now.
inline HWND VisibleHostWindowOf(DWORD id) {
    struct Search {
        DWORD id;
        HWND found;
    } search{id, nullptr};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t className[64] = {};
            GetClassNameW(window, className, 64);
            if (owner == wanted->id && wcscmp(className, L"HOST_RUNNER_WIN32_WINDOW") == 0 &&
                IsWindowVisible(window)) {
                wanted->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The whole file's bytes; empty when it cannot be read.
inline std::string ReadFile(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace check
