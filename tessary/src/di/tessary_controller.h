#pragma once

#include "logic/models/load_state.h"

#include <QFuture>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class TessaryService;

// Holds the state of the inventory load and runs loads through the collector service.
class TessaryController : public QObject {
    Q_OBJECT

public:
    // How long a load runs before it counts as slow and may be cancelled.
    static constexpr std::chrono::milliseconds slowAfter{15000};

    // `service` is read once at the start of every load.
    explicit TessaryController(std::function<const TessaryService&()> service,
                               QObject* parent = nullptr);
    // A load still running is cancelled: its collector does not outlive the controller.
    ~TessaryController() override;

    // Loading, with nothing loaded yet, until the first load ends.
    const SpecsState& state() const { return *_state; }

    // Whether the running load has taken longer than `slowAfter` (see setSlowAfter()).
    bool isSlow() const { return _slow; }

    // Publishes loading, then ready with the inventory or failed with the failure's text and
    // cause. Never fails. While a load runs, a second call starts nothing and returns the running
    // load: two collectors would share the same files.
    QFuture<void> load();

    // Reads the machine again while the inventory on show stays: ready with the new inventory,
    // or, when the reading fails, the shown state kept and refreshFailed() with the failure's
    // text. Without an inventory on show it is load(). Like load(), never runs twice at once.
    QFuture<void> refresh();

    // True from the start of a refresh to its end.
    bool refreshing() const { return _refreshing; }

    // Stops the running load and publishes failed, stopped by the user: the collector is ended
    // (where it is a process, with everything it started) or, where it cannot be, its result is
    // ignored. A refresh stopped keeps the inventory on show. Does nothing when no load runs.
    void cancel();

    // For tests: when a load counts as slow.
    void setSlowAfter(std::chrono::milliseconds delay);

Q_SIGNALS:
    void stateChanged();
    void refreshingChanged();
    void refreshFailed(const QString& error);
    // A refresh's new reading is on show.
    void refreshed();
    void slowChanged();

private:
    // Runs the collector and hands the load's outcome to `finish`, on this object's thread.
    QFuture<void> _run(std::function<void(const SpecsState&)> finish);
    void _publish(std::shared_ptr<const SpecsState> state);
    void _setRefreshing(bool refreshing);
    void _setSlow(bool slow);

    std::function<const TessaryService&()> _service;
    std::shared_ptr<const SpecsState> _state;
    std::optional<QFuture<void>> _running;
    bool _refreshing = false;
    // The running load's collection, to cancel it.
    QFuture<std::string> _collection;
    // Counts loads, so that the end of a cancelled one is told apart and ignored.
    unsigned _loadNumber = 0;
    QTimer _slowTimer;
    bool _slow = false;
};
