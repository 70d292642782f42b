// The host's entry: its helpers in process, and tessary.exe (built with the test engine) run as a
// process of its own, the way a user starts it (Wine in the cross build).

#include "check.h"
#include "host_entry.h"
#include "test_engine.h"
#include "win32_test_support.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <io.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::wstring Folder(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L'\\'));
}

std::wstring ThisFolder() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return Folder(path);
}

std::wstring TempFile(const wchar_t* name) {
    std::wstring folder(MAX_PATH, L'\0');
    folder.resize(GetTempPathW(MAX_PATH, folder.data()));
    return folder + name;
}

// Whether process `id` is attached to this process's console.
bool SharesOurConsole(DWORD id) {
    std::vector<DWORD> ids(64);
    const DWORD count = GetConsoleProcessList(ids.data(), static_cast<DWORD>(ids.size()));
    const auto end = ids.begin() + std::min<std::size_t>(count, ids.size());
    return std::find(ids.begin(), end, id) != end;
}

struct HostRun {
    DWORD exitCode = STILL_ACTIVE;
    bool windowShown = false;
    bool sharedConsole = false; // while its window was shown
    std::wstring title;
    std::string project; // what the test engine recorded
};

// Runs tessary.exe with `arguments` after its path. `fail` makes the test engine fail that step.
// A window that appears is closed the way a user closes it.
HostRun RunHost(const std::wstring& arguments, const char* fail = nullptr,
                DWORD creationFlags = 0) {
    // One file per test process: the cases run side by side.
    const std::wstring record = TempFile(
        (L"tessary-host-project-" + std::to_wstring(GetCurrentProcessId()) + L".txt").c_str());
    DeleteFileW(record.c_str());
    char recordUtf8[MAX_PATH * 3] = {};
    WideCharToMultiByte(CP_UTF8, 0, record.c_str(), -1, recordUtf8, sizeof(recordUtf8), nullptr,
                        nullptr);
    SetEnvironmentVariableA("TESSARY_TEST_ENGINE_PROJECT", recordUtf8);
    SetEnvironmentVariableA("TESSARY_TEST_ENGINE_FAIL", fail);

    PROCESS_INFORMATION process{};
    HostRun run;
    if (!CHECK(check::StartProcess(ThisFolder() + L"\\tessary.exe", arguments, creationFlags,
                                   process)))
        return run;

    // Generous: only a hung host reaches it, and Wine on a busy machine is slow to show windows.
    const ULONGLONG deadline = GetTickCount64() + 60000;
    while (WaitForSingleObject(process.hProcess, 20) == WAIT_TIMEOUT &&
           GetTickCount64() < deadline) {
        if (const HWND window = check::VisibleHostWindowOf(process.dwProcessId)) {
            run.windowShown = true;
            run.sharedConsole = SharesOurConsole(process.dwProcessId);
            wchar_t title[64] = {};
            GetWindowTextW(window, title, 64);
            run.title = title;
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
    }
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        std::fprintf(stderr, "  tessary.exe did not end within a minute; stopped\n");
        TerminateProcess(process.hProcess, 98);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    run.exitCode = check::ExitCodeAndClose(process);
    run.project = check::ReadFile(record);
    DeleteFileW(record.c_str());
    return run;
}

// What the test engine records for a project from "data" with `arguments`.
std::string RecordedProject(const std::vector<std::string>& arguments) {
    std::string text = "data\\ui_assets\ndata\\app.so\n" + std::to_string(arguments.size()) + "\n";
    for (const std::string& argument : arguments)
        text += argument + "\n";
    return text;
}

void ToUtf8KeepsValidTextAndRejectsBrokenText() {
    struct Case {
        const wchar_t* text;
        std::string utf8;
    };
    const std::vector<Case> cases{
        {nullptr, ""},
        {L"", ""},
        {L"tessary", "tessary"},
        {L"zw\u00f6lf \u20ac", "zw\xc3\xb6lf \xe2\x82\xac"},
        {L"\u65e5\u672c", "\xe6\x97\xa5\xe6\x9c\xac"},
        {L"\U0001F600", "\xf0\x9f\x98\x80"}, // a surrogate pair
        {L"a\xD800"
         L"b",
         ""},            // an unpaired high surrogate
        {L"\xDC00", ""}, // an unpaired low surrogate
    };
    for (const Case& testCase : cases)
        CHECK(ToUtf8(testCase.text) == testCase.utf8);
}

void EngineProjectLiesInTheDataFolder() {
    const engine::Project project = EngineProject("data", {"--x", ""});
    CHECK(project.assetsPath == "data\\ui_assets");
    CHECK(project.applicationLibraryPath == "data\\app.so");
    CHECK((project.arguments == std::vector<std::string>{"--x", ""}));
}

void ArgumentsReachTheEngineAsUtf8() {
    struct Case {
        std::wstring commandLine; // after the program's path
        std::vector<std::string> arguments;
    };
    const std::vector<Case> cases{
        {L"", {}},
        {L" \"zw\u00f6lf \u20ac\" \"\" \u65e5\u672c --last",
         {"zw\xc3\xb6lf \xe2\x82\xac", "", "\xe6\x97\xa5\xe6\x9c\xac", "--last"}},
        {L" a\xD800 b", {"", "b"}},
    };
    for (const Case& testCase : cases) {
        const HostRun run = RunHost(testCase.commandLine);
        CHECK(run.windowShown);
        CHECK_EQ(run.exitCode, 0u);
        CHECK(run.project == RecordedProject(testCase.arguments));
    }
}

void ShowsTheWindowAndExitsZeroWhenItIsClosed() {
    const HostRun run = RunHost(L"");
    CHECK(run.windowShown);
    CHECK(run.title == L"tessary");
    CHECK_EQ(run.exitCode, 0u);
}

void ExitsOneWithoutShowingAWindowWhenTheEngineFails() {
    for (const char* step : {"engine", "view"}) {
        const HostRun run = RunHost(L" --any", step);
        CHECK(!run.windowShown);
        CHECK_EQ(run.exitCode, 1u);
    }
}

void AttachesToTheConsoleItWasStartedFrom() {
    // The checks report on standard error, which the console takes over: keep the old one.
    const int savedOutput = _dup(_fileno(stdout));
    const int savedError = _dup(_fileno(stderr));
    FreeConsole();
    const bool console = AllocConsole() != 0;
    // As Windows starts a GUI program from a prompt: without the prompt's console, which the
    // program has to attach to itself.
    const HostRun run = RunHost(L"", nullptr, DETACHED_PROCESS);
    FreeConsole();
    _dup2(savedOutput, _fileno(stdout));
    _dup2(savedError, _fileno(stderr));

    CHECK(console);
    CHECK(run.windowShown);
    CHECK(run.sharedConsole);
    CHECK_EQ(run.exitCode, 0u);
}

// Whether the reopened streams then reach the console is up to the C runtime; Wine's does not
// report them as console handles, so only what the host itself does is checked here.
void NewConsoleIsMadeAndTheEngineFollowsIt() {
    // The checks report on standard error, which the console takes over: keep the old one.
    const int savedOutput = _dup(_fileno(stdout));
    const int savedError = _dup(_fileno(stderr));
    FreeConsole();
    test_engine::reset();
    AttachNewConsole();
    const bool console = GetConsoleWindow() != nullptr;
    const bool written = std::fputs("console\n", stdout) >= 0 && std::fflush(stdout) == 0;
    FreeConsole();
    _dup2(savedOutput, _fileno(stdout));
    _dup2(savedError, _fileno(stderr));

    CHECK(console);
    CHECK(written);
    CHECK_EQ(test_engine::state().outputResyncs, 1);
}

} // namespace

int main(int argc, char** argv) {
    return check::RunCases(
        {
            {"ToUtf8KeepsValidTextAndRejectsBrokenText", ToUtf8KeepsValidTextAndRejectsBrokenText},
            {"EngineProjectLiesInTheDataFolder", EngineProjectLiesInTheDataFolder},
            {"ArgumentsReachTheEngineAsUtf8", ArgumentsReachTheEngineAsUtf8},
            {"ShowsTheWindowAndExitsZeroWhenItIsClosed", ShowsTheWindowAndExitsZeroWhenItIsClosed},
            {"ExitsOneWithoutShowingAWindowWhenTheEngineFails",
             ExitsOneWithoutShowingAWindowWhenTheEngineFails},
            {"AttachesToTheConsoleItWasStartedFrom", AttachesToTheConsoleItWasStartedFrom},
            {"NewConsoleIsMadeAndTheEngineFollowsIt", NewConsoleIsMadeAndTheEngineFollowsIt},
        },
        argc, argv);
}
