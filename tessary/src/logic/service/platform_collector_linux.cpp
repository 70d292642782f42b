#include "logic/collectors/linux_inventory.h"
#include "logic/service/linux_collector.h"
#include "logic/service/rehearsed_collector.h"

#include <QPromise>

#include <memory>
#include <thread>

LinuxCollector::LinuxCollector(std::filesystem::path root)
    : _root(std::move(root)) {}

QFuture<std::string> LinuxCollector::collect() const {
    auto promise = std::make_shared<QPromise<std::string>>();
    QFuture<std::string> future = promise->future();
    promise->start();
    // Reading /sys and asking each mount for its size can take a while on a busy machine: never on
    // the UI thread. A thread of its own, left to itself: closing the window or abandoning the
    // load never waits for it (a shared pool is waited for when the program ends), and what it
    // still holds is its own.
    std::thread([promise, root = _root] {
        try {
            promise->addResult(collectLinuxInventory(root));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    }).detach();
    return future;
}

std::shared_ptr<const Collector> platformCollector() {
    return rehearsedIfAsked(std::make_shared<const LinuxCollector>());
}
