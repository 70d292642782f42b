// The frame's Windows code that needs no Qt, against the registry and shell of a Wine prefix.

#include "check.h"
#include "platform/apps_theme_windows.h"
#include "platform/installer_language.h"
#include "platform/shell_open_windows.h"
#include "win32_test_support.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace {

using namespace std::string_literals;

// A registry value as it is stored: its type and bytes.
struct Stored {
    DWORD type;
    std::vector<BYTE> bytes;
};

Stored Bytes(DWORD type, std::wstring_view units) {
    const auto* first = reinterpret_cast<const BYTE*>(units.data());
    return {type, std::vector<BYTE>(first, first + units.size() * sizeof(wchar_t))};
}

// REG_SZ with its terminating NUL.
Stored Sz(std::wstring_view text) {
    return Bytes(REG_SZ, std::wstring(text) + L'\0');
}

Stored MultiSz(std::wstring_view text) {
    return Bytes(REG_MULTI_SZ, std::wstring(text) + L'\0' + L'\0');
}

Stored Dword(DWORD value) {
    const auto* first = reinterpret_cast<const BYTE*>(&value);
    return {REG_DWORD, std::vector<BYTE>(first, first + sizeof(value))};
}

// `length` letters that differ from their neighbours, so that a cut shows.
std::string Letters(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char>('a' + i % 26);
    return text;
}

