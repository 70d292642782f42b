// The check for a session bus that takes a connection and then never answers.

#include "listening_socket.h"
#include "session_bus.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
