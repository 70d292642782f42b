/*
 * Tests drive TessaryController through a TessaryService whose collector is a small shell script
 * writing into a temporary folder, and check what the controller publishes: its phases, error
 * texts and failure reasons, and the slow, refreshing, refreshed and refreshFailed signals. The
 * fixture keeps one controller per test but lets useCollector swap the service under it, since the
 * controller reads its service through a callback each time; so one test can fail a load, change
 * the script, and retry on the same controller. Collector starts are counted through a "runs" file
 * each script appends to. A last test checks that a scope's app strings follow a locale change.
 */
#include "app/app_providers/morvek_scope.h"
#include "async/await_future.h"
#include "di/tessary_scope.h"
#include "memory_settings.h"
#include "qt_printers.h"
#include "shell_collector.h"
#include "test_frame.h"

#include <QDir>
#include <QFile>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A collector's step that writes an inventory of one row.
const std::string oneRow = R"(printf '{"os":{"caption":"Fake OS"}}' > "$1")";

// A controller whose collector is a small shell script; each run appends a line to "runs".
class TessaryControllerTest : public ::testing::Test {
protected:
    // Each script first appends a line to "runs", so collectorRuns counts starts, not successes.
    // The script text lives in _script because shellCollector keeps only a view of it.
    void useCollector(const std::string& body) {
        _script = "echo run >> '" + folder.filePath(u"runs"_s).toStdString() + "'\n" + body + "\n";
        _service = std::make_shared<TessaryService>(
            std::make_shared<ScriptCollector>(shellCollector(_script, folder.path())));
    }

    // Built on first use; the callback dereferences _service on every call, so it always sees the
    // service useCollector set last, and useCollector must have run before the controller asks for
    // its service.
    TessaryController& controller() {
        if (!_controller)
            _controller = std::make_unique<TessaryController>(
                [this]() -> const TessaryService& { return *_service; });
        return *_controller;
    }

    // One line per start; a missing file means the collector never started, giving 0.
    int collectorRuns() const {
        QFile runs(folder.filePath(u"runs"_s));
        return runs.open(QIODevice::ReadOnly) ? int(runs.readAll().count('\n')) : 0;
    }

    // The phases published while `load` runs to its end.
    std::vector<SpecsPhase> phasesOfLoad() {
        // Phases are gathered in the order stateChanged fires; the first load of a fresh
        // controller gives just Ready, because it already starts in Loading.
        std::vector<SpecsPhase> phases;
        const auto connection =
            QObject::connect(&controller(), &TessaryController::stateChanged,
                             [&] { phases.push_back(controller().state().phase()); });
        awaitFuture(controller().load(), 30s);
        // The slot captures the local vector by reference, so it must be cut before returning, or
        // a later state change would write into a dead vector.
        QObject::disconnect(connection);
        return phases;
    }

    // Every run folder the service makes lies in here; the folder and its content go when the test
    // ends.
    QTemporaryDir folder;

private:
    std::string _script;
    std::shared_ptr<TessaryService> _service;
    std::unique_ptr<TessaryController> _controller;
};

// Reading the state of a fresh controller runs nothing and yields the shared SpecsState::loading()
// object itself.
TEST_F(TessaryControllerTest, StartsLoadingWithoutRunningTheCollector) {
    useCollector(oneRow);
    const SpecsState& state = controller().state();
    EXPECT_EQ(state.phase(), SpecsPhase::Loading);
    EXPECT_FALSE(state.inventory());
    EXPECT_FALSE(state.error());
    EXPECT_EQ(&state, &SpecsState::loading());
    EXPECT_EQ(collectorRuns(), 0);
}

TEST_F(TessaryControllerTest, EndsReadyWithTheInventoryAndTheDocumentItCameFrom) {
    useCollector(R"(printf '{"os":{"caption":"Fake OS"}}' > "$1")");
    EXPECT_EQ(phasesOfLoad(), std::vector{SpecsPhase::Ready});
    const SpecsState& state = controller().state();
    ASSERT_TRUE(state.inventory());
    EXPECT_EQ(state.inventory()->sections().at(0).rows.at(0).value, "Fake OS");
    EXPECT_EQ(state.document(), R"({"os":{"caption":"Fake OS"}})");
    EXPECT_FALSE(state.error());
}

