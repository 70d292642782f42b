#include "standard_streams.h"

#include <cstdio>
#include <io.h>

// A Windows process without a standard handle gets a failing one from the C runtime; there is
// no number for a later file to take.
void holdStandardStreams() {}

bool standardOutputIsTerminal() {
    return ::_isatty(::_fileno(stdout)) != 0;
}
