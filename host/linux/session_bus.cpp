#include "session_bus.h"

#include "bus_address.h"
#include "platform/environment.h"
#include "platform/file_descriptor_posix.h"

#include <QtGlobal>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// How long a session bus may take to answer before the program goes on without it: a bus that is
// merely busy answers in far less.
constexpr std::chrono::milliseconds answerLimit{3000};

// Whether `socket` becomes ready for `events` (or fails, or hangs up) before `deadline`.
bool readyBefore(int socket, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd watched{.fd = socket, .events = events, .revents = 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left));
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return true;
    }
}

enum class Connection { made, failed, timedOut };

// Connects `socket` to `address` as a client would, waiting no later than `deadline`.
Connection connectBefore(int socket, const SocketAddress& address, Clock::time_point deadline) {
    const auto* target = reinterpret_cast<const sockaddr*>(&address.storage);
    while (::connect(socket, target, address.length) != 0) {
        // A full queue of connections waiting to be taken refuses more for now: tried again until
        // the deadline, since a client of the bus would wait for the same.
        if (errno == EAGAIN) {
            if (Clock::now() >= deadline)
                return Connection::timedOut;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (errno != EINPROGRESS)
            return Connection::failed;
        // A TCP handshake under way: a host that drops it keeps a client waiting too.
        if (!readyBefore(socket, POLLOUT, deadline))
            return Connection::timedOut;
        int error = 0;
        socklen_t length = sizeof error;
        return ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0
                   ? Connection::made
                   : Connection::failed;
    }
    return Connection::made;
}

void appendLittleEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

void padTo(std::string& bytes, std::size_t alignment) {
    bytes.append((alignment - bytes.size() % alignment) % alignment, '\0');
}

// The first request every client makes once connected, Hello to the bus itself, in the message
// format (little-endian, no body).
std::string helloMessage() {
    struct Field {
        char code;
        char type;
        std::string_view value;
    };
    static constexpr Field fields[] = {{1, 'o', "/org/freedesktop/DBus"},
                                       {6, 's', "org.freedesktop.DBus"},
                                       {2, 's', "org.freedesktop.DBus"},
                                       {3, 's', "Hello"}};
    // The fields begin at byte 16, a multiple of 8 as each field's alignment asks.
    std::string array;
    for (const Field& field : fields) {
        padTo(array, 8);
        array += field.code;
        array += '\1';
        array += field.type;
        array += '\0';
        appendLittleEndian(array, static_cast<std::uint32_t>(field.value.size()));
        array.append(field.value);
        array += '\0';
    }
    std::string message{'l', '\1', '\0', '\1'};
    appendLittleEndian(message, 0); // body length
    appendLittleEndian(message, 1); // serial
    appendLittleEndian(message, static_cast<std::uint32_t>(array.size()));
    message += array;
    padTo(message, 8);
    return message;
}

bool sendAll(int socket, const std::string& bytes) {
    return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
}

// The first line the bus sends, up to its "\r\n"; nothing when it sends none before `deadline`,
// and an empty line when it hangs up first.
std::optional<std::string> lineBefore(int socket, Clock::time_point deadline) {
    std::string line;
    while (line.find("\r\n") == std::string::npos) {
        if (!readyBefore(socket, POLLIN, deadline))
            return std::nullopt;
        char bytes[256];
        const ssize_t got = ::recv(socket, bytes, sizeof bytes, 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            return std::string();
        if (got > 0)
            line.append(bytes, static_cast<std::size_t>(got));
    }
    return line;
}

// Whether the bus on the connected `socket` leaves a client waiting past `deadline`: at the login,
// or at the Hello that follows it. A bus that refuses or hangs up lets a client fail at once.
bool leavesAClientWaiting(int socket, Clock::time_point deadline) {
    // The byte that carries the credentials, then the login by the user's own id, as clients do.
    std::string login("\0AUTH EXTERNAL ", 15);
    for (const char digit : std::to_string(::getuid())) {
        static constexpr char hex[] = "0123456789abcdef";
        login += hex[static_cast<unsigned char>(digit) >> 4];
        login += hex[static_cast<unsigned char>(digit) & 0xF];
    }
    if (!sendAll(socket, login + "\r\n"))
        return false;
    const std::optional<std::string> answer = lineBefore(socket, deadline);
    if (!answer)
        return true;
    if (!answer->starts_with("OK "))
        return false;
    if (!sendAll(socket, "BEGIN\r\n" + helloMessage()))
        return false;
    return !readyBefore(socket, POLLIN, deadline);
}

} // namespace

bool messageBusStaysSilent(std::string_view addresses, std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    // A client tries the addresses in turn and keeps the first connection it makes.
    for (const BusAddress& address : busAddresses(addresses)) {
        if (address.use == BusAddress::Use::other)
            return false;
        for (const SocketAddress& socketAddress : address.sockets) {
            const FileDescriptor socket(::socket(socketAddress.storage.ss_family,
                                                 SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
            if (socket.get() < 0)
                continue;
            switch (connectBefore(socket.get(), socketAddress, deadline)) {
            case Connection::timedOut:
                return true;
            case Connection::failed:
                continue;
            case Connection::made:
                return leavesAClientWaiting(socket.get(), deadline);
            }
        }
    }
    return false;
}

void setAsideSilentSessionBus() {
    const std::optional<std::string> address = environmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !messageBusStaysSilent(*address, answerLimit))
        return;
    qWarning("the session bus did not answer within %lld s: the program goes on without it",
             static_cast<long long>(answerLimit.count() / 1000));
    // A path that is no socket: a connection to the session bus now fails at once.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 1);
}
