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

Q_SIGNALS:
    void stateChanged();

private:
    void _publish(std::shared_ptr<const SpecsState> state);

    std::function<const TessaryService&()> _service;
    std::shared_ptr<const SpecsState> _state;
    std::optional<QFuture<void>> _running;
};
