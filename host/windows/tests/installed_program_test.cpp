// The installed Windows program (tessary.exe with Qt, its DLLs, plug-ins, QML modules and
// data\app.so) started under Wine as a user starts it: each case gives it a settings folder of its
// own, reads its Qt messages from a redirected standard error, looks at its window and what it
// drew, and closes it as a user does.
//   installed_program_tests <case> <install folder> <recorded collector output> <stand-in folder>
//                           [installer]
// (the paths as the build machine names them; Wine reaches them through drive Z:).

#include "check.h"
#include "l10n/app_strings.h"
#include "win32_test_support.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <sddl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kInstallerKey[] = L"Software\\Morvek\\tessary";

struct Paths {
    std::wstring install;
    std::wstring recordedOutput;
    std::wstring standIns;  // holds powershell.exe, the collector's stand-in
    std::wstring installer; // the setup program, when one was made
};
Paths paths;

std::wstring Wide(const std::string& utf8) {
    std::wstring text(utf8.size(), L'\0');
    text.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                            static_cast<int>(text.size()))));
    return text;
}

// Wine shows the build machine's root as drive Z:.
std::wstring FromBuildMachine(const char* path) {
    std::wstring windows = L"Z:" + Wide(path);
    for (wchar_t& c : windows)
        if (c == L'/')
            c = L'\\';
    return windows;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A new empty folder under the temporary folder, unique to this process and `name`.
std::wstring FreshFolder(const std::wstring& name) {
    std::wstring temp(MAX_PATH, L'\0');
    temp.resize(GetTempPathW(MAX_PATH, temp.data()));
    const std::wstring folder =
        temp + L"tessary-installed-" + name + L"-" + std::to_wstring(GetCurrentProcessId());
    std::wstring remove = L"cmd /c rmdir /s /q \"" + folder + L"\" 2>nul";
    _wsystem(remove.c_str());
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// Runs of the program: its environment on top of ours, its standard output and error in a file.
struct Launch {
    std::wstring program;
    std::map<std::wstring, std::wstring> environment; // an empty value removes the variable
    std::wstring workingFolder;                       // empty: the test's own
};

struct Running {
    PROCESS_INFORMATION process{};
    std::wstring log;
    bool started = false;

    std::string Log() const { return check::ReadFile(log); }
};

std::vector<wchar_t> EnvironmentBlock(const std::map<std::wstring, std::wstring>& changes) {
    std::map<std::wstring, std::wstring> variables;
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::wstring text = entry;
        const std::size_t equals = text.find(L'=', 1);
        if (equals != std::wstring::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    FreeEnvironmentStringsW(block);
    for (const auto& [name, value] : changes) {
        // Windows names are case-insensitive: drop every spelling of the name first.
        for (auto it = variables.begin(); it != variables.end();)
            it = _wcsicmp(it->first.c_str(), name.c_str()) == 0 ? variables.erase(it) : ++it;
        if (!value.empty())
            variables[name] = value;
    }
    std::vector<wchar_t> result;
    for (const auto& [name, value] : variables) {
        const std::wstring entry = name + L"=" + value;
        result.insert(result.end(), entry.begin(), entry.end());
        result.push_back(L'\0');
    }
    result.push_back(L'\0');
    return result;
}

Running Start(const Launch& launch, const std::wstring& logFolder) {
    Running run;
    run.log = logFolder + L"\\output.txt";
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    const HANDLE log = CreateFileW(run.log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::vector<wchar_t> environment = EnvironmentBlock(launch.environment);
    std::wstring commandLine = L"\"" + launch.program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = log;
    startup.hStdError = log;
    // Started as from the desktop: no console to attach to, the output only in the file.
    run.started =
        CreateProcessW(launch.program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT | DETACHED_PROCESS, environment.data(),
                       launch.workingFolder.empty() ? nullptr : launch.workingFolder.c_str(),
                       &startup, &run.process) != 0;
    if (!run.started)
        std::fprintf(stderr, "  CreateProcessW failed (error %lu)\n", GetLastError());
    CloseHandle(log);
    return run;
}

// The exit code once the process has ended (a minute at most; only a hang costs that long).
DWORD Finish(Running& run) {
    if (WaitForSingleObject(run.process.hProcess, 60000) == WAIT_TIMEOUT) {
        std::fprintf(stderr, "  the program did not end within a minute; stopped\n");
        TerminateProcess(run.process.hProcess, 98);
        WaitForSingleObject(run.process.hProcess, INFINITE);
    }
    return check::ExitCodeAndClose(run.process);
}

// Waits up to a minute for `done` while the program runs; false when it ended or time ran out.
template <typename Predicate>
bool WaitWhileRunning(const Running& run, Predicate done) {
    const ULONGLONG deadline = GetTickCount64() + 60000;
    while (!done()) {
        if (GetTickCount64() > deadline ||
            WaitForSingleObject(run.process.hProcess, 50) != WAIT_TIMEOUT)
            return false;
    }
    return true;
}

std::wstring TitleOf(HWND window) {
    wchar_t title[128] = {};
    GetWindowTextW(window, title, 128);
    return title;
}

// The window once the application has sized and titled it.
HWND PreparedWindow(const Running& run) {
    HWND window = nullptr;
    WaitWhileRunning(run, [&] {
        window = check::VisibleHostWindowOf(run.process.dwProcessId);
        RECT client{};
        return window != nullptr && TitleOf(window) == L"Tessary" &&
               GetClientRect(window, &client) && client.right == 1100;
    });
    return window;
}

// Pixels as the screen shows them, 0x00RRGGBB each, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    std::size_t DistinctColours() const {
        std::vector<std::uint32_t> sorted = pixels;
        std::sort(sorted.begin(), sorted.end());
        return static_cast<std::size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
    }
};

// A top-down 32-bit picture's header.
BITMAPINFOHEADER HeaderOf(const Picture& picture) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = picture.width;
    header.biHeight = -picture.height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    return header;
}

// The whole window, frame and all, as the screen shows it.
Picture Capture(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    const POINT origin{frame.left, frame.top};
    Picture picture{frame.right - frame.left, frame.bottom - frame.top, {}};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) *
                          static_cast<std::size_t>(picture.height));
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = HeaderOf(picture);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, origin.x, origin.y, SRCCOPY);
    std::memcpy(picture.pixels.data(), bits, picture.pixels.size() * 4);
    for (std::uint32_t& pixel : picture.pixels)
        pixel &= 0xFFFFFF;
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

