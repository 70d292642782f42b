/*
 * Tests how a load-rehearsal setting is parsed and how RehearsedCollector wraps a real collector
 * with it. ReadyCollector stands in for the wrapped collector with a future that is already
 * finished. The delay test checks that the wrapper holds that ready reading back and then passes
 * it on unchanged. The failure test goes through TessaryService.read, whose error must read like
 * that for unreadable collector output.
 */
#include "async/await_future.h"
#include "logic/service/rehearsed_collector.h"
#include "logic/service/tessary_service.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace std::chrono_literals;

namespace {

// Completes at once with a fixed text, as the machine's own reading nearly does.
class ReadyCollector : public Collector {
public:
    // The promise is started, given its one result and finished before returning, so the caller
    // gets a future that is already finished.
    QFuture<std::string> collect() const override {
        QPromise<std::string> promise;
        promise.start();
        promise.addResult(std::string(R"({"os":{"caption":"Rehearsed OS"}})"));
        promise.finish();
        return promise.future();
    }
};

TEST(LoadRehearsal, ReadsDelayAndFailureAndRefusesAnythingElse) {
    const struct {
        std::string_view setting;
        std::optional<LoadRehearsal> rehearsal;
    } cases[] = {
        {"", std::nullopt},
        {"fail", LoadRehearsal{.fail = true}},
        {"delay=20", LoadRehearsal{.delay = 20s}},
        {"delay=3,fail", LoadRehearsal{.delay = 3s, .fail = true}},
        {"slow", std::nullopt},
        {"delay=", std::nullopt},
        {"delay=-1", std::nullopt},
        {"delay=1.5", std::nullopt},
        {"delay=86401", std::nullopt},
        {"fail,", std::nullopt},
    };
    // An empty setting, an unknown word, a bare, negative or fractional delay, 86401 seconds and a
    // trailing comma all give no rehearsal.
    for (const auto& c : cases)
        EXPECT_EQ(loadRehearsalFrom(c.setting), c.rehearsal) << c.setting;
}

TEST(RehearsedCollector, WaitsThenGivesTheRealReading) {
    const RehearsedCollector collector(std::make_shared<ReadyCollector>(), {.delay = 1s});
    const QFuture<std::string> reading = collector.collect();
    // The wrapped reading is ready at once, so only the one-second delay can keep this future
    // unfinished.
    EXPECT_FALSE(reading.isFinished());
    const QFuture<std::string> finished = awaitFuture(reading, 30s);
    ASSERT_TRUE(finished.isFinished());
    EXPECT_EQ(finished.result(), ReadyCollector().collect().result());
}

TEST(RehearsedCollector, AFailureTakesTheWayOfUnreadableOutput) {
    const TessaryService service(std::make_shared<RehearsedCollector>(
        std::make_shared<ReadyCollector>(), LoadRehearsal{.fail = true}));
    try {
        // The failure comes out as an exception while waiting on the future; reaching FAIL means
        // the load finished without one.
        awaitFuture(service.read(), 30s).waitForFinished();
        FAIL() << "the load did not fail";
    } catch (const std::exception& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("unreadable collector output: "))
            << error.what();
    }
}

} // namespace
