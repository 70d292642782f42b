#include "report_command.h"
#include "standard_streams.h"

int main(int argc, char** argv) {
    // First, before the command opens its first file.
    prepareStandardStreams();
    // The bytes as they are: on POSIX a path is bytes, and texts are UTF-8.
    return runReportCommand(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
