// Stands in for a program that the installed tessary.exe starts, for its tests under Wine: Windows
// PowerShell running the collector (Wine has none), or the browser a link opens.
// Appends its whole command line, as one UTF-8 line, to the file named by TESSARY_STAND_IN_LOG,
// then its own path ("ran: <path>") and process id ("pid: N").
// Started as the collector (an argument "-File", the script after it, then the output path), it
// writes the recorded collector output named by TESSARY_STAND_IN_OUTPUT to that output path, and
// logs the size of the script as it found it ("script bytes: N"), the access rights of the run's
// folder as it reads them back ("folder rights: <SDDL>", the protected flag as "D:P") and whether
// it runs elevated ("elevated: 0|1"): the program removes the run's files once it has read the
// output. With TESSARY_STAND_IN_HANG set, the collector instead starts a copy of itself that waits
// for good (and logs its own "pid: N"), and waits for good too: a collector that never ends, with a
// process of its own.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// shellapi.h and the security headers build on the types of windows.h.
// clang-format off
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>
#include <shellapi.h>
// clang-format on

namespace {

std::wstring Environment(const wchar_t* name) {
    std::wstring value(32767, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
    return value;
}

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

// The access rights (DACL) of `path` in SDDL, or "unreadable".
std::string RightsOf(const std::wstring& path) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return "unreadable";
    wchar_t* text = nullptr;
    std::string rights = "unreadable";
    if (ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr))
        rights = Utf8(text);
    LocalFree(text);
    LocalFree(descriptor);
    return rights;
}

bool RunsElevated() {
    HANDLE token = nullptr;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool elevated =
        OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token) &&
        GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size) &&
        elevation.TokenIsElevated != 0;
    if (token != nullptr)
        CloseHandle(token);
    return elevated;
}

} // namespace

// Starts this program again as the waiting child of a hanging collector.
void StartWaitingChild() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" hang-child";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

int wmain(int argc, wchar_t** argv) {
    const std::wstring log = Environment(L"TESSARY_STAND_IN_LOG");
    if (log.empty())
        return 3;
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::ofstream(log.c_str(), std::ios::binary | std::ios::app)
        << Utf8(GetCommandLineW()) << "\nran: " << Utf8(self) << "\npid: " << GetCurrentProcessId()
        << '\n';
    if (argc == 2 && std::wstring(argv[1]) == L"hang-child") {
        Sleep(INFINITE);
        return 0;
    }

    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    int status = 0;
    for (int i = 1; i + 2 < count; ++i) {
        if (std::wstring(arguments[i]) != L"-File")
            continue;
        const std::wstring scriptPath = arguments[i + 1];
        std::ofstream(log.c_str(), std::ios::binary | std::ios::app)
            << "folder rights: " << RightsOf(scriptPath.substr(0, scriptPath.find_last_of(L'\\')))
            << "\nelevated: " << RunsElevated() << '\n';
        if (!Environment(L"TESSARY_STAND_IN_HANG").empty()) {
            StartWaitingChild();
            Sleep(INFINITE);
        }
        std::ifstream script(arguments[i + 1], std::ios::binary | std::ios::ate);
        std::ofstream(log.c_str(), std::ios::binary | std::ios::app)
            << "script bytes: " << static_cast<long long>(script.tellg()) << '\n';
        std::ifstream recorded(Environment(L"TESSARY_STAND_IN_OUTPUT").c_str(), std::ios::binary);
        std::ostringstream bytes;
        bytes << recorded.rdbuf();
        std::ofstream(arguments[i + 2], std::ios::binary) << bytes.str();
        status = recorded ? 0 : 4;
        break;
    }
    LocalFree(arguments);
    return status;
}
