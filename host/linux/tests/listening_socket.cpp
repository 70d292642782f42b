/*
 * Opens a Unix stream socket, binds it to a path or abstract name and listens with a queue of
 * four; nothing accepts, so clients connect and wait unanswered.
 */
#include "listening_socket.h"

#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>

ListeningSocket::ListeningSocket(const std::string& name, bool abstract)
    : _socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name plus its zero byte must fit, or the socket stays not listening.
    if (name.size() + 1 > sizeof address.sun_path)
        return;
    // An abstract name follows a zero byte; a path ends in one.
    std::memcpy(address.sun_path + (abstract ? 1 : 0), name.data(), name.size());
    // One extra byte covers the path's ending zero, or an abstract name's leading one: "bus"
    // abstract spans "\0bus".
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + 1);
    _listening = fd() >= 0 &&
                 ::bind(fd(), reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                 ::listen(fd(), 4) == 0;
}
