#pragma once

// Readies the standard streams for the whole run; call first, before anything opens a file.
// On POSIX, keeps the numbers of standard input, output and error taken: one that the caller
// closed is opened on the null device the other way round (output read-only), so that a write to
// it still fails as it would have, and no file the command opens later, such as the input it
// reads, takes its number and receives the report. On Windows, makes standard output and error
// carry the report's UTF-8 bytes unchanged, so that the same inventory gives the same bytes on
// every platform.
void prepareStandardStreams();

// Whether standard output is a terminal, which interprets control characters.
bool standardOutputIsTerminal();
