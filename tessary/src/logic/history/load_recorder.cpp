/*
 * Records each newly published inventory in the history on a one-thread pool and keeps the latest
 * outcome for changesFor(). The controller's stateChanged drives _record, which skips a state
 * without an inventory and the same sections recorded again. A record number lets only the newest
 * record's result or failure land.
 */
#include "logic/history/load_recorder.h"

#include "di/tessary_controller.h"
#include "report/plain_text_report.h"

#include <QFuture>
#include <QLoggingCategory>
#include <QPromise>

#include <ctime>
#include <exception>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(history, "tessary.history", QtWarningMsg)

} // namespace

LoadRecorder::LoadRecorder(TessaryController& controller, std::optional<HistoryPlace> place,
                           QObject* parent)
    : QObject(parent)
    , _controller(controller)
    , _place(std::move(place)) {
    // One thread, so records run one after another in the order they were started.
    _pool.setMaxThreadCount(1);
    connect(&controller, &TessaryController::stateChanged, this, &LoadRecorder::_record);
    // An inventory already on show when the recorder is created is recorded too.
    _record();
}

LoadRecorder::~LoadRecorder() {
    // Signals the running record through its stop token, then waits, so no record outlives the
    // recorder.
    _stop.request_stop();
    _pool.waitForDone();
}

void LoadRecorder::setPlace(std::optional<HistoryPlace> place) {
    _place = std::move(place);
}

void LoadRecorder::_record() {
    const SpecsState& state = _controller.state();
    // Identity is the address of the sections vector, so the same inventory object published again
    // is not recorded twice.
    if (!_place || !state.inventory() || &state.inventory()->sections() == _recordedSections)
        return;
    _recordedSections = &state.inventory()->sections();
    const unsigned number = ++_recordNumber;
    _recording = true;
    auto promise = std::make_shared<QPromise<LoadComparison>>();
    QFuture<LoadComparison> done = promise->future();
    promise->start();
    done.then(this,
              [this, number, inventory = *state.inventory()](const LoadComparison& comparison) {
                  // A newer record has started since; only its outcome is kept.
                  if (number != _recordNumber)
                      return;
                  _recording = false;
                  _latest = RecordedLoad{inventory, comparison};
                  Q_EMIT recorded();
              })
        .onFailed(this, [this, number](const std::exception& error) {
            qCWarning(history, "the load was not recorded: %s", error.what());
            if (number != _recordNumber)
                return;
            _recording = false;
            // A failed record clears the latest outcome, so changesFor() gives nothing until a
            // record succeeds.
            _latest.reset();
            Q_EMIT recorded();
        });
    // Started only once the answer is awaited: a record that finished first would answer at once,
    // inside the turn that published the load, before that turn's own signals.
    _pool.start([promise, place = *_place, inventory = *state.inventory(),
                 document = state.document(), now = std::int64_t(std::time(nullptr)),
                 stop = _stop.get_token()] {
        try {
            const LoadComparison comparison =
                recordLoadIn(place, document, inventory, now, TESSARY_VERSION, stop);
            if (!comparison.historyProblem.empty())
                qCWarning(history, "%s", comparison.historyProblem.c_str());
            promise->addResult(comparison);
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
}

std::optional<ReportChanges> LoadRecorder::changesFor(const Tessary& inventory,
                                                      const AppStrings& strings) const {
    // Changes are given only for the very inventory last recorded, and only when the history held
    // an earlier state.
    if (!_latest || !_latest->comparison.earlier ||
        &_latest->inventory.sections() != &inventory.sections())
        return std::nullopt;
    const EarlierState& earlier = *_latest->comparison.earlier;
    return ReportChanges{Report::changesSinceTitle(strings, earlier.lastSeen), earlier.changes};
}
