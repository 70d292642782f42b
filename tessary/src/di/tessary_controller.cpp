#include "di/tessary_controller.h"

#include "logic/service/tessary_service.h"

using namespace Qt::StringLiterals;

namespace {

// The one shared loading state, published without copying.
std::shared_ptr<const SpecsState> loadingState() {
    static const std::shared_ptr<const SpecsState> state(std::shared_ptr<void>(),
                                                         &SpecsState::loading());
    return state;
}

// The inventory, or the failure's own text: a TessaryException's text is its message alone.
QFuture<SpecsState> stateOf(QFuture<InventoryReading> load, QObject* context) {
    return load
        .then(context,
              [](const InventoryReading& reading) {
                  return SpecsState::ready(reading.inventory, reading.document);
              })
        .onFailed(context,
                  [](const std::exception& error) {
                      return SpecsState::failed(QString::fromUtf8(error.what()));
                  })
        .onFailed(context, [] { return SpecsState::failed(u"unknown error"_s); });
}

} // namespace

TessaryController::TessaryController(std::function<const TessaryService&()> service,
                                     QObject* parent)
    : QObject(parent)
    , _service(std::move(service))
    , _state(loadingState()) {}

QFuture<void> TessaryController::load() {
    if (_running)
        return *_running;
    _publish(loadingState());
    return _run(
        [this](const SpecsState& state) { _publish(std::make_shared<const SpecsState>(state)); });
}

QFuture<void> TessaryController::refresh() {
    if (_running)
        return *_running;
    if (!_state->inventory())
        return load();
    _setRefreshing(true);
    return _run([this](const SpecsState& state) {
        if (state.inventory())
            _publish(std::make_shared<const SpecsState>(state));
        else
            Q_EMIT refreshFailed(state.error().value_or(QString()));
        _setRefreshing(false);
    });
}

QFuture<void> TessaryController::_run(std::function<void(const SpecsState&)> finish) {
    QFuture<InventoryReading> collection;
    try {
        collection = _service().read();
    } catch (...) {
        collection = QtFuture::makeExceptionalFuture<InventoryReading>(std::current_exception());
    }
    QFuture<void> done =
        stateOf(collection, this)
            .then(this, [this, finish = std::move(finish)](const SpecsState& state) {
                _running.reset();
                finish(state);
            });
    // A collection that failed before it started (no folder, an unwritable script) is finished
    // already: its continuation ran inside then() above, so there is nothing to remember as
    // running, and the next load must start afresh.
    if (!done.isFinished())
        _running = done;
    return done;
}

void TessaryController::_setRefreshing(bool refreshing) {
    if (refreshing == _refreshing)
        return;
    _refreshing = refreshing;
    Q_EMIT refreshingChanged();
}

void TessaryController::_publish(std::shared_ptr<const SpecsState> state) {
    if (state == _state)
        return;
    _state = std::move(state);
    Q_EMIT stateChanged();
}