// Saves `picture` as a BMP file in TESSARY_SCREENSHOTS, when that is set (for the README).
void SaveScreenshot(const Picture& picture, const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"TESSARY_SCREENSHOTS", folder, MAX_PATH) == 0)
        return;
    BITMAPFILEHEADER file{};
    const BITMAPINFOHEADER header = HeaderOf(picture);
    const DWORD bytes = static_cast<DWORD>(picture.pixels.size() * 4);
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(header);
    file.bfSize = file.bfOffBits + bytes;
    std::ofstream out((std::wstring(folder) + L"\\" + name + L".bmp").c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(reinterpret_cast<const char*>(picture.pixels.data()), bytes);
}

// The window once it shows the cards (far more colours than a plain frame) and has stopped
// changing: the theme's colours change with an animation. The first load's outcome is logged
// before its cards are drawn, which a loaded machine may do seconds later: a fixed wait raced.
Picture DrawnPicture(const Running& run, HWND window) {
    Picture last = Capture(window);
    int unchanged = 0;
    WaitWhileRunning(run, [&] {
        Sleep(250);
        Picture next = Capture(window);
        unchanged = next.pixels == last.pixels ? unchanged + 1 : 0;
        last = std::move(next);
        return unchanged >= 3 && last.DistinctColours() > 50;
    });
    return last;
}

double Luminance(std::uint32_t pixel) {
    return 0.2126 * ((pixel >> 16) & 0xFF) + 0.7152 * ((pixel >> 8) & 0xFF) +
           0.0722 * (pixel & 0xFF);
}

// The settings file's text once it holds a language, or empty.
std::string SavedSettings(const Running& run, const std::wstring& appData) {
    const std::wstring settings = appData + L"\\Morvek\\tessary\\settings.json";
    std::string text;
    WaitWhileRunning(run, [&] {
        text = check::ReadFile(settings);
        return Contains(text, "\"locale\"");
    });
    return text;
}

// One start of the installed program in a fresh settings folder, with its load outcomes logged.
struct Session {
    std::wstring folder;
    std::wstring appData;
    Launch launch;

    explicit Session(const wchar_t* name)
        : folder(FreshFolder(name))
        , appData(folder + L"\\AppData") {
        CreateDirectoryW(appData.c_str(), nullptr);
        launch.program = paths.install + L"\\tessary.exe";
        launch.environment = {
            {L"APPDATA", appData},
            {L"MORVEK_DATA_DIR", L""},
            {L"MORVEK_LOCALE", L""},
            {L"QT_LOGGING_RULES", L"tessary.load.info=true"},
        };
    }

    // Puts `searchFolder`, where the collector's stand-in is or will be, first on the search path,
    // with the stand-in's record in this session's folder.
    std::wstring UseStandInCollector(const std::wstring& searchFolder = paths.standIns) {
        const std::wstring record = folder + L"\\stand-in.txt";
        wchar_t path[32767] = {};
        GetEnvironmentVariableW(L"PATH", path, 32767);
        launch.environment[L"PATH"] = searchFolder + L";" + path;
        launch.environment[L"TESSARY_STAND_IN_LOG"] = record;
        launch.environment[L"TESSARY_STAND_IN_OUTPUT"] = paths.recordedOutput;
        return record;
    }

    Running Start() const { return ::Start(launch, folder); }
};

// The outcome line of load number `load` (0 the first) in the program's messages ("ready: …" or
// "failed: …"), once there.
std::string LoadOutcome(const Running& run, int load = 0) {
    std::string line;
    WaitWhileRunning(run, [&] {
        const std::string log = run.Log();
        std::size_t at = log.find("tessary.load");
        for (int skipped = 0; skipped < load && at != std::string::npos; ++skipped)
            at = log.find("tessary.load", at + 1);
        if (at == std::string::npos)
            return false;
        const std::size_t start = log.find(": ", at);
        line = log.substr(start + 2, log.find('\n', start) - start - 2);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        return true;
    });
    return line;
}

// Closes the window as a user does; the exit code.
DWORD Close(Running& run, HWND window) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    return Finish(run);
}

void StopIfRunning(Running& run) {
    if (WaitForSingleObject(run.process.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(run.process.hProcess, 97);
    Finish(run);
}

// A session's program started as a user starts it, its window prepared and its first load over.
struct Opened {
    Running run;
    HWND window = nullptr; // null when it never showed a window; the program is then stopped
    std::string outcome;   // the first load's outcome line

    bool Shown() const { return window != nullptr; }
};

Opened Open(const Session& session) {
    Opened opened{session.Start(), nullptr, {}};
    if (!CHECK(opened.run.started))
        return opened;
    opened.window = PreparedWindow(opened.run);
    opened.outcome = LoadOutcome(opened.run);
    if (!CHECK(opened.window != nullptr))
        StopIfRunning(opened.run);
    return opened;
}

void StartsSizedTitledAndSavesTheFirstRunLanguage() {
    Session session(L"start");
    Running run = session.Start();
    if (!CHECK(run.started))
        return;
    const HWND window = PreparedWindow(run);
    if (!CHECK(window != nullptr)) {
        std::fprintf(stderr, "  its output:\n%s\n", run.Log().c_str());
        StopIfRunning(run);
        return;
    }
    // The sizes are the content's, which the frame goes around.
    RECT client{};
    GetClientRect(window, &client);
    CHECK_EQ(client.right, 1100);
    CHECK_EQ(client.bottom, 760);
    CHECK_EQ(GetDpiForWindow(window), 96u);
    RECT least{0, 0, 680, 480};
    AdjustWindowRectExForDpi(&least, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)), 96);
    MINMAXINFO limits{};
    SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    CHECK_EQ(limits.ptMinTrackSize.x, least.right - least.left);
    CHECK_EQ(limits.ptMinTrackSize.y, least.bottom - least.top);

    // Wine's locale here is English: the first run saves the system's language.
    const std::string settings = SavedSettings(run, session.appData);
    CHECK(Contains(settings, "\"locale\": \"en\""));
    CHECK_EQ(Close(run, window), 0u);
}

// Links every file under `from` into the same place under `to`, except `leftOut`.
bool LinkTree(const std::wstring& from, const std::wstring& to, const std::wstring& leftOut) {
    CreateDirectoryW(to.c_str(), nullptr);
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((from + L"\\*").c_str(), &found);
    bool linked = search != INVALID_HANDLE_VALUE;
    while (linked) {
        const std::wstring name = found.cFileName;
        const std::wstring source = from + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (name != L"." && name != L"..")
                linked = LinkTree(source, to + L"\\" + name, leftOut);
        } else if (source != leftOut) {
            // A copy where the two folders lie on different file systems.
            const std::wstring target = to + L"\\" + name;
            linked = CreateHardLinkW(target.c_str(), source.c_str(), nullptr) != 0 ||
                     CopyFileW(source.c_str(), target.c_str(), TRUE) != 0;
        }
        if (!FindNextFileW(search, &found))
            break;
    }
    FindClose(search);
    return linked;
}

