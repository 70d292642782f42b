#pragma once

#include "logic/models/load_state.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>

class TessaryService;

// Holds the state of the inventory load and runs loads through the collector service.
class TessaryController : public QObject {
    Q_OBJECT

public:
    // `service` is read once at the start of every load.
    explicit TessaryController(std::function<const TessaryService&()> service,
                               QObject* parent = nullptr);

    // Loading, with nothing loaded yet, until the first load ends.
    const SpecsState& state() const { return *_state; }

    // Publishes loading, then ready with the inventory or failed with the failure's text. Never
    // fails. While a load runs, a second call starts nothing and returns the running load: two
    // collectors would share the same files.
    QFuture<void> load();

    // Reads the machine again while the inventory on show stays: ready with the new inventory,
    // or, when the reading fails, the shown state kept and refreshFailed() with the failure's
    // text. Without an inventory on show it is load(). Like load(), never runs twice at once.
    QFuture<void> refresh();

    // True from the start of a refresh to its end.
    bool refreshing() const { return _refreshing; }

Q_SIGNALS:
    void stateChanged();
    void refreshingChanged();
    void refreshFailed(const QString& error);

private:
    // Runs the collector and hands the load's outcome to `finish`, on this object's thread.
    QFuture<void> _run(std::function<void(const SpecsState&)> finish);
    void _publish(std::shared_ptr<const SpecsState> state);
    void _setRefreshing(bool refreshing);

    std::function<const TessaryService&()> _service;
    std::shared_ptr<const SpecsState> _state;
    std::optional<QFuture<void>> _running;
    bool _refreshing = false;
};
