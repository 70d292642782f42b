#pragma once

// Keeps the numbers of standard input, output and error taken for the whole run. One that the
// caller closed is opened on the null device the other way round (output read-only), so that a
// write to it still fails as it would have, and no file the command opens later, such as the
// input it reads, takes its number and receives the report. Call before anything opens a file.
void holdStandardStreams();

// Whether standard output is a terminal, which interprets control characters.
bool standardOutputIsTerminal();