void ExitsOneWithoutTheApplicationLibrary() {
    // The installed program, linked into a folder without data\app.so.
    Session session(L"no-app");
    const std::wstring copy = session.folder + L"\\program";
    if (!CHECK(LinkTree(paths.install, copy, paths.install + L"\\data\\app.so")))
        return;
    session.launch.program = copy + L"\\tessary.exe";
    Running run = session.Start();
    if (!CHECK(run.started))
        return;
    CHECK_EQ(Finish(run), 1u);
    CHECK(check::VisibleHostWindowOf(run.process.dwProcessId) == nullptr);
}

void FailedViewWithoutPowerShell() {
    // The throw-away Wine prefix has no powershell.exe (scripts/test_windows removes Wine's stub).
    wchar_t found[MAX_PATH] = {};
    if (!CHECK(SearchPathW(nullptr, L"powershell.exe", nullptr, MAX_PATH, found, nullptr) == 0))
        std::fprintf(stderr, "  powershell.exe is on this prefix's search path\n");
    Opened program = Open(Session(L"no-powershell"));
    if (!program.Shown())
        return;
    std::fprintf(stderr, "  the failed view says: %s\n", program.outcome.c_str());
    CHECK(Contains(program.outcome, "failed: "));
    CHECK(Contains(program.outcome, "powershell"));
    CHECK_EQ(Close(program.run, program.window), 0u);
}

void ReadyViewWithTheCollectorStandIn() {
    Session session(L"stand-in");
    const std::wstring record = session.UseStandInCollector();
    Opened program = Open(session);
    if (!program.run.started)
        return;
    CHECK(program.outcome == "ready: 7 sections");

    // powershell -NoProfile -ExecutionPolicy Bypass -File <script> <output>, each one argument.
    const std::string recorded = check::ReadFile(record);
    const std::string line = recorded.substr(0, recorded.find('\n'));
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(Wide(line).c_str(), &count);
    if (CHECK_EQ(count, 7)) {
        CHECK(_wcsicmp(arguments[0], (paths.standIns + L"\\powershell.exe").c_str()) == 0);
        CHECK(std::wstring(arguments[1]) == L"-NoProfile");
        CHECK(std::wstring(arguments[2]) == L"-ExecutionPolicy");
        CHECK(std::wstring(arguments[3]) == L"Bypass");
        CHECK(std::wstring(arguments[4]) == L"-File");
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        const std::wstring script = arguments[5];
        CHECK(script.starts_with(temp) && script.ends_with(L".ps1"));
        CHECK(Contains(recorded, "\nscript bytes: 1630\n"));
        CHECK(std::wstring(arguments[6]).starts_with(temp));
    }
    LocalFree(arguments);

    if (!program.Shown())
        return;
    // The cards are drawn: the embedded view shows far more than a plain frame.
    const Picture picture = DrawnPicture(program.run, program.window);
    CHECK(picture.DistinctColours() > 50);
    SaveScreenshot(picture, L"wine-light");
    CHECK_EQ(Close(program.run, program.window), 0u);
}

