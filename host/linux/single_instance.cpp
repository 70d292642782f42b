#include "single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QWindow>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int answerWithin = 1000; // milliseconds
const QByteArray comeForward = "come-forward\n"_ba;

// The display the window goes to: the Wayland socket's name, or the X display without its screen
// number (":0.0" and ":0" are one display).
QString displayName() {
    if (QGuiApplication::platformName().startsWith(u"wayland"_s)) {
        const QString socket = qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s);
        return u"wayland-"_s + QFileInfo(socket).fileName();
    }
    QString display = qEnvironmentVariable("DISPLAY");
    const qsizetype colon = display.lastIndexOf(u':');
    const qsizetype dot = display.indexOf(u'.', colon);
    if (colon >= 0 && dot > colon)
        display.truncate(dot);
    return u"x11-"_s + display;
}

// A file name made of `text`: what is not a letter, a digit, '-' or '.' becomes '_'.
QString fileNameOf(QString text) {
    for (QChar& c : text) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'.')
            c = u'_';
    }
    return text;
}

// Whether a window already running took the request to come forward.
bool askRunningWindow(const QString& socketPath) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(answerWithin))
        return false;
    socket.write(comeForward);
    // Its answer says it is still there, not a listener on its way out.
    return socket.waitForBytesWritten(answerWithin) && socket.waitForReadyRead(answerWithin) &&
           socket.readAll() == comeForward;
}

} // namespace

QString singleInstanceSocket(const QString& runtimeFolder, const QString& applicationId) {
    if (runtimeFolder.isEmpty() || !QDir::isAbsolutePath(runtimeFolder))
        return {};
    return QDir(runtimeFolder).filePath(fileNameOf(applicationId + u'.' + displayName()));
}

SingleInstance::~SingleInstance() = default;

std::unique_ptr<SingleInstance> SingleInstance::claim(const QString& applicationId) {
    std::unique_ptr<SingleInstance> instance(new SingleInstance());
    const QString path =
        singleInstanceSocket(qEnvironmentVariable("XDG_RUNTIME_DIR"), applicationId);
    if (path.isEmpty())
        return instance;
    // Two starts at once: one listens, the other finds it.
    QLockFile lock(path + u".lock"_s);
    lock.tryLock(answerWithin);
    if (askRunningWindow(path))
        return nullptr;
    // A socket left by a program that ended without removing it answers nobody.
    QLocalServer::removeServer(path);
    instance->_server = new QLocalServer(instance.get());
    instance->_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!instance->_server->listen(path)) {
        std::fprintf(stderr, "tessary: later starts will open windows of their own: %s\n",
                     qUtf8Printable(instance->_server->errorString()));
        return instance;
    }
    connect(instance->_server, &QLocalServer::newConnection, instance.get(),
            [self = instance.get()] {
                while (QLocalSocket* socket = self->_server->nextPendingConnection()) {
                    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                    connect(socket, &QLocalSocket::readyRead, self, [self, socket] {
                        if (socket->readAll() != comeForward)
                            return socket->disconnectFromServer();
                        socket->write(comeForward);
                        self->_comeForward();
                    });
                }
            });
    return instance;
}

void SingleInstance::_comeForward() {
    if (!_window)
        return;
    if (_window->windowStates() & Qt::WindowMinimized)
        _window->setWindowStates(_window->windowStates() & ~Qt::WindowMinimized);
    _window->show();
    _window->raise();
    _window->requestActivate();
}
