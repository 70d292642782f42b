#include "standard_streams.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

UINT consoleCodePage = 0;

void restoreConsoleCodePage() {
    SetConsoleOutputCP(consoleCodePage);
}

} // namespace

// A Windows process without a standard handle gets a failing one from the C runtime; there is no
// number for a later file to take.
void prepareStandardStreams() {
    // Text mode would turn every line feed into a carriage return and a line feed.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // A console shows the bytes in its own code page: UTF-8 while the report runs, then the
    // user's again.
    consoleCodePage = GetConsoleOutputCP();
    if (consoleCodePage != 0 && consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(restoreConsoleCodePage);
}

bool standardOutputIsTerminal() {
    return ::_isatty(::_fileno(stdout)) != 0;
}