// Presses `key` (with Shift held when asked) in the window that has the keyboard.
void Press(WORD key, bool withShift = false) {
    std::vector<INPUT> inputs;
    const auto add = [&](WORD code, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        // Qt reads the scan code beside the virtual key.
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(code, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    if (withShift)
        add(VK_SHIFT, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (withShift)
        add(VK_SHIFT, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void TryAgainFindsPowerShellPutOnThePathAfterTheFailure() {
    // First on the search path, a folder without powershell.exe: as the prefix has none either,
    // the first load fails.
    Session session(L"try-again");
    const std::wstring searchFolder = session.folder + L"\\bin";
    CreateDirectoryW(searchFolder.c_str(), nullptr);
    const std::wstring record = session.UseStandInCollector(searchFolder);
    Opened program = Open(session);
    if (!program.Shown())
        return;
    Running& run = program.run;
    const HWND window = program.window;
    if (!CHECK(Contains(program.outcome, "failed: ")) ||
        !CHECK(Contains(program.outcome, "powershell"))) {
        std::fprintf(stderr, "  its output:\n%s\n", run.Log().c_str());
        StopIfRunning(run);
        return;
    }

    // PowerShell arrives in that folder while the failed view is on screen.
    CHECK(CopyFileW((paths.standIns + L"\\powershell.exe").c_str(),
                    (searchFolder + L"\\powershell.exe").c_str(), TRUE));
    // The keyboard waits on Try again after a failure. Shift+Tab leaves it and Tab comes back, so
    // the button is in the Tab order too; Enter presses it.
    SetForegroundWindow(window);
    CHECK(WaitWhileRunning(run, [&] { return GetForegroundWindow() == window; }));
    Press(VK_TAB, true);
    Press(VK_TAB);
    Press(VK_RETURN);
    const std::string retried = LoadOutcome(run, 1);
    if (!CHECK(retried == "ready: 7 sections"))
        std::fprintf(stderr, "  the retry: %s\n  its output:\n%s\n", retried.c_str(),
                     run.Log().c_str());
    // The collector ran once, from the folder it was copied to: the retry looked along the path
    // again.
    const std::string recorded = check::ReadFile(record);
    CHECK(Contains(recorded, "script bytes: "));
    CHECK(recorded.find("script bytes: ") == recorded.rfind("script bytes: "));
    CHECK_EQ(Close(run, window), 0u);
}

// Started from a prompt, the program shown and closed as a user does: nothing of Qt's in the
// user's console unless QT_LOGGING_RULES asks for it.
void WritesNoQtMessagesUnlessAskedFor() {
    Session session(L"quiet");
    session.UseStandInCollector();
    session.launch.environment[L"QT_LOGGING_RULES"] = L"";
    Running run = session.Start();
    if (!CHECK(run.started))
        return;
    const HWND window = PreparedWindow(run);
    if (!CHECK(window != nullptr)) {
        StopIfRunning(run);
        return;
    }
    Sleep(2000); // the first load and its cards
    CHECK_EQ(Close(run, window), 0u);
    const std::string log = run.Log();
    if (!CHECK(log.empty()))
        std::fprintf(stderr, "  it wrote:\n%s\n", log.c_str());
}

// Lines of the stand-in's record that start with `key` ("ran: ", "pid: "), without the key.
std::vector<std::string> RecordedValues(const std::wstring& record, const std::string& key) {
    std::vector<std::string> values;
    std::istringstream lines(check::ReadFile(record));
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(key))
            values.push_back(line.substr(key.size()));
    return values;
}

void PowerShellIsTakenFromThePathNeverFromTheCurrentFolder() {
    // A powershell.exe planted in the folder the program is started from.
    Session session(L"planted");
    const std::wstring planted = session.folder + L"\\prompt";
    CreateDirectoryW(planted.c_str(), nullptr);
    CHECK(CopyFileW((paths.standIns + L"\\powershell.exe").c_str(),
                    (planted + L"\\powershell.exe").c_str(), FALSE));
    session.launch.workingFolder = planted;
    // First without one on the search path (the prefix has none): the planted one stays unrun.
    const std::wstring emptyFolder = session.folder + L"\\bin";
    CreateDirectoryW(emptyFolder.c_str(), nullptr);
    const std::wstring record = session.UseStandInCollector(emptyFolder);
    {
        Opened program = Open(session);
        if (!program.Shown())
            return;
        CHECK(Contains(program.outcome, "failed: "));
        CHECK(Contains(program.outcome, "powershell.exe"));
        CHECK(RecordedValues(record, "ran: ").empty());
        CHECK_EQ(Close(program.run, program.window), 0u);
    }
    // Then with the stand-in on the search path: that one runs, by its full path.
    session.UseStandInCollector();
    Opened program = Open(session);
    if (!program.Shown())
        return;
    CHECK(program.outcome == "ready: 7 sections");
    const std::vector<std::string> ran = RecordedValues(record, "ran: ");
    if (CHECK_EQ(ran.size(), 1u))
        CHECK(_wcsicmp(Wide(ran[0]).c_str(), (paths.standIns + L"\\powershell.exe").c_str()) == 0);
    const std::string recorded = check::ReadFile(record);
    int count = 0;
    wchar_t** arguments =
        CommandLineToArgvW(Wide(recorded.substr(0, recorded.find('\n'))).c_str(), &count);
    if (CHECK(count > 0))
        CHECK(_wcsicmp(arguments[0], (paths.standIns + L"\\powershell.exe").c_str()) == 0);
    LocalFree(arguments);
    CHECK_EQ(Close(program.run, program.window), 0u);
}

// Whether process `id` still runs.
bool StillRuns(const std::string& id) {
    const HANDLE process =
        OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(std::stoul(id.empty() ? "0" : id)));
    if (process == nullptr)
        return false;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

// The collector's run folders left in `temp`.
int RunFoldersIn(const std::wstring& temp) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((temp + L"\\morvek_tessary-*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    int folders = 0;
    do
        ++folders;
    while (FindNextFileW(search, &found));
    FindClose(search);
    return folders;
}

// A session whose collector never ends and starts a process of its own, with a temporary folder
// of its own to look for run folders in; once both processes run, their ids.
struct HangingCollector {
    std::wstring record;
    std::wstring temp;

    explicit HangingCollector(Session& session)
        : record(session.UseStandInCollector())
        , temp(session.folder + L"\\temp") {
        CreateDirectoryW(temp.c_str(), nullptr);
        session.launch.environment[L"TESSARY_STAND_IN_HANG"] = L"1";
        session.launch.environment[L"TEMP"] = temp;
        session.launch.environment[L"TMP"] = temp;
    }

    std::vector<std::string> Processes(const Running& run) const {
        std::vector<std::string> ids;
        WaitWhileRunning(run, [&] {
            ids = RecordedValues(record, "pid: ");
            return ids.size() == 2;
        });
        return ids;
    }

    // Whether neither process runs any more and no run folder is left, after a few seconds at
    // most.
    bool LeftNothing(const std::vector<std::string>& ids) const {
        const ULONGLONG deadline = GetTickCount64() + 10000;
        const auto gone = [&] {
            return RunFoldersIn(temp) == 0 &&
                   std::none_of(ids.begin(), ids.end(),
                                [](const std::string& id) { return StillRuns(id); });
        };
        while (!gone() && GetTickCount64() < deadline)
            Sleep(100);
        if (!gone())
            std::fprintf(stderr, "  left: %d run folders; processes still running\n",
                         RunFoldersIn(temp));
        return gone();
    }
};

// The program started over a collector that hangs: its prepared window and the collector's two
// processes; stopped again, and nothing, when any of them is missing.
struct HangingLoad {
    Running run;
    HWND window;
    std::vector<std::string> ids;
};

std::optional<HangingLoad> StartHangingLoad(const Session& session,
                                            const HangingCollector& collector) {
    Running run = session.Start();
    if (!CHECK(run.started))
        return std::nullopt;
    const HWND window = PreparedWindow(run);
    std::vector<std::string> ids = collector.Processes(run);
    if (!CHECK_EQ(ids.size(), 2u) || !CHECK(window != nullptr)) {
        StopIfRunning(run);
        return std::nullopt;
    }
    return HangingLoad{run, window, std::move(ids)};
}

void ClosingDuringALoadLeavesNothingRunningOrBehind() {
    Session session(L"close-loading");
    const HangingCollector collector(session);
    std::optional<HangingLoad> load = StartHangingLoad(session, collector);
    if (!load)
        return;
    CHECK_EQ(RunFoldersIn(collector.temp), 1);
    CHECK_EQ(Close(load->run, load->window), 0u);
    CHECK(collector.LeftNothing(load->ids));
}

void CancelOfASlowLoadEndsTheCollectorAndItsProcesses() {
    Session session(L"cancel");
    const HangingCollector collector(session);
    std::optional<HangingLoad> load = StartHangingLoad(session, collector);
    if (!load)
        return;
    Running& run = load->run;
    const HWND window = load->window;
    const std::vector<std::string>& ids = load->ids;
    // After 15 seconds Cancel comes and takes the keyboard; Enter presses it.
    Sleep(16000);
    SetForegroundWindow(window);
    CHECK(WaitWhileRunning(run, [&] { return GetForegroundWindow() == window; }));
    Sleep(500);
    SaveScreenshot(Capture(window), L"wine-slow");
    Press(VK_RETURN);
    const std::string outcome = LoadOutcome(run);
    CHECK(outcome == "failed: stopped by the user");
    CHECK(collector.LeftNothing(ids));
    CHECK_EQ(Close(run, window), 0u);
}

// How tessary-report.exe is run: its environment on top of ours, and the token it runs with (null:
// ours).
struct ReportRun {
    std::map<std::wstring, std::wstring> environment;
    HANDLE token = nullptr;
};

// Runs tessary-report.exe with `arguments`, its standard output and error on `output`; its exit
// code.
DWORD RunReport(const std::wstring& arguments, HANDLE output, const ReportRun& how = {}) {
    const std::wstring program = paths.install + L"\\tessary-report.exe";
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    std::vector<wchar_t> environment = EnvironmentBlock(how.environment);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process{};
    const DWORD flags = CREATE_UNICODE_ENVIRONMENT;
    const bool started =
        how.token != nullptr
            ? CreateProcessAsUserW(how.token, program.c_str(), commandLine.data(), nullptr, nullptr,
                                   TRUE, flags, environment.data(), nullptr, &startup, &process)
            : CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, flags,
                             environment.data(), nullptr, &startup, &process);
    if (!CHECK(started))
        return 99;
    WaitForSingleObject(process.hProcess, 60000);
    return check::ExitCodeAndClose(process);
}

// Runs tessary-report.exe over the collector's stand-in in `session`; its exit code, with its
// standard output and error in `output`.
DWORD RunReportOverTheStandIn(const Session& session, const std::wstring& arguments,
                              std::string& output, HANDLE token = nullptr) {
    const std::wstring saved = session.folder + L"\\report-output.txt";
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    const HANDLE file = CreateFileW(saved.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ReportRun how{session.launch.environment, token};
    how.environment[L"MORVEK_DATA_DIR"] = session.appData;
    const DWORD status = RunReport(arguments, file, how);
    CloseHandle(file);
    output = check::ReadFile(saved);
    return status;
}

// Splits `text` into its lines, without their line ends.
std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::wistringstream stream(text);
    for (std::wstring line; std::getline(stream, line);)
        lines.push_back(line.ends_with(L'\r') ? line.substr(0, line.size() - 1) : line);
    return lines;
}

void ReportInAConsoleReadsBackExactly() {
    // The report in a file: UTF-8 bytes.
    Session session(L"console");
    const std::wstring arguments = L"--locale ja --input \"" + paths.recordedOutput + L"\"";
    const std::wstring saved = session.folder + L"\\report.txt";
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    const HANDLE file = CreateFileW(saved.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    CHECK_EQ(RunReport(arguments, file), 0u);
    CloseHandle(file);
    const std::vector<std::wstring> expected = Lines(Wide(check::ReadFile(saved)));
    // Japanese: the first title is all beyond ASCII.
    if (!CHECK(expected.size() > 10) ||
        !CHECK(!expected[0].empty() && std::all_of(expected[0].begin(), expected[0].end(),
                                                   [](wchar_t c) { return c > 0x3000; })))
        return;

    // The same report in a console, whose screen buffer holds characters, not bytes.
    FreeConsole();
    if (!CHECK(AllocConsole()))
        return;
    const HANDLE console =
        CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  &inherit, CONSOLE_TEXTMODE_BUFFER, nullptr);
    if (!CHECK(console != INVALID_HANDLE_VALUE))
        return;
    constexpr SHORT width = 160;
    CHECK(SetConsoleScreenBufferSize(console, {width, 200}));
    CHECK_EQ(RunReport(arguments, console), 0u);
    for (std::size_t row = 0; row < expected.size(); ++row) {
        std::wstring shown(width, L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(console, shown.data(), width, {0, static_cast<SHORT>(row)},
                                    &read);
        shown.resize(read);
        while (!shown.empty() && shown.back() == L' ')
            shown.pop_back();
        if (!CHECK(shown == expected[row]))
            std::fprintf(stderr, "  row %zu differs\n", row);
    }
    CloseHandle(console);
    FreeConsole();
}

// Every query failed: the collector wrote a document of empty members. The command fails with the
// window's sentence in the report's language, and prints no empty report.
void ReportFailsWhenTheCollectorFoundNothing() {
    Session session(L"report-nothing");
    session.UseStandInCollector();
    const std::wstring nothing = session.folder + L"\\nothing.json";
    std::ofstream(nothing.c_str(), std::ios::binary)
        << R"({"os":{"caption":"","build":"","arch":""},"cpu":{},"disks":[],"volumes":[]})";
    session.launch.environment[L"TESSARY_STAND_IN_OUTPUT"] = nothing;
    std::string output;
    CHECK_EQ(RunReportOverTheStandIn(session, L"--locale ja", output), 1u);
    // The window's sentence in the interface language, then the technical text on a line of its
    // own.
    const std::string sentence =
        "tessary-report: " + std::string(AppStringsJa.failedNothingFound) + "\n";
    const bool told = output.starts_with(sentence) &&
                      output.substr(sentence.size()).starts_with("tessary-report: ") &&
                      std::count(output.begin(), output.end(), '\n') == 2;
    if (!CHECK(told))
        std::fprintf(stderr, "  it wrote: %s\n", output.c_str());
}

// Whether `rights` (a DACL in SDDL) gives anything to any of `sids`.
bool GivesAnythingTo(const std::string& rights, std::initializer_list<WELL_KNOWN_SID_TYPE> sids) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(Wide(rights).c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr))
        return true;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL acl = nullptr;
    GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted);
    bool gives = !present || acl == nullptr; // no DACL: everyone may do anything
    for (DWORD index = 0; !gives && index < acl->AceCount; ++index) {
        void* entry = nullptr;
        GetAce(acl, index, &entry);
        const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
        if (allowed->Header.AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        auto* sid = const_cast<DWORD*>(&allowed->SidStart);
        for (const WELL_KNOWN_SID_TYPE type : sids)
            gives = gives || IsWellKnownSid(sid, type);
    }
    LocalFree(descriptor);
    return gives;
}

// The run folder of an elevated program is the administrators' and the system's alone; not
// elevated, it takes the temporary folder's rights. The test runs the command once with its own
// token and once with the linked one (the other of elevated and not elevated), and reads the
// rights the collector's stand-in found on its folder.
void RunFolderIsTheAdministratorsAloneWhenElevated() {
    HANDLE own = nullptr;
    TOKEN_LINKED_TOKEN linked{};
    DWORD size = 0;
    if (!CHECK(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &own)) ||
        !CHECK(GetTokenInformation(own, TokenLinkedToken, &linked, sizeof(linked), &size)))
        return;
    CloseHandle(own);
    std::map<std::string, std::string> rightsWhenElevated; // "0"/"1" → the folder's rights
    for (const HANDLE token : {HANDLE(nullptr), linked.LinkedToken}) {
        Session session(token ? L"rights-linked" : L"rights-own");
        const std::wstring record = session.UseStandInCollector();
        std::string output;
        CHECK_EQ(RunReportOverTheStandIn(session, L"--locale en", output, token), 0u);
        const std::vector<std::string> rights = RecordedValues(record, "folder rights: ");
        const std::vector<std::string> elevated = RecordedValues(record, "elevated: ");
        if (CHECK_EQ(rights.size(), 1u) && CHECK_EQ(elevated.size(), 1u))
            rightsWhenElevated[elevated[0]] = rights[0];
    }
    CloseHandle(linked.LinkedToken);
    if (!CHECK_EQ(rightsWhenElevated.size(), 2u))
        return;
    const std::string& restricted = rightsWhenElevated["1"];
    std::fprintf(stderr, "  elevated: %s\n  not elevated: %s\n", restricted.c_str(),
                 rightsWhenElevated["0"].c_str());
    CHECK(restricted != rightsWhenElevated["0"]);
    CHECK(!GivesAnythingTo(
        restricted, {WinWorldSid, WinBuiltinUsersSid, WinAuthenticatedUserSid, WinInteractiveSid}));
    // Where the system keeps the rights as given (Windows), they are exactly these, protected
    // from the temporary folder's.
    if (restricted.starts_with("D:P"))
        CHECK(restricted == "D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)" ||
              restricted == "D:PAI(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)");
}

// The process's visible top-level windows.
int VisibleTopLevelWindowsOf(DWORD id) {
    struct Count {
        DWORD id;
        int windows;
    } count{id, 0};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto* wanted = reinterpret_cast<Count*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == wanted->id && IsWindowVisible(window))
                ++wanted->windows;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count.windows;
}

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

// The window that has the keyboard in the thread of `window`.
HWND KeyboardWindowOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

void LeftClickAt(HWND window, POINT point) {
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
}

// A key with a modifier held, as a user types it: modifier down, key down, key up, modifier up.
void PressChord(WORD modifier, WORD key) {
    INPUT keys[4] = {};
    const WORD codes[4] = {modifier, key, key, modifier};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = codes[i];
        keys[i].ki.wScan = static_cast<WORD>(MapVirtualKeyW(codes[i], MAPVK_VK_TO_VSC));
        keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
    }
    SendInput(4, keys, sizeof(INPUT));
}

