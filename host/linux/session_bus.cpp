#include "session_bus.h"

#include "platform/environment.h"
#include "platform/file_descriptor_posix.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// How long a session bus may take to answer before the program goes on without it: a bus that is
// merely busy answers in far less.
constexpr std::chrono::milliseconds answerLimit{3000};

// The socket a "unix:" bus address names: a path, or a name in the abstract namespace.
struct UnixSocketName {
    std::string name;
    bool abstract = false;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A value of the address format with its %XX escapes undone; nothing for a malformed one.
std::optional<std::string> unescaped(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            text += value[i];
            continue;
        }
        if (i + 2 >= value.size() || hexDigit(value[i + 1]) < 0 || hexDigit(value[i + 2]) < 0)
            return std::nullopt;
        text += static_cast<char>(hexDigit(value[i + 1]) * 16 + hexDigit(value[i + 2]));
        i += 2;
    }
    return text;
}

// The socket of the first address in `addresses`, where that is a Unix socket a client connects to.
std::optional<UnixSocketName> unixSocketOf(std::string_view addresses) {
    std::string_view address = addresses.substr(0, addresses.find(';'));
    constexpr std::string_view transport = "unix:";
    if (!address.starts_with(transport))
        return std::nullopt;
    address.remove_prefix(transport.size());
    while (!address.empty()) {
        const std::string_view pair = address.substr(0, address.find(','));
        address.remove_prefix(std::min(address.size(), pair.size() + 1));
        for (const auto& [key, abstract] : {std::pair{std::string_view("path="), false},
                                            std::pair{std::string_view("abstract="), true}}) {
            if (!pair.starts_with(key))
                continue;
            const std::optional<std::string> name = unescaped(pair.substr(key.size()));
            if (!name || name->empty() || name->size() >= sizeof(sockaddr_un::sun_path))
                return std::nullopt;
            return UnixSocketName{*name, abstract};
        }
    }
    return std::nullopt;
}

// Whether something (an answer, an error or a hang-up) came on `socket` before `deadline`.
bool somethingArrives(int socket, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left));
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return true;
    }
}

} // namespace

bool messageBusStaysSilent(std::string_view address, std::chrono::milliseconds limit) {
    const std::optional<UnixSocketName> socketName = unixSocketOf(address);
    if (!socketName)
        return false;
    const Clock::time_point deadline = Clock::now() + limit;
    sockaddr_un target{};
    target.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte and has no terminating one.
    const std::size_t offset = socketName->abstract ? 1 : 0;
    std::memcpy(target.sun_path + offset, socketName->name.data(), socketName->name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               socketName->name.size() + (offset ? 0 : 1));

    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return false;
    // A full queue of connections waiting to be taken refuses more for now: tried again until the
    // deadline, since a client of the bus would wait for the same.
    while (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&target), length) != 0) {
        if (errno != EAGAIN)
            return false;
        if (Clock::now() >= deadline)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The byte that carries the credentials, then a request for authentication that names no
    // mechanism, which a bus answers at once with the mechanisms it offers.
    static constexpr char request[] = "\0AUTH\r\n";
    if (::send(socket.get(), request, sizeof request - 1, MSG_NOSIGNAL) < 0)
        return false;
    return !somethingArrives(socket.get(), deadline);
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