// After one failure, each case swaps the collector on the same controller, so a failed state must
// not block the next load.
TEST_F(TessaryControllerTest, EndsFailedWithTheFailuresOwnTextAndCause) {
    useCollector("exit 4");
    EXPECT_EQ(phasesOfLoad(), std::vector{SpecsPhase::Failed});
    EXPECT_EQ(controller().state().error(), u"the collector exited with 4 and wrote nothing"_s);
    EXPECT_EQ(controller().state().reason(), CollectionFailure::collectorWroteNothing);
    EXPECT_FALSE(controller().state().inventory());

    struct Case {
        std::string collector;
        QString error;
        CollectionFailure reason;
    };
    const Case cases[] = {
        // Not a TessaryException: a type error of the parser.
        {R"(printf '{"volumes":7}' > "$1")", u"\"volumes\" is a number, not a list"_s,
         CollectionFailure::unreadableOutput},
        {R"(printf '{"os":' > "$1")", u"unreadable collector output: "_s,
         CollectionFailure::unreadableOutput},
        // Every query failed: a document of empty members is no inventory.
        {R"(printf '{"os":{"caption":""},"disks":[]}' > "$1")",
         u"the collector found nothing on this PC"_s, CollectionFailure::nothingFound},
    };
    for (const Case& c : cases) {
        useCollector(c.collector);
        awaitFuture(controller().load(), 30s);
        const SpecsState& state = controller().state();
        EXPECT_EQ(state.phase(), SpecsPhase::Failed) << c.collector;
        // startsWith because a parser error carries detail after the fixed prefix; a missing error
        // becomes an empty text, which fails the check.
        EXPECT_TRUE(state.error().value_or(QString()).startsWith(c.error)) << c.collector;
        EXPECT_EQ(state.reason(), c.reason) << c.collector;
    }
}

// The collector and its child wait for good, so only cancel can end the load; slow.wait gives
// slowChanged up to ten seconds to come after the 50 ms threshold.
TEST_F(TessaryControllerTest, CancelAfterTheLoadTurnedSlowEndsItsCollectorAndFailsStopped) {
    // The collector and a process it started, both waiting for good.
    const QString pids = folder.filePath(u"pids"_s);
    useCollector(waitingTree(pids));
    controller().setSlowAfter(50ms);
    QSignalSpy slow(&controller(), &TessaryController::slowChanged);
    const QFuture<void> load = controller().load();
    EXPECT_FALSE(controller().isSlow());
    ASSERT_TRUE(slow.wait(10000));
    EXPECT_TRUE(controller().isSlow());
    // Waits until both pids are listed and running, so the cancel below has a whole process tree
    // to end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningProcesses(pids) == 2; }));

    QSignalSpy states(&controller(), &TessaryController::stateChanged);
    controller().cancel();
    // Cancel publishes its Failed state at once, in the same call, not from a later event.
    EXPECT_EQ(states.count(), 1);
    EXPECT_EQ(controller().state().phase(), SpecsPhase::Failed);
    EXPECT_EQ(controller().state().reason(), CollectionFailure::stopped);
    EXPECT_FALSE(controller().isSlow());
    // The whole tree ends and the run's folder goes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return runningProcesses(pids) == 0; }));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return QDir(folder.path()).entryList({u"morvek_tessary-*"_s}, QDir::Dirs).isEmpty();
    }));
    // Still one change: the ended collector's own result publishes nothing on top of stopped.
    EXPECT_EQ(states.count(), 1);

    // Try again starts afresh.
    useCollector(oneRow);
    EXPECT_EQ(phasesOfLoad(), (std::vector{SpecsPhase::Loading, SpecsPhase::Ready}));
}

// A collector that cannot be stopped (the Linux one reads files on a thread): its load is
// abandoned, and its late result changes nothing.
class UnstoppableCollector : public Collector {
public:
    // Starts the shared promise and hands out its future; nothing finishes it but the test, so
    // cancel can only abandon this load.
    QFuture<std::string> collect() const override {
        promise->start();
        return promise->future();
    }
    std::shared_ptr<QPromise<std::string>> promise = std::make_shared<QPromise<std::string>>();
};

TEST(TessaryControllerCancel, AbandonsALoadItCannotStopAndIgnoresItsResult) {
    const auto collector = std::make_shared<UnstoppableCollector>();
    const TessaryService service(collector);
    TessaryController controller([&]() -> const TessaryService& { return service; });
    // Cancel without a running load keeps the initial Loading state and reason untouched.
    controller.cancel(); // nothing runs: nothing happens
    EXPECT_EQ(controller.state().phase(), SpecsPhase::Loading);

    controller.load();
    controller.cancel();
    EXPECT_EQ(controller.state().reason(), CollectionFailure::stopped);
    QSignalSpy states(&controller, &TessaryController::stateChanged);
    // The late result is a readable document; finishing the promise after cancel must still not
    // reach the state.
    collector->promise->addResult(R"({"os":{"caption":"Late OS"}})");
    collector->promise->finish();
    // Runs the event loop so any queued continuation of the abandoned load gets its chance to
    // publish.
    QTest::qWait(50);
    EXPECT_EQ(states.count(), 0);
    EXPECT_EQ(controller.state().reason(), CollectionFailure::stopped);
}

