#pragma once

#include "platform/file_descriptor_posix.h"

#include <string>

// A Unix socket that listens and accepts nothing by itself: a connection to it waits in its queue
// and hears nothing, as a client of a stopped server would.
class ListeningSocket {
public:
    // At a path, or with `abstract` under that name in the abstract namespace.
    ListeningSocket(const std::string& name, bool abstract);

    bool listening() const { return _listening; }
    int fd() const { return _socket.get(); }

private:
    FileDescriptor _socket;
    bool _listening = false;
};
