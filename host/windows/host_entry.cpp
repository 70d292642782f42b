#include "host_entry.h"

#include "engine_window.h"

#include <cstdio>
#include <io.h>
#include <iostream>
#include <memory>
#include <objbase.h>
#include <shellapi.h>

std::string ToUtf8(const wchar_t* text) {
    if (text == nullptr)
        return {};
    // Strict: an unpaired surrogate fails the conversion instead of becoming U+FFFD.
    const int needed =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(needed - 1), '\0');
    const int converted =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(wcslen(text)),
                            utf8.data(), needed - 1, nullptr, nullptr);
    if (converted == 0)
        return {};
    return utf8;
}

std::vector<std::string> CommandLineArguments() {
    int count = 0;
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> arguments(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    if (!arguments)
        return {};
    std::vector<std::string> utf8;
    // Element 0 is the program's own path.
    for (int i = 1; i < count; ++i)
        utf8.push_back(ToUtf8(arguments.get()[i]));
    return utf8;
}

void AttachNewConsole() {
    if (!AllocConsole())
        return;
    FILE* unused = nullptr;
    freopen_s(&unused, "CONOUT$", "w", stdout);
    if (freopen_s(&unused, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio(true);
    engine::resyncOutputStreams();
}

namespace {

bool IsConnected(FILE* stream) {
    const intptr_t handle = _get_osfhandle(_fileno(stream));
    return handle != -1 && handle != -2 && handle != 0;
}

} // namespace

void UseParentConsole() {
    // A GUI program's C runtime connects its streams only to handles it inherited (a redirection);
    // the others would swallow every message after the program attached to its prompt's console.
    bool reopened = false;
    FILE* unused = nullptr;
    for (FILE* stream : {stdout, stderr}) {
        if (!IsConnected(stream))
            reopened |= freopen_s(&unused, "CONOUT$", "w", stream) == 0;
    }
    if (!reopened)
        return;
    std::ios::sync_with_stdio(true);
    engine::resyncOutputStreams();
}

engine::Project EngineProject(const std::string& dataFolder, std::vector<std::string> arguments) {
    return engine::Project{
        .assetsPath = dataFolder + "\\ui_assets",
        .applicationLibraryPath = dataFolder + "\\app.so",
        .arguments = std::move(arguments),
    };
}

int RunHost() {
    // A program started from a command prompt writes there; one started under a debugger without
    // a prompt gets a console of its own; otherwise there is none.
    if (AttachConsole(ATTACH_PARENT_PROCESS))
        UseParentConsole();
    else if (IsDebuggerPresent())
        AttachNewConsole();

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineWindow window(EngineProject("data", CommandLineArguments()));
    if (!window.Create(L"tessary", {10, 10}, {1280, 720}))
        return 1;
    window.SetQuitOnClose(true);

    // Only the quit message ends the loop; an error result (-1) does not.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) != 0) {
        // Alt+F4 closes the program wherever the keyboard is: a key that the view's window takes
        // for itself would never reach the system's handling, which closes the top-level window.
        constexpr LPARAM altHeld = 1 << 29;
        if (message.message == WM_SYSKEYDOWN && message.wParam == VK_F4 &&
            (message.lParam & altHeld) != 0) {
            PostMessageW(window.GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    CoUninitialize();
    return 0;
}
