#include "platform/utf16_windows.h"
#include "report_command.h"
#include "standard_streams.h"

// The wide entry point: the arguments as the user typed them, whatever the ANSI code page.
int wmain(int argc, wchar_t** argv) {
    prepareStandardStreams();
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(utf8FromWide(argv[i]));
    return runReportCommand(arguments);
}
