// The reference for the window's start-up benchmark: the least a Qt Quick program does to put one
// line of text on screen. It reports its first frame the way the program reports its ready one.

#include "platform/process_cpu_time.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject* root, const QUrl&) {
            auto* window = qobject_cast<QQuickWindow*>(root);
            if (!window) {
                std::fputs("no window\n", stderr);
                QCoreApplication::exit(1);
                return;
            }
            QObject::connect(
                window, &QQuickWindow::frameSwapped, window,
                [] {
                    std::fprintf(stderr, "first frame at %lld ms since the epoch, CPU %lld us\n",
                                 QDateTime::currentMSecsSinceEpoch(), processCpuMicroseconds());
                },
                Qt::SingleShotConnection);
        });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/MinimalWindow/Main.qml")));
    return app.exec();
}
