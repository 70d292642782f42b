// The Windows program tessary.exe: everything the user sees comes from the application library
// that the engine loads; the host gives it a window and runs the message loop.

#include "host_entry.h"

#include <windows.h>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    return RunHost();
}
