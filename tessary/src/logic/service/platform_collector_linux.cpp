#include "logic/collectors/linux_inventory.h"
#include "logic/service/linux_collector.h"

#include <QPromise>
#include <QThreadPool>

#include <memory>

LinuxCollector::LinuxCollector(std::filesystem::path root)
    : _root(std::move(root)) {}

QFuture<std::string> LinuxCollector::collect() const {
    auto promise = std::make_shared<QPromise<std::string>>();
    QFuture<std::string> future = promise->future();
    promise->start();
    // Reading /sys and asking each mount for its size can take a while on a busy machine: never on
    // the UI thread.
    QThreadPool::globalInstance()->start([promise, root = _root] {
        try {
            promise->addResult(collectLinuxInventory(root));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

std::shared_ptr<const Collector> platformCollector() {
    return std::make_shared<const LinuxCollector>();
}
