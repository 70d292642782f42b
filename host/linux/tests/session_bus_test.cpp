// The check for a session bus that takes a connection and then never answers: at the connection,
// at the login, or at the first request.

#include "listening_socket.h"
#include "session_bus.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Answers the first connection to `socket` within 5 s as a bus answers a request naming no
// mechanism.
std::jthread answerOnce(const ListeningSocket& socket) {
    return std::jthread([fd = socket.fd()] {
        pollfd waiting{.fd = fd, .events = POLLIN, .revents = 0};
        if (::poll(&waiting, 1, 5000) != 1)
            return;
        const int client = ::accept(fd, nullptr, nullptr);
        char request[16];
        if (client < 0)
            return;
        if (::recv(client, request, sizeof request, 0) > 0) {
            static constexpr char reply[] = "REJECTED EXTERNAL\r\n";
            ::send(client, reply, sizeof reply - 1, MSG_NOSIGNAL);
        }
        ::close(client);
    });
}

// Takes the first connection to `socket` within 5 s and logs the client in as a bus does; answers
// what follows (the Hello) when `answerHello`, else stays silent, connected, until stopped.
std::jthread logInOnce(const ListeningSocket& socket, bool answerHello) {
    return std::jthread([fd = socket.fd(), answerHello](std::stop_token stop) {
        pollfd waiting{.fd = fd, .events = POLLIN, .revents = 0};
        if (::poll(&waiting, 1, 5000) != 1)
            return;
        const FileDescriptor client(::accept(fd, nullptr, nullptr));
        std::string received;
        char bytes[256];
        while (client.get() >= 0 && received.find("\r\n") == std::string::npos) {
            const ssize_t got = ::recv(client.get(), bytes, sizeof bytes, 0);
            if (got <= 0)
                return;
            received.append(bytes, static_cast<std::size_t>(got));
        }
        static constexpr char ok[] = "OK 0123456789abcdef0123456789abcdef\r\n";
        ::send(client.get(), ok, sizeof ok - 1, MSG_NOSIGNAL);
        if (answerHello) {
            if (::recv(client.get(), bytes, sizeof bytes, 0) > 0)
                ::send(client.get(), "l", 1, MSG_NOSIGNAL);
        }
        while (!stop.stop_requested())
            std::this_thread::sleep_for(10ms);
    });
}

// A TCP socket on the loopback address that listens and accepts nothing by itself.
struct TcpListener {
    FileDescriptor socket{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    int port = 0;

    TcpListener() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
            ::listen(socket.get(), 4) == 0 &&
            ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
    }
};

TEST(SessionBus, OnlyABusThatTakesTheConnectionAndNeverAnswersIsSilent) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("bus")).toStdString();
    const std::string abstractName = path + "-abstract";

    {
        ListeningSocket silent(path, false);
        ASSERT_TRUE(silent.listening());
        EXPECT_TRUE(messageBusStaysSilent("unix:path=" + path, 200ms));
        // The address format's escapes, extra keys and further addresses.
        std::string escaped = path;
        escaped.replace(escaped.rfind('/'), 1, "%2f");
        EXPECT_TRUE(messageBusStaysSilent("unix:guid=0123,path=" + escaped + ";tcp:host=h", 200ms));
    }
    {
        ListeningSocket silent(abstractName, true);
        ASSERT_TRUE(silent.listening());
        EXPECT_TRUE(messageBusStaysSilent("unix:abstract=" + abstractName + ",guid=0123", 200ms));
    }
    ::unlink(path.c_str());
    {
        ListeningSocket answering(path, false);
        ASSERT_TRUE(answering.listening());
        const std::jthread answer = answerOnce(answering);
        EXPECT_FALSE(messageBusStaysSilent("unix:path=" + path, 2000ms));
    }
    ::unlink(path.c_str());

    // Failing at once is not silence, nor is an address this does not ask.
    const std::string notSilent[] = {"unix:path=" + path,
                                     "unix:path=/dev/null",
                                     "tcp:host=localhost,port=1",
                                     "unix:tmpdir=/tmp",
                                     "unix:path=%zz",
                                     "",
                                     "garbage"};
    for (const std::string& address : notSilent)
        EXPECT_FALSE(messageBusStaysSilent(address, 200ms)) << address;
}

// A client keeps the first address it connects to: one that is missing is passed over, a silent
// one after it counts, whatever its transport.
TEST(SessionBus, TheFirstAddressAClientConnectsToCountsOfAnyTransport) {
    QTemporaryDir folder;
    const std::string missing = folder.filePath(QStringLiteral("missing")).toStdString();
    const std::string path = folder.filePath(QStringLiteral("bus")).toStdString();
    ListeningSocket silent(path, false);
    ASSERT_TRUE(silent.listening());
    TcpListener tcp;
    ASSERT_NE(tcp.port, 0);
    const std::string silentTcp = "tcp:host=127.0.0.1,port=" + std::to_string(tcp.port);
    for (const std::string& address :
         {"unix:path=" + missing + ";unix:path=" + path,
          "unix:tmpdir=/tmp;unix:path=" + missing + ";unix:path=" + path, silentTcp,
          silentTcp + ",family=ipv4", "tcp:host=127.0.0.1,port=1;" + silentTcp})
        EXPECT_TRUE(messageBusStaysSilent(address, 300ms)) << address;
    // A program to start or a launcher cannot be followed: not taken for silence.
    EXPECT_FALSE(messageBusStaysSilent("unixexec:path=/bin/true;unix:path=" + path, 300ms));
}

// A bus that logs the client in and then never answers its Hello leaves it waiting as well; one
// that answers it does not.
TEST(SessionBus, ABusThatNeverAnswersTheFirstRequestIsSilent) {
    QTemporaryDir folder;
    for (const bool answerHello : {false, true}) {
        const std::string path =
            folder.filePath(QStringLiteral("bus-%1").arg(answerHello)).toStdString();
        ListeningSocket bus(path, false);
        ASSERT_TRUE(bus.listening());
        const std::jthread server = logInOnce(bus, answerHello);
        EXPECT_EQ(messageBusStaysSilent("unix:path=" + path, 1000ms), !answerHello) << answerHello;
    }
}

// A real bus daemon answers the login and the Hello as sent.
TEST(SessionBus, ARealBusIsNotSilent) {
    QTemporaryDir folder;
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1"),
                  QStringLiteral("--address=unix:path=") + folder.filePath(QStringLiteral("bus"))});
    if (!daemon.waitForStarted(5000))
        GTEST_SKIP() << "no dbus-daemon here";
    while (!daemon.canReadLine())
        ASSERT_TRUE(daemon.waitForReadyRead(5000));
    const std::string address = daemon.readLine().trimmed().toStdString();
    EXPECT_FALSE(messageBusStaysSilent(address, 3000ms)) << address;
    daemon.kill();
    daemon.waitForFinished();
}

} // namespace
