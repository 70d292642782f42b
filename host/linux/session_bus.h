#pragma once

#include <chrono>
#include <string_view>

// Whether the message bus a client reaches through `addresses` (in the form of
// DBUS_SESSION_BUS_ADDRESS: the first address it connects to counts) leaves it waiting for more
// than `limit`: to connect, to log in, or for the answer to its first request (Hello). A bus that
// answers, refuses or is missing is not silent. Unix and TCP addresses are asked; one of another
// kind (a program to start, a launcher) is taken as not silent.
bool messageBusStaysSilent(std::string_view addresses, std::chrono::milliseconds limit);

// Qt's accessibility bridge connects to the session bus as the event loop starts and waits for the
// bus without a limit: a bus that never answers (a stopped or swamped daemon) would keep the window
// from ever appearing. Before any thread exists, a session bus that stays silent for a few seconds
// is set aside for this process (its address replaced by one that fails at once), and the program
// starts as it does where there is no bus: without a screen reader, which could not reach the
// program through that bus anyway.
void setAsideSilentSessionBus();
