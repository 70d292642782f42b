#include "platform/utf16_windows.h"
#include "standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

namespace {

// The console behind `stream`, or null for a file, a pipe or the null device.
HANDLE consoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

} // namespace

// Whole lines, so that no character is ever split between two writes.
std::optional<int> writeToConsole(std::FILE* stream, std::string_view text) {
    const HANDLE console = consoleOf(stream);
    if (console == nullptr)
        return std::nullopt;
    std::fflush(stream);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        const std::wstring line = wideFromUtf8(text.substr(0, length));
        DWORD written = 0;
        if (!WriteConsoleW(console, line.data(), static_cast<DWORD>(line.size()), &written,
                           nullptr))
            return EIO;
        text.remove_prefix(length);
    }
    return 0;
}

// A Windows process without a standard handle gets a failing one from the C runtime; there is no
// number for a later file to take.
void prepareStandardStreams() {
    // Text mode would turn every line feed into a carriage return and a line feed.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

// The null device is a character device too, which _isatty() would count.
bool standardOutputIsTerminal() {
    return consoleOf(stdout) != nullptr;
}
