/*
 * Turns a message bus address list into the sockets a client would try, in order. busAddresses
 * splits the list at ';' and hands each entry to busAddress, which separates the transport from
 * its comma-separated key=value pairs and undoes their %XX escapes. It then sends unix addresses
 * to unixAddress and tcp or nonce-tcp ones to tcpAddress. A malformed entry, or one that names
 * only a place to listen, becomes a default BusAddress that is passed over, and an unknown
 * transport becomes Use::other.
 */
#include "bus_address.h"

#include "platform/environment.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <netdb.h>
#include <optional>
#include <string>
#include <sys/un.h>

namespace {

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
        // An escape needs two hex digits after the '%': in "a%4", with i at 1, i + 2 is 3, which
        // reaches the size and rejects the value.
        if (i + 2 >= value.size() || hexDigit(value[i + 1]) < 0 || hexDigit(value[i + 2]) < 0)
            return std::nullopt;
        // "%2F" gives 2 * 16 + 15 = 47.
        text += static_cast<char>(hexDigit(value[i + 1]) * 16 + hexDigit(value[i + 2]));
        i += 2;
    }
    return text;
}

// The key=value pairs after the transport's colon; nothing when one is malformed.
std::optional<std::map<std::string, std::string>> keysOf(std::string_view pairs) {
    std::map<std::string, std::string> keys;
    while (!pairs.empty()) {
        const std::string_view pair = pairs.substr(0, pairs.find(','));
        // The last pair has no comma after it, so min keeps the prefix removal inside the view.
        // "a=1,b=2" leaves "b=2" and then nothing.
        pairs.remove_prefix(std::min(pairs.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        // An empty key, or a pair without '=' (as ",," gives), makes the whole address malformed;
        // an empty value is allowed.
        if (equals == std::string_view::npos || equals == 0)
            return std::nullopt;
        const std::optional<std::string> value = unescaped(pair.substr(equals + 1));
        if (!value)
            return std::nullopt;
        // A repeated key keeps its last value.
        keys[std::string(pair.substr(0, equals))] = *value;
    }
    return keys;
}

BusAddress unixSocket(std::string name, bool abstract) {
    sockaddr_un target{};
    // Each kind needs one byte beyond the name: the trailing zero of a path, or the leading zero
    // of an abstract name. A name filling all of sun_path is therefore refused.
    if (name.empty() || name.size() >= sizeof target.sun_path)
        return {};
    target.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte and has no terminating one.
    const std::size_t offset = abstract ? 1 : 0;
    std::memcpy(target.sun_path + offset, name.data(), name.size());
    SocketAddress address;
    std::memcpy(&address.storage, &target, sizeof target);
    // For path "/run/bus" the length is the header plus 8 plus 1 for the terminator. As
    // abstract=/run/bus it is the header plus 1 plus 8.
    address.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() +
                                            (abstract ? 0 : 1));
    return {BusAddress::Use::connect, {address}};
}

BusAddress unixAddress(const std::map<std::string, std::string>& keys) {
    // When several keys are given, path wins over abstract, and abstract over runtime.
    if (const auto path = keys.find("path"); path != keys.end())
        return unixSocket(path->second, false);
    if (const auto abstract = keys.find("abstract"); abstract != keys.end())
        return unixSocket(abstract->second, true);
    if (const auto runtime = keys.find("runtime");
        runtime != keys.end() && runtime->second == "yes") {
        const std::optional<std::string> folder = environmentVariable("XDG_RUNTIME_DIR");
        return folder ? unixSocket(*folder + "/bus", false) : BusAddress{};
    }
    // dir=, tmpdir=: where a server listens, which a client cannot connect to.
    return {};
}

BusAddress tcpAddress(const std::map<std::string, std::string>& keys) {
    const auto port = keys.find("port");
    if (port == keys.end())
        return {};
    const auto host = keys.find("host");
    const auto family = keys.find("family");
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    // An unrecognised family resolves as AF_UNSPEC, giving both IPv4 and IPv6 results.
    hints.ai_family = family == keys.end()       ? AF_UNSPEC
                      : family->second == "ipv4" ? AF_INET
                      : family->second == "ipv6" ? AF_INET6
                                                 : AF_UNSPEC;
    addrinfo* found = nullptr;
    // Without host= the address resolves as localhost. A name that does not resolve makes the
    // address pass over.
    if (::getaddrinfo(host == keys.end() ? "localhost" : host->second.c_str(), port->second.c_str(),
                      &hints, &found) != 0)
        return {};
    BusAddress address{BusAddress::Use::connect, {}};
    // Every resolved address is kept in the resolver's order, and a client tries them in turn.
    for (const addrinfo* each = found; each; each = each->ai_next) {
        SocketAddress socket;
        std::memcpy(&socket.storage, each->ai_addr, each->ai_addrlen);
        socket.length = each->ai_addrlen;
        address.sockets.push_back(socket);
    }
    ::freeaddrinfo(found);
    return address;
}

BusAddress busAddress(std::string_view address) {
    const std::size_t colon = address.find(':');
    // A colon at position 0 leaves no transport.
    if (colon == std::string_view::npos || colon == 0)
        return {};
    const std::string_view transport = address.substr(0, colon);
    const auto keys = keysOf(address.substr(colon + 1));
    if (!keys)
        return {};
    if (transport == "unix")
        return unixAddress(*keys);
    if (transport == "tcp" || transport == "nonce-tcp")
        return tcpAddress(*keys);
    return {BusAddress::Use::other, {}};
}

} // namespace

std::vector<BusAddress> busAddresses(std::string_view addresses) {
    std::vector<BusAddress> list;
    while (!addresses.empty()) {
        const std::string_view address = addresses.substr(0, addresses.find(';'));
        addresses.remove_prefix(std::min(addresses.size(), address.size() + 1));
        // Empty entries, as ";;" or a trailing ';' produce, are skipped rather than passed over.
        if (!address.empty())
            list.push_back(busAddress(address));
    }
    return list;
}
