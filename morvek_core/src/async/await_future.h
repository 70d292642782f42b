#pragma once

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QTimer>

#include <chrono>
#include <optional>

// Runs the event loop until `future` has finished, for callers without a loop of their own (a
// command-line program, a test) that await code which never blocks its thread. With a `limit`,
// gives up after it and returns the future unfinished.
template <typename T>
QFuture<T> awaitFuture(QFuture<T> future,
                       std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    QEventLoop loop;
    QFutureWatcher<T> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (limit)
        QTimer::singleShot(*limit, &loop, &QEventLoop::quit);
    if (!future.isFinished())
        loop.exec();
    return future;
}