void ViewIsTheChildThatFillsTheWindowAndAltF4Exits() {
    Session session(L"child-view");
    session.UseStandInCollector();
    Opened program = Open(session);
    if (!program.Shown())
        return;
    Running& run = program.run;
    const HWND window = program.window;
    const HWND view = GetWindow(window, GW_CHILD);
    if (!CHECK(view != nullptr)) {
        StopIfRunning(run);
        return;
    }
    // A plain child: no caption, frame or buttons of its own, inside the host's client area.
    const auto style = static_cast<DWORD>(GetWindowLongW(view, GWL_STYLE));
    if (!CHECK((style & WS_CHILD) != 0) || !CHECK((style & (WS_POPUP | WS_CAPTION)) == 0) ||
        !CHECK((style & (WS_THICKFRAME | WS_SYSMENU)) == 0))
        std::fprintf(stderr, "  the view's style: 0x%08lx\n", style);
    CHECK(GetParent(view) == window);
    CHECK(GetAncestor(view, GA_ROOT) == window);
    CHECK_EQ(VisibleTopLevelWindowsOf(run.process.dwProcessId), 1);
    SIZE client = ClientSize(window);
    SIZE shown = ClientSize(view);
    CHECK_EQ(shown.cx, client.cx);
    CHECK_EQ(shown.cy, client.cy);

    // It follows the host's size.
    SetWindowPos(window, nullptr, 0, 0, 900, 640, SWP_NOMOVE | SWP_NOZORDER);
    CHECK(WaitWhileRunning(run, [&] {
        client = ClientSize(window);
        shown = ClientSize(view);
        return client.cx < 900 && shown.cx == client.cx && shown.cy == client.cy;
    }));
    CHECK_EQ(shown.cx, client.cx);
    CHECK_EQ(shown.cy, client.cy);

    // Activated, the view has the keyboard; a click into the cards keeps it there, and Alt+F4
    // then closes the program.
    SetForegroundWindow(window);
    CHECK(WaitWhileRunning(
        run, [&] { return GetForegroundWindow() == window && KeyboardWindowOf(window) == view; }));
    LeftClickAt(window, {client.cx / 2, client.cy / 2});
    Sleep(300);
    CHECK(KeyboardWindowOf(window) == view);
    PressChord(VK_MENU, VK_F4);
    CHECK_EQ(Finish(run), 0u);
}