TEST_F(TessaryControllerTest, RetriesThroughLoadingAndDropsTheShownInventory) {
    useCollector("exit 1");
    awaitFuture(controller().load(), 30s);
    ASSERT_EQ(controller().state().phase(), SpecsPhase::Failed);

    useCollector(oneRow);
    EXPECT_EQ(phasesOfLoad(), (std::vector{SpecsPhase::Loading, SpecsPhase::Ready}));

    // A load while Ready drops the shown inventory at once, unlike refresh below.
    const QFuture<void> reload = controller().load();
    EXPECT_EQ(controller().state().phase(), SpecsPhase::Loading);
    EXPECT_FALSE(controller().state().inventory());
    awaitFuture(reload, 30s);
    EXPECT_EQ(controller().state().phase(), SpecsPhase::Ready);
}

// Renaming the folder away makes the service fail before it starts the collector; on return "runs"
// is still absent, proving no start happened.
TEST_F(TessaryControllerTest, RetriesAfterAFailureBeforeTheCollectorRan) {
    useCollector(oneRow);
    // Without its folder the service fails before it starts anything.
    const QString away = folder.path() + u".away"_s;
    ASSERT_TRUE(QDir().rename(folder.path(), away));
    EXPECT_EQ(phasesOfLoad(), std::vector{SpecsPhase::Failed});
    EXPECT_TRUE(controller().state().error()->startsWith(u"could not write"_s));

    ASSERT_TRUE(QDir().rename(away, folder.path()));
    EXPECT_EQ(collectorRuns(), 0);
    EXPECT_EQ(phasesOfLoad(), (std::vector{SpecsPhase::Loading, SpecsPhase::Ready}));
    EXPECT_EQ(collectorRuns(), 1);
}

// The 0.2 s sleep keeps the first load running when the second is asked for; the second's future
// still finishes, but the collector starts once.
TEST_F(TessaryControllerTest, IgnoresASecondLoadWhileOneRuns) {
    useCollector("sleep 0.2\n" + oneRow);
    const QFuture<void> first = controller().load();
    const QFuture<void> second = controller().load();
    awaitFuture(first, 30s);
    awaitFuture(second, 30s);
    EXPECT_EQ(collectorRuns(), 1);
    EXPECT_EQ(controller().state().phase(), SpecsPhase::Ready);
}

// The first value of the inventory on show.
std::string shownOs(const TessaryController& controller) {
    // Needs a shown inventory; the first row of the first section holds the OS caption the scripts
    // write.
    return controller.state().inventory()->sections().at(0).rows.at(0).value;
}

TEST_F(TessaryControllerTest, RefreshKeepsTheCardsWhileReadingAndPublishesOnlyTheNewInventory) {
    useCollector(R"(printf '{"os":{"caption":"Before"}}' > "$1")");
    awaitFuture(controller().load(), 30s);
    useCollector(R"(sleep 0.2; printf '{"os":{"caption":"After"}}' > "$1")");

    std::vector<SpecsPhase> phases;
    QObject::connect(&controller(), &TessaryController::stateChanged,
                     [&] { phases.push_back(controller().state().phase()); });
    QSignalSpy refreshing(&controller(), &TessaryController::refreshingChanged);
    QSignalSpy failures(&controller(), &TessaryController::refreshFailed);
    QSignalSpy refreshed(&controller(), &TessaryController::refreshed);
    const QFuture<void> refresh = controller().refresh();
    EXPECT_TRUE(controller().refreshing());
    EXPECT_EQ(controller().state().phase(), SpecsPhase::Ready);
    EXPECT_EQ(shownOs(controller()), "Before");
    // A second press while reading reads nothing more.
    controller().refresh();
    awaitFuture(refresh, 30s);

    // A refresh publishes only the final Ready, never Loading; refreshingChanged fires twice, on
    // and off, and runs count one load plus one refresh.
    EXPECT_EQ(phases, std::vector{SpecsPhase::Ready});
    EXPECT_EQ(shownOs(controller()), "After");
    EXPECT_FALSE(controller().refreshing());
    EXPECT_EQ(refreshing.count(), 2);
    EXPECT_EQ(failures.count(), 0);
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_EQ(collectorRuns(), 2);
}

