#include "di/tessary_controller.h"

#include "logic/parser/inventory_parser.h"
#include "logic/service/tessary_service.h"

using namespace Qt::StringLiterals;

namespace {

// The one shared loading state, published without copying.
std::shared_ptr<const SpecsState> loadingState() {
    static const std::shared_ptr<const SpecsState> state(std::shared_ptr<void>(),
                                                         &SpecsState::loading());
    return state;
}

SpecsState stoppedState() {
    return SpecsState::failed(u"stopped by the user"_s, CollectionFailure::stopped);
}

// The reading, or the failure's own text with its cause: a TessaryException's text is its
// message alone, and a collector output of the wrong shape could not be read either.
QFuture<SpecsState> stateOf(QFuture<InventoryReading> load, QObject* context) {
    return load
        .then(context,
              [](const InventoryReading& reading) {
                  return SpecsState::ready(reading.inventory, reading.document);
              })
        // A cancelled collection must not reach the failure handlers, which would read a result
        // that is not there.
        .onCanceled(context, [] { return stoppedState(); })
        .onFailed(context,
                  [](const TessaryException& error) {
                      return SpecsState::failed(QString::fromUtf8(error.what()), error.reason());
                  })
        .onFailed(context,
                  [](const SpecsTypeError& error) {
                      return SpecsState::failed(QString::fromUtf8(error.what()),
                                                CollectionFailure::unreadableOutput);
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
    , _state(loadingState()) {
    _slowTimer.setSingleShot(true);
    _slowTimer.setInterval(slowAfter);
    connect(&_slowTimer, &QTimer::timeout, this, [this] { _setSlow(true); });
}

TessaryController::~TessaryController() {
    if (_running)
        _collection.cancel();
}

QFuture<void> TessaryController::load() {
    if (_running)
        return *_running;
    _publish(loadingState());
    QFuture<void> done = _run(
        [this](const SpecsState& state) { _publish(std::make_shared<const SpecsState>(state)); });
    // Only a first load waits in the loading view, where a slow one is told and can be cancelled.
    if (_running)
        _slowTimer.start();
    return done;
}

QFuture<void> TessaryController::refresh() {
    if (_running)
        return *_running;
    if (!_state->inventory())
        return load();
    _setRefreshing(true);
    return _run([this](const SpecsState& state) {
        const bool read = state.inventory().has_value();
        if (read)
            _publish(std::make_shared<const SpecsState>(state));
        else
            Q_EMIT refreshFailed(state.error().value_or(QString()));
        _setRefreshing(false);
        if (read)
            Q_EMIT refreshed();
    });
}

QFuture<void> TessaryController::_run(std::function<void(const SpecsState&)> finish) {
    const unsigned number = ++_loadNumber;
    QFuture<InventoryReading> reading;
    try {
        _collection = _service().collect();
        reading = TessaryService::readingOf(_collection);
    } catch (...) {
        reading = QtFuture::makeExceptionalFuture<InventoryReading>(std::current_exception());
    }
    QFuture<void> done =
        stateOf(reading, this)
            .then(this, [this, number, finish = std::move(finish)](const SpecsState& state) {
                if (number != _loadNumber)
                    return; // cancelled: its end was published then
                _running.reset();
                _slowTimer.stop();
                _setSlow(false);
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

void TessaryController::cancel() {
    if (!_running)
        return;
    ++_loadNumber;
    _running.reset();
    _slowTimer.stop();
    _collection.cancel();
    _setSlow(false);
    // A refresh stopped leaves the cards on show as they were.
    if (_refreshing) {
        _setRefreshing(false);
        return;
    }
    _publish(std::make_shared<const SpecsState>(stoppedState()));
}

void TessaryController::setSlowAfter(std::chrono::milliseconds delay) {
    _slowTimer.setInterval(delay);
}

void TessaryController::_setSlow(bool slow) {
    if (slow == _slow)
        return;
    _slow = slow;
    Q_EMIT slowChanged();
}

void TessaryController::_publish(std::shared_ptr<const SpecsState> state) {
    if (state == _state)
        return;
    _state = std::move(state);
    Q_EMIT stateChanged();
}
