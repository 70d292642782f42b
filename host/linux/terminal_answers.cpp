#include "terminal_answers.h"

#include "l10n/command_strings.h"
#include "l10n/help_text.h"
#include "l10n/terminal_language.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Whether Qt will find a screen. Without one, it aborts as it starts. A platform of the user's
// own other than the two of the desktop (offscreen, vnc, eglfs) needs no display server; a
// Wayland client without WAYLAND_DISPLAY looks for "wayland-0" in the runtime folder.
bool hasDisplay() {
    const std::string_view platform =
        isSet("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    if (!platform.empty() && !platform.starts_with("xcb") && !platform.starts_with("wayland"))
        return true;
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return true;
    std::error_code error;
    return platform.starts_with("wayland") && isSet("XDG_RUNTIME_DIR") &&
           std::filesystem::exists(
               std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "wayland-0", error);
}

int printed(std::FILE* stream, const std::string& text, int status) {
    const bool written = std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
    return written ? status : 1;
}

} // namespace

std::optional<int> answerOnTerminal(int argc, char** argv) {
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        help = help || argument == "--help" || argument == "-h";
        version = version || argument == "--version" || argument == "-v";
    }
    if (!help && !version && hasDisplay())
        return std::nullopt;
    const CommandStrings& strings = commandStringsFor(terminalLanguage());
    if (help)
        return printed(stdout,
                       helpText(strings, {"tessary [" + std::string(strings.optionsWord) + "]"},
                                strings.windowSummary,
                                {{"-h, --help", std::string(strings.helpOption)},
                                 {"-v, --version", std::string(strings.versionOption)}}),
                       0);
    if (version)
        return printed(stdout, std::string("tessary ") + TESSARY_VERSION + '\n', 0);
    printed(stderr, "tessary: " + std::string(strings.windowNeedsDisplay) + '\n', 1);
    return 1;
}