TEST_F(TessaryControllerTest, AFailedRefreshKeepsTheShownInventoryAndSaysWhy) {
    useCollector(R"(printf '{"os":{"caption":"Kept"}}' > "$1")");
    awaitFuture(controller().load(), 30s);
    // The address of the shown state, to prove a failed refresh keeps the very same object.
    const SpecsState* shown = &controller().state();
    useCollector("exit 3");

    QSignalSpy changes(&controller(), &TessaryController::stateChanged);
    QSignalSpy failures(&controller(), &TessaryController::refreshFailed);
    QSignalSpy refreshed(&controller(), &TessaryController::refreshed);
    awaitFuture(controller().refresh(), 30s);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(refreshed.count(), 0);
    EXPECT_EQ(&controller().state(), shown);
    EXPECT_EQ(shownOs(controller()), "Kept");
    ASSERT_EQ(failures.count(), 1);
    // refreshFailed carries the failure's text as its first argument.
    EXPECT_EQ(failures.at(0).at(0).toString(), u"the collector exited with 3 and wrote nothing"_s);
    EXPECT_FALSE(controller().refreshing());
}

// The cards stay on show during a refresh: it never turns slow, and stopping it keeps them.
TEST_F(TessaryControllerTest, ARefreshNeverTurnsSlowAndCancellingItKeepsTheShownInventory) {
    useCollector(R"(printf '{"os":{"caption":"Kept"}}' > "$1")");
    awaitFuture(controller().load(), 30s);
    const SpecsState* shown = &controller().state();
    useCollector("sleep 30");
    controller().setSlowAfter(10ms);

    QSignalSpy changes(&controller(), &TessaryController::stateChanged);
    QSignalSpy failures(&controller(), &TessaryController::refreshFailed);
    controller().refresh();
    // Waiting for the second start proves the refresh is reading before the 100 ms pause, ten
    // times the slow threshold, runs out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return collectorRuns() == 2; }));
    QTest::qWait(100);
    EXPECT_FALSE(controller().isSlow());
    controller().cancel();
    EXPECT_FALSE(controller().refreshing());
    EXPECT_EQ(&controller().state(), shown);
    // Lets any late signal of the cancelled refresh arrive before counting.
    QTest::qWait(50);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(failures.count(), 0);
    EXPECT_EQ(shownOs(controller()), "Kept");
}

// After a failed load there is nothing to keep on show, so refresh acts as a load: Loading then
// Ready, and refreshing never changes.
TEST_F(TessaryControllerTest, RefreshWithoutAnInventoryIsALoad) {
    useCollector("exit 1");
    awaitFuture(controller().load(), 30s);
    useCollector(oneRow);
    QSignalSpy refreshing(&controller(), &TessaryController::refreshingChanged);
    std::vector<SpecsPhase> phases;
    QObject::connect(&controller(), &TessaryController::stateChanged,
                     [&] { phases.push_back(controller().state().phase()); });
    awaitFuture(controller().refresh(), 30s);
    EXPECT_EQ(phases, (std::vector{SpecsPhase::Loading, SpecsPhase::Ready}));
    EXPECT_EQ(refreshing.count(), 0);
}

TEST_F(TessaryControllerTest, TurnsAServiceThatCannotBeReadIntoAFailure) {
    // The service callback throws; load must return a future that finishes without rethrowing, and
    // the exception's message becomes the state's error.
    TessaryController broken(
        []() -> const TessaryService& { throw ProviderNotOverriddenError("no collector here"); });
    EXPECT_NO_THROW(awaitFuture(broken.load(), 30s).waitForFinished());
    EXPECT_EQ(broken.state().error(), u"no collector here"_s);
}

// Settings give "de"; switching to ja must swap the strings and emit textsChanged once in the same
// call, with no event loop turn. The tessary provider is the same object on each call.
TEST(TessaryScope, AppStringsFollowTheLanguageInTheSameTurn) {
    auto settings = std::make_shared<MemorySettings>(
        std::initializer_list<std::pair<QString, QString>>{{u"locale"_s, u"de"_s}});
    const LocaleSources sources = fixedLocaleSources();
    MorvekScope frame({.settingsService = settings, .localeSources = sources});
    TessaryScope scope(frame);
    AppStringsProvider& strings = scope.appStringsProvider();
    EXPECT_EQ(&strings.strings(), &AppStringsDe);
    QSignalSpy changes(&strings, &AppStringsProvider::textsChanged);
    frame.morvekLocaleProvider().set(MorvekLocale::ja);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(&strings.strings(), &AppStringsJa);
    EXPECT_EQ(strings.retry(), QString::fromUtf8(AppStringsJa.retry));
    EXPECT_EQ(&scope.tessaryProvider(), &scope.tessaryProvider());
}

} // namespace