std::wstring Widened(std::string_view ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

std::string Shown(const std::optional<std::string>& text) {
    return text ? "\"" + *text + "\"" : "nothing"s;
}

// The installer's key of one application in both hives, absent before and after the guard.
class ScratchApplication {
public:
    explicit ScratchApplication(std::wstring_view id)
        : _key(L"Software\\Morvek\\" + std::wstring(id)) {
        Remove();
    }
    ScratchApplication(const ScratchApplication&) = delete;
    ScratchApplication& operator=(const ScratchApplication&) = delete;
    ~ScratchApplication() { Remove(); }

    bool Store(HKEY hive, const Stored& value) const {
        return RegSetKeyValueW(hive, _key.c_str(), L"InstallerLanguage", value.type,
                               value.bytes.data(),
                               static_cast<DWORD>(value.bytes.size())) == ERROR_SUCCESS;
    }

private:
    void Remove() const {
        for (const HKEY hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
            RegDeleteTreeW(hive, _key.c_str());
    }

    std::wstring _key;
};

// What each hive holds for the application `id` (ASCII, prefixed to keep cases apart), and what
// readInstallerLanguage gives for it.
struct LanguageCase {
    const char* id;
    std::optional<Stored> user;
    std::optional<Stored> machine;
    std::optional<std::string> expected;
};

void RunLanguageCases(const std::vector<LanguageCase>& cases) {
    for (const LanguageCase& c : cases) {
        const std::string id = "tessary-test-"s + c.id;
        const ScratchApplication application(Widened(id));
        if (c.user && !CHECK(application.Store(HKEY_CURRENT_USER, *c.user)))
            continue;
        if (c.machine && !CHECK(application.Store(HKEY_LOCAL_MACHINE, *c.machine)))
            continue;
        const auto language = readInstallerLanguage(id);
        if (!CHECK(language == c.expected))
            std::fprintf(stderr, "  %s: got %s, expected %s\n", c.id, Shown(language).c_str(),
                         Shown(c.expected).c_str());
    }
}

// ---- cases ----

void InstallerLanguageUserHiveBeforeMachineHive() {
    RunLanguageCases({
        {"user-over-machine", Sz(L"de"), Sz(L"fr"), "de"},
        {"machine-alone", std::nullopt, Sz(L"German"), "German"},
        // An empty value is the user's choice too: the machine's is not asked.
        {"user-empty", Sz(L""), Sz(L"fr"), ""},
        {"user-blank", Sz(L" \t "), Sz(L"fr"), ""},
        {"user-dword", Dword(0x6465), Sz(L"fr"), "fr"},
        {"user-multi-string", MultiSz(L"de"), Sz(L"fr"), "fr"},
        {"user-dword-machine-none", Dword(0x6465), std::nullopt, std::nullopt},
        {"machine-dword", std::nullopt, Dword(0x6465), std::nullopt},
        {"neither", std::nullopt, std::nullopt, std::nullopt},
    });
}

void InstallerLanguageValueAsStored() {
    const std::string longest = Letters(63);
    const std::string tooLong = Letters(64);
    RunLanguageCases({
        {"trimmed", Sz(L"  de-CH \t\r\n"), std::nullopt, "de-CH"},
        {"trimmed-wide-space", Sz(L"\uFEFF\u3000de\u00A0\u2009"), std::nullopt, "de"},
        {"inner-space-kept", std::nullopt, Sz(L" Schweizer Deutsch "), "Schweizer Deutsch"},
        {"longest", Sz(Widened(longest)), std::nullopt, longest},
        {"longest-machine", std::nullopt, Sz(Widened(longest)), longest},
        {"too-long-user", Sz(Widened(tooLong)), Sz(L"fr"), "fr"},
        {"too-long-machine", std::nullopt, Sz(Widened(tooLong)), std::nullopt},
        // Stored without its NUL, 64 units still need more room than the reader has.
        {"too-long-unterminated", Bytes(REG_SZ, Widened(tooLong)), Sz(L"fr"), "fr"},
    });
}

// The id goes to the registry as UTF-16 and the value comes back as UTF-8, both beyond ASCII
// and beyond the Basic Multilingual Plane.
void InstallerLanguageIdAndValueInUtf8() {
    const ScratchApplication application(L"tessary-\u00DCbersicht-\u65E5\u672C-\U0001F5C2");
    CHECK(application.Store(HKEY_CURRENT_USER, Sz(L"portugu\u00EAs \U0001F1E7\U0001F1F7")));
    const auto language = readInstallerLanguage("tessary-\u00DCbersicht-\u65E5\u672C-\U0001F5C2");
    const std::string expected = "portugu\u00EAs \U0001F1E7\U0001F1F7";
    if (!CHECK(language == expected))
        std::fprintf(stderr, "  got %s\n", Shown(language).c_str());
}

// An address of a scheme nobody handles, so that nothing is started (an http address would open
// a browser).
void OpenWithShellReportsUnhandledAddress() {
    const struct {
        std::wstring url;
        std::string utf8;
    } cases[] = {
        {L"tessary-no-handler:page", "tessary-no-handler:page"},
        {L"tessary-no-handler:seite-\u00FC-\u65E5", "tessary-no-handler:seite-\u00FC-\u65E5"},
    };
    for (const auto& c : cases) {
        const auto error = windows_shell::openWithShell(c.url);
        if (!CHECK(error.has_value()))
            continue;
        std::fprintf(stderr, "  %s\n", error->c_str());
        const std::string prefix = "ShellExecuteW failed for \"" + c.utf8 + "\" (code ";
        if (!CHECK(error->starts_with(prefix) && error->ends_with(")")))
            continue;
        const std::string code = error->substr(prefix.size(), error->size() - prefix.size() - 1);
        if (!CHECK(!code.empty() && code.size() <= 2 &&
                   code.find_first_not_of("0123456789") == std::string::npos))
            continue;
        CHECK(std::stoi(code) <= 32);
    }
}

void OpenWithShellRefusesNul() {
    const auto error = windows_shell::openWithShell(L"tessary-no-handler:a\0b"s);
    CHECK(error == "not a web address: \"tessary-no-handler:a\0b\""s);
}

void AppsUseDarkThemeFollowsPersonalizeValue() {
    const struct {
        const char* name;
        std::optional<Stored> value;
        bool dark;
    } cases[] = {
        // Dark first, so that an answer kept from an earlier read would show.
        {"0", Dword(0), true},
        {"1", Dword(1), false},
        {"0 again", Dword(0), true},
        {"2", Dword(2), false},
        {"missing", std::nullopt, false},
        {"text \"0\"", Sz(L"0"), false},
        // Four zero bytes, which a read that ignored the type would take for 0.
        {"binary zeros", Stored{REG_BINARY, std::vector<BYTE>(4)}, false},
    };
    const check::RegistryValueGuard guard(
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", L"AppsUseLightTheme");
    for (const auto& c : cases) {
        const bool stored = c.value ? guard.Set(c.value->type, c.value->bytes.data(),
                                                static_cast<DWORD>(c.value->bytes.size()))
                                    : guard.Delete();
        if (!CHECK(stored))
            continue;
        if (!CHECK_EQ(windows_theme::appsUseDarkTheme(), c.dark))
            std::fprintf(stderr, "  AppsUseLightTheme %s\n", c.name);
    }
}

} // namespace

int main(int argc, char** argv) {
    return check::RunCases(
        {
            {"InstallerLanguageUserHiveBeforeMachineHive",
             InstallerLanguageUserHiveBeforeMachineHive},
            {"InstallerLanguageValueAsStored", InstallerLanguageValueAsStored},
            {"InstallerLanguageIdAndValueInUtf8", InstallerLanguageIdAndValueInUtf8},
            {"OpenWithShellReportsUnhandledAddress", OpenWithShellReportsUnhandledAddress},
            {"OpenWithShellRefusesNul", OpenWithShellRefusesNul},
            {"AppsUseDarkThemeFollowsPersonalizeValue", AppsUseDarkThemeFollowsPersonalizeValue},
        },
        argc, argv);
}
