#pragma once

#include <string_view>
#include <sys/socket.h>
#include <vector>

// A socket address a client connects to.
struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;
};

// One address of a message bus address list (DBUS_SESSION_BUS_ADDRESS), as a client uses it:
// connects to one of `sockets` in turn; passes over it to the next address (an address to listen
// on, a malformed one, a host that does not resolve); or reaches the bus some other way (a program
// to start, a launcher), which a check cannot follow.
struct BusAddress {
    enum class Use { connect, passOver, other };
    Use use = Use::passOver;
    std::vector<SocketAddress> sockets;
};

// The addresses of `addresses`, in the order a client tries them: "unix:" with path=, abstract=
// or runtime=yes, "tcp:" and "nonce-tcp:" with host=, port= and family=.
std::vector<BusAddress> busAddresses(std::string_view addresses);
