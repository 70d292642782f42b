#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QLocalServer;
class QWindow;

// One window per user and display: a start that finds the window of an earlier one asks it to
// come forward and ends there. The earlier start listens on a local socket in the user's runtime
// folder, named by the application and the display, which only the user can reach.
class SingleInstance : public QObject {
public:
    ~SingleInstance() override;

    // Asks a window already running for this user and display to come forward and returns null;
    // or, when there is none, listens for later starts and returns the listener. Where there is
    // no runtime folder (and so no private place for the socket) every start gets its window.
    static std::unique_ptr<SingleInstance> claim(const QString& applicationId);

    // The window to bring forward when a later start asks.
    void setWindow(QWindow* window) { _window = window; }

private:
    SingleInstance() = default;
    void _comeForward();

    QLocalServer* _server = nullptr;
    QPointer<QWindow> _window;
};

// The socket's path for `applicationId` on this display, in `runtimeFolder`; empty without a
// runtime folder.
QString singleInstanceSocket(const QString& runtimeFolder, const QString& applicationId);