// The process's visible top-level window other than `host`: a dialog it opened, once there.
HWND DialogOf(const Running& run, HWND host) {
    struct Search {
        DWORD id;
        HWND host;
        HWND found;
    } search{run.process.dwProcessId, host, nullptr};
    WaitWhileRunning(run, [&] {
        EnumWindows(
            [](HWND window, LPARAM context) -> BOOL {
                auto* wanted = reinterpret_cast<Search*>(context);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == wanted->id && window != wanted->host && IsWindowVisible(window))
                    wanted->found = window;
                return wanted->found == nullptr;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    });
    return search.found;
}

// The descendants of `parent` of the window class `className`.
std::vector<HWND> ChildrenOf(HWND parent, const wchar_t* className) {
    struct Search {
        const wchar_t* className;
        std::vector<HWND> found;
    } search{className, {}};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM context) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(context);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (_wcsicmp(name, wanted->className) == 0 && IsWindowVisible(window))
                wanted->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Types `text` as a keyboard would, into the window that has the keyboard.
void Type(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (const wchar_t c : text)
        for (const DWORD up : {DWORD(0), DWORD(KEYEVENTF_KEYUP)}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | up;
            inputs.push_back(input);
        }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Ctrl+S, a name typed without an extension and a type chosen in the system's dialog, Enter: the
// report is saved in that type, under the name with the type's extension.
void SaveDialogWritesTheChosenType() {
    Session session(L"save");
    session.UseStandInCollector();
    Opened program = Open(session);
    if (!program.Shown())
        return;
    Running& run = program.run;
    const HWND window = program.window;
    const struct {
        int type; // in the dialog's list of types
        const wchar_t* name;
        const char* begins;
    } cases[] = {
        {0, L"report-text.txt", "Tessary "},
        {1, L"report-json.json", "{\"report\":{\"program\":\"Tessary "},
        {2, L"report-html.html", "<!DOCTYPE html>"},
    };
    for (const auto& c : cases) {
        SetForegroundWindow(window);
        CHECK(WaitWhileRunning(run, [&] { return GetForegroundWindow() == window; }));
        PressChord(VK_CONTROL, 'S');
        const HWND dialog = DialogOf(run, window);
        if (!CHECK(dialog != nullptr))
            break;
        // The list of the three types, and the file name, which has the keyboard.
        HWND types = nullptr;
        for (const HWND box : ChildrenOf(dialog, L"ComboBox"))
            if (SendMessageW(box, CB_GETCOUNT, 0, 0) == 3)
                types = box;
        HWND name = nullptr;
        CHECK(WaitWhileRunning(run, [&] {
            name = KeyboardWindowOf(dialog);
            wchar_t className[16] = {};
            GetClassNameW(name, className, 16);
            return _wcsicmp(className, L"Edit") == 0;
        }));
        if (!CHECK(types != nullptr) || !CHECK(name != nullptr)) {
            PostMessageW(dialog, WM_CLOSE, 0, 0);
            break;
        }
        SendMessageW(types, CB_SETCURSEL, static_cast<WPARAM>(c.type), 0);
        SendMessageW(GetParent(types), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(types), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(types));
        const std::wstring file = session.folder + L"\\" + c.name;
        const std::wstring typed = file.substr(0, file.rfind(L'.'));
        SendMessageW(name, EM_SETSEL, 0, -1);
        Type(typed);
        Press(VK_RETURN);
        std::string saved;
        WaitWhileRunning(run, [&] {
            saved = check::ReadFile(file);
            return !saved.empty();
        });
        if (!CHECK(saved.starts_with(c.begins)))
            std::fprintf(stderr, "  %ls begins: %s\n", c.name, saved.substr(0, 40).c_str());
        CHECK(Contains(saved, "Microsoft Windows 11 Pro"));
    }
    CHECK_EQ(Close(run, window), 0u);
}

void InstallerLanguageIsChosenAndSaved() {
    check::RegistryValueGuard language(kInstallerKey, L"InstallerLanguage");
    CHECK(language.SetText(L"de"));
    Session session(L"installer-language");
    Running run = session.Start();
    if (!CHECK(run.started))
        return;
    const HWND window = PreparedWindow(run);
    CHECK(Contains(SavedSettings(run, session.appData), "\"locale\": \"de\""));
    if (CHECK(window != nullptr))
        CHECK_EQ(Close(run, window), 0u);
    else
        StopIfRunning(run);
}

void DarkAppsModeGivesADarkTitleBarAndTheDarkTheme() {
    check::RegistryValueGuard appsMode(kPersonalizeKey, L"AppsUseLightTheme");
    double background[2] = {};
    for (const DWORD light : {1u, 0u}) {
        CHECK(appsMode.SetDword(light));
        Session session(light ? L"light" : L"dark");
        session.UseStandInCollector();
        // A copy of the program beside dwmapi.dll's stand-in, which Wine is told to prefer.
        const std::wstring copy = session.folder + L"\\program";
        const std::wstring dwmLog = session.folder + L"\\dwm.txt";
        if (!CHECK(LinkTree(paths.install, copy, {}) &&
                   CopyFileW((paths.standIns + L"\\dwmapi.dll").c_str(),
                             (copy + L"\\dwmapi.dll").c_str(), FALSE)))
            return;
        session.launch.program = copy + L"\\tessary.exe";
        wchar_t overrides[1024] = {};
        GetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides, 1024);
        session.launch.environment[L"WINEDLLOVERRIDES"] = std::wstring(overrides) + L";dwmapi=n";
        session.launch.environment[L"TESSARY_DWM_LOG"] = dwmLog;
        Opened program = Open(session);
        if (!program.Shown())
            return;
        const HWND window = program.window;
        const Picture picture = DrawnPicture(program.run, window);
        // The page left of the cards, above the footer.
        background[light] = Luminance(picture.At(20, picture.height - 60));
        if (!light)
            SaveScreenshot(picture, L"wine-dark");
        CHECK_EQ(Close(program.run, window), 0u);
        // The host window's DWMWA_USE_IMMERSIVE_DARK_MODE (20): dark exactly when the apps are.
        const std::string calls = check::ReadFile(dwmLog);
        const std::string host = std::to_string(reinterpret_cast<std::uintptr_t>(window)) + " 20 ";
        if (!CHECK(Contains(calls, host + (light ? "0\n" : "1\n"))) ||
            !CHECK(!Contains(calls, host + (light ? "1\n" : "0\n"))))
            std::fprintf(stderr, "  title-bar calls (the window is %s):\n%s\n", host.c_str(),
                         calls.c_str());
    }
    CHECK(background[1] > 180);
    CHECK(background[0] < 80);
}

void FooterLinkReachesShellExecute() {
    // Wine opens web addresses with the command registered for their scheme: the stand-in.
    const std::wstring key = L"Software\\Classes\\https\\shell\\open\\command";
    check::RegistryValueGuard handler(key.c_str(), nullptr, HKEY_LOCAL_MACHINE);
    const std::wstring command = L"\"" + paths.standIns + L"\\powershell.exe\" \"%1\"";
    CHECK(handler.SetText(command.c_str()));
    Session session(L"link");
    const std::wstring record = session.UseStandInCollector();
    Opened program = Open(session);
    if (!program.Shown())
        return;
    Running& run = program.run;
    const HWND window = program.window;
    // The link is the footer's icon and text, from 16 pixels in along the last 32 pixels of the
    // client area; the rest of the footer takes no clicks.
    RECT client{};
    GetClientRect(window, &client);
    SetForegroundWindow(window);
    LeftClickAt(window, {48, client.bottom - 16});
    std::string opened;
    WaitWhileRunning(run, [&] {
        opened = check::ReadFile(record);
        return Contains(opened, "https://");
    });
    CHECK(Contains(opened, "https://morvek.example/"));
    CHECK(Contains(opened, "utm_source=tessary"));
    CHECK_EQ(Close(run, window), 0u);
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool KeyExists(HKEY hive, const wchar_t* key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(hive, key, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

std::wstring MachineText(const wchar_t* key, const wchar_t* name) {
    wchar_t text[512] = {};
    DWORD size = sizeof(text);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, name, RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS)
        return L"(missing)";
    return text;
}

DWORD RunAndWait(const std::wstring& program, const std::wstring& arguments) {
    PROCESS_INFORMATION process{};
    if (!check::StartProcess(program, arguments, 0, process))
        return 99;
    WaitForSingleObject(process.hProcess, 120000);
    return check::ExitCodeAndClose(process);
}

void InstallerInstallsStartsInItsLanguageAndUninstallsCleanly() {
    if (!CHECK(!paths.installer.empty()))
        return;
    wchar_t programFiles[MAX_PATH] = {};
    GetEnvironmentVariableW(L"ProgramFiles", programFiles, MAX_PATH);
    const std::wstring maker = std::wstring(programFiles) + L"\\Morvek";
    const std::wstring folder = maker + L"\\Tessary";
    wchar_t startMenu[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_PROGRAMS, nullptr, 0, startMenu);
    const std::wstring shortcut = std::wstring(startMenu) + L"\\Tessary.lnk";
    constexpr wchar_t uninstallKey[] =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tessary";

    CHECK_EQ(RunAndWait(paths.installer, L" /S /LANGUAGE=ja"), 0u);
    for (const wchar_t* file : {L"tessary.exe", L"tessary-report.exe", L"data\\app.so",
                                L"platforms\\qwindows.dll", L"qt.conf", L"uninstall.exe"})
        if (!CHECK(Exists(folder + L"\\" + file)))
            std::fprintf(stderr, "  not installed: %ls\n", file);
    CHECK(Exists(shortcut));
    CHECK(MachineText(kInstallerKey, L"InstallerLanguage") == L"ja");
    CHECK(MachineText(uninstallKey, L"DisplayName") == L"Tessary");
    CHECK(MachineText(uninstallKey, L"UninstallString") == L"\"" + folder + L"\\uninstall.exe\"");

    // The installed program's first start takes the installer's language.
    Session session(L"installer");
    session.launch.program = folder + L"\\tessary.exe";
    Running run = session.Start();
    if (CHECK(run.started)) {
        const HWND window = PreparedWindow(run);
        CHECK(Contains(SavedSettings(run, session.appData), "\"locale\": \"ja\""));
        if (CHECK(window != nullptr))
            CHECK_EQ(Close(run, window), 0u);
        else
            StopIfRunning(run);
    }

    // The user's settings, as the program keeps them.
    wchar_t appData[MAX_PATH] = {};
    GetEnvironmentVariableW(L"APPDATA", appData, MAX_PATH);
    const std::wstring settingsFolder = std::wstring(appData) + L"\\Morvek\\tessary";
    SHCreateDirectoryExW(nullptr, settingsFolder.c_str(), nullptr);
    const std::wstring settings = settingsFolder + L"\\settings.json";
    std::ofstream(settings.c_str()) << "{\"locale\": \"ja\"}";

    // The uninstaller copies itself to the temporary folder and ends at once; its copy removes
    // the program, then its folders and keys, a moment after the program's folder: the test waits
    // for all of it.
    CHECK_EQ(RunAndWait(folder + L"\\uninstall.exe", L" /S"), 0u);
    const auto removed = [&] {
        return !Exists(folder) && !Exists(maker) && !Exists(shortcut) &&
               !KeyExists(HKEY_LOCAL_MACHINE, L"Software\\Morvek") &&
               !KeyExists(HKEY_LOCAL_MACHINE, uninstallKey);
    };
    const ULONGLONG deadline = GetTickCount64() + 60000;
    while (!removed() && GetTickCount64() < deadline)
        Sleep(100);
    CHECK(!Exists(folder));
    CHECK(!Exists(maker));
    CHECK(!Exists(shortcut));
    CHECK(!KeyExists(HKEY_LOCAL_MACHINE, L"Software\\Morvek"));
    CHECK(!KeyExists(HKEY_LOCAL_MACHINE, uninstallKey));
    // Unless the user asks for it, the settings stay, as Windows programs leave them.
    CHECK(Exists(settings));
    DeleteFileW(settings.c_str());
    RemoveDirectoryW(settingsFolder.c_str());
    RemoveDirectoryW((std::wstring(appData) + L"\\Morvek").c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: installed_program_tests <case> <install folder> "
                             "<recorded output> <stand-in folder> [installer]\n");
        return 2;
    }
    paths = {FromBuildMachine(argv[2]), FromBuildMachine(argv[3]), FromBuildMachine(argv[4]),
             argc > 5 && argv[5][0] != '\0' ? FromBuildMachine(argv[5]) : std::wstring()};
    return check::RunCases(
        {
            {"StartsSizedTitledAndSavesTheFirstRunLanguage",
             StartsSizedTitledAndSavesTheFirstRunLanguage},
            {"ExitsOneWithoutTheApplicationLibrary", ExitsOneWithoutTheApplicationLibrary},
            {"FailedViewWithoutPowerShell", FailedViewWithoutPowerShell},
            {"ReadyViewWithTheCollectorStandIn", ReadyViewWithTheCollectorStandIn},
            {"PowerShellIsTakenFromThePathNeverFromTheCurrentFolder",
             PowerShellIsTakenFromThePathNeverFromTheCurrentFolder},
            {"ClosingDuringALoadLeavesNothingRunningOrBehind",
             ClosingDuringALoadLeavesNothingRunningOrBehind},
            {"CancelOfASlowLoadEndsTheCollectorAndItsProcesses",
             CancelOfASlowLoadEndsTheCollectorAndItsProcesses},
            {"ViewIsTheChildThatFillsTheWindowAndAltF4Exits",
             ViewIsTheChildThatFillsTheWindowAndAltF4Exits},
            {"ReportInAConsoleReadsBackExactly", ReportInAConsoleReadsBackExactly},
            {"ReportFailsWhenTheCollectorFoundNothing", ReportFailsWhenTheCollectorFoundNothing},
            {"RunFolderIsTheAdministratorsAloneWhenElevated",
             RunFolderIsTheAdministratorsAloneWhenElevated},
            {"WritesNoQtMessagesUnlessAskedFor", WritesNoQtMessagesUnlessAskedFor},
            {"InstallerLanguageIsChosenAndSaved", InstallerLanguageIsChosenAndSaved},
            {"SaveDialogWritesTheChosenType", SaveDialogWritesTheChosenType},
            {"DarkAppsModeGivesADarkTitleBarAndTheDarkTheme",
             DarkAppsModeGivesADarkTitleBarAndTheDarkTheme},
            {"FooterLinkReachesShellExecute", FooterLinkReachesShellExecute},
            {"TryAgainFindsPowerShellPutOnThePathAfterTheFailure",
             TryAgainFindsPowerShellPutOnThePathAfterTheFailure},
            {"InstallerInstallsStartsInItsLanguageAndUninstallsCleanly",
             InstallerInstallsStartsInItsLanguageAndUninstallsCleanly},
        },
        2, argv);
}
