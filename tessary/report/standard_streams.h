#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

// Readies the standard streams for the whole run; call first, before anything opens a file.
// On POSIX, keeps the numbers of standard input, output and error taken: one that the caller
// closed is opened on the null device the other way round (output read-only), so that a write to
// it still fails as it would have, and no file the command opens later, such as the input it
// reads, takes its number and receives the report. On Windows, makes standard output and error
// carry the report's UTF-8 bytes unchanged, so that the same inventory gives the same bytes in a
// file on every platform.
void prepareStandardStreams();

// Whether standard output is a terminal, which interprets control characters.
bool standardOutputIsTerminal();

// Where `stream` (standard output or error) is a Windows console, writes `text` (UTF-8) to it as
// UTF-16, a whole line at a time, which the console shows whatever its code page, and returns 0
// or the errno of the failure. Nothing, and no result, for files and pipes and on POSIX: they get
// the UTF-8 bytes.
std::optional<int> writeToConsole(std::FILE* stream, std::string_view text);
